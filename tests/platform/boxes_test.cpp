#include "platform/boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "support/environment.h"

namespace {

struct Fall {
    t_erwarte_fehlerantworten art;
    std::optional<t_fehlerantwort> auf_escape;  // none: Esc and the close button leave the box open
};

// Esc, then the title bar's close button, then the first button if the box is still open.
t_fehlerantwort antwort_nach_escape(t_erwarte_fehlerantworten art, bool& blieb_offen) {
    QTimer takt;
    takt.setInterval(10);
    int schritt = 0;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (schritt == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else if (schritt == 1)
            box->close();
        else {
            blieb_offen = true;
            box->buttons().constFirst()->click();
        }
        ++schritt;
    });
    takt.start();
    ersetze_boxen(nullptr);
    const t_fehlerantwort antwort = boxen().zeige_box("Morvek", "Frage", art);
    ersetze_boxen(&testboxen());
    return antwort;
}

// Qt takes "No" for the escape answer of a yes/no box. Where "No" ends the program, one Esc would throw away the
// user's work, so such a box must be answered with a button.
TEST(Boxes, OnlyABoxWithACancelOrASingleButtonClosesOnEscape) {
    for (const auto [art, auf_escape] : {Fall{t_erwarte_fehlerantworten::ja_nein, std::nullopt},
                                         {t_erwarte_fehlerantworten::ja_nein_abbruch, t_fehlerantwort::abbruch},
                                         {t_erwarte_fehlerantworten::ok_abbruch, t_fehlerantwort::abbruch},
                                         {t_erwarte_fehlerantworten::ok, t_fehlerantwort::ok}}) {
        bool blieb_offen = false;
        const t_fehlerantwort antwort = antwort_nach_escape(art, blieb_offen);
        EXPECT_EQ(blieb_offen, !auf_escape) << static_cast<int>(art);
        if (auf_escape)
            EXPECT_EQ(antwort, *auf_escape) << static_cast<int>(art);
        else
            EXPECT_TRUE(antwort == t_fehlerantwort::ja || antwort == t_fehlerantwort::nein);
    }
}

}  // namespace
