#include "platform/boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <QLineEdit>
#include <QMainWindow>

#include "platform/clock.h"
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

// A box that comes by itself while the user types: the keys that were on their way to the text withdraw it and
// reach the text; once it has been seen for a moment, a key answers it.
TEST(Boxes, KeysTypedBeforeAnUnbiddenBoxCouldBeSeenGoOnToTheText) {
    i64 uhr = 100000;
    ersetze_stoppuhr([&] { return uhr; });
    // The box belongs to the main window, as the program's do.
    QMainWindow fenster;
    fenster.setCentralWidget(new QWidget);
    auto* const text = new QLineEdit(fenster.centralWidget());
    auto* const anderer = new QLineEdit(fenster.centralWidget());
    anderer->move(0, 40);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    ersetze_boxen(nullptr);
    const auto frage = [](int warten_ms, const QString& tasten, i64& uhr) {
        QTimer::singleShot(0, [=, &uhr] {
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            uhr += warten_ms;
            QTest::keyClicks(box->focusWidget() ? box->focusWidget() : box, tasten);
        });
        return boxen().zeige_ungebetene_box("Morvek", "Speichern?", t_erwarte_fehlerantworten::ja_nein);
    };
    // Shown over another window, the keys go to the window that has the focus once the caller is done.
    anderer->setFocus();
    EXPECT_EQ(frage(c_tastensperre_ms - 1, " ab", uhr), std::nullopt);
    text->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text->text(), " ab");
    EXPECT_EQ(anderer->text(), "");
    EXPECT_EQ(frage(c_tastensperre_ms, " ", uhr), t_fehlerantwort::ja);
    QApplication::processEvents();
    EXPECT_EQ(text->text(), " ab");
    ersetze_boxen(&testboxen());
}

}  // namespace
