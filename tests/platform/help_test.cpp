#include "platform/help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

namespace {

QWidget* hilfefenster() {
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && fenster->findChild<QTextBrowser*>())
            return fenster;
    return nullptr;
}

// A new user looks for the lists by the word that he has in mind, and learns there how to make each.
TEST(Help, SearchLeadsToHowTheContentsAndTheIndexAreMade) {
    zeige_hilfe_inhalt();
    QWidget* fenster = hilfefenster();
    ASSERT_TRUE(fenster);
    fenster->findChild<QLineEdit*>()->setText("Inhaltsverz");
    auto* liste = fenster->findChild<QListWidget*>();
    for (const auto& [titel, menue, ort] : {std::tuple{"Inhaltsverzeichnis", "Dokument > Inhaltsverzeichnis", "Anfang"},
                                            {"Stichwortverzeichnis", "Dokument > Stichwortverzeichnis", "Ende"}}) {
        const QList<QListWidgetItem*> treffer = liste->findItems(titel, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << titel;
        liste->setCurrentItem(treffer.front());
        const QString text = fenster->findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(text.contains(menue)) << titel;
        EXPECT_TRUE(text.contains(QString("am %1 des Dokuments").arg(ort))) << titel;
    }
    schliesse_hilfe();
}

}  // namespace
