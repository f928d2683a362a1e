#include "platform/help.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "platform/fonts.h"
#include "platform/places.h"
#include "platform/qt_text.h"
#include "support/environment.h"

namespace {

// Markdown by context number, as the build writes them into the help file.
std::map<int, QString> themen() {
    QFile datei(zu_qt(programmordner() / "MORVEK.HLP"));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    std::map<int, QString> themen;
    for (const QString& thema : QString::fromUtf8(datei.readAll()).split(u'\f', Qt::SkipEmptyParts))
        themen[thema.section(u'\n', 0, 0).toInt()] = thema.section(u'\n', 1);
    return themen;
}

std::vector<int> verweise(const QString& text) {
    std::vector<int> ziele;
    static const QRegularExpression verweis(R"(\]\((\d+)\))");
    for (const QRegularExpressionMatch& treffer : verweis.globalMatch(text))
        ziele.push_back(treffer.captured(1).toInt());
    return ziele;
}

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

// The search looks at the text as it is shown: words that the topic sets in bold or as a link, or that its source
// breaks over two lines, are found together, and the marks of its source are found nowhere.
TEST(Help, SearchFindsTheShownTextAndNotItsMarks) {
    zeige_hilfe_inhalt();
    QWidget* fenster = hilfefenster();
    ASSERT_TRUE(fenster);
    auto* suche = fenster->findChild<QLineEdit*>();
    auto* liste = fenster->findChild<QListWidget*>();
    for (const auto& [wort, titel, gefunden] : {std::tuple{"Exponent und Index", "Formeleditor", true},
                                                {"Kopftext des Bereichs, in dem", "Kopf- und Fußtexte", true},
                                                {"eigenen Fenster, Dokument", "Kopf- und Fußtexte", true},
                                                {"**", "Formeleditor", false},
                                                {"(1010)", "Kopf- und Fußtexte", false}}) {
        suche->setText(wort);
        EXPECT_EQ(liste->findItems(titel, Qt::MatchExactly).size(), gefunden ? 1 : 0) << wort;
    }
    schliesse_hilfe();
}

// A topic that no dialog opens with F1 has a number below 1000; a new user finds it from the register alone.
TEST(Help, EveryLinkLeadsToATopicAndTheRegisterToEveryTopicWithoutADialog) {
    const std::map<int, QString> alle = themen();
    ASSERT_TRUE(alle.contains(c_hilfe_inhalt));
    for (const auto& [kontext, text] : alle) {
        for (const int ziel : verweise(text))
            EXPECT_TRUE(alle.contains(ziel)) << kontext << " links to " << ziel;
    }

    std::set<int> erreicht{c_hilfe_inhalt};
    for (std::deque<int> offen{c_hilfe_inhalt}; !offen.empty(); offen.pop_front())
        for (const int ziel : verweise(alle.at(offen.front())))
            if (alle.contains(ziel) && erreicht.insert(ziel).second)
                offen.push_back(ziel);
    for (const auto& [kontext, text] : alle)
        EXPECT_TRUE(kontext >= 1000 || erreicht.contains(kontext)) << text.section(u'\n', 0, 0).toStdString();
}

// The register's entry for headers leads to how one is written, not to the area layout.
TEST(Help, RegisterLeadsToHowAHeaderIsWritten) {
    zeige_hilfe_inhalt();
    QWidget* fenster = hilfefenster();
    ASSERT_TRUE(fenster);
    auto* text = fenster->findChild<QTextBrowser*>();
    QString ziel;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck)
            if (stueck.fragment().charFormat().isAnchor() && stueck.fragment().text() == "Kopf- und Fußtexte")
                ziel = stueck.fragment().charFormat().anchorHref();
    ASSERT_FALSE(ziel.isEmpty());
    Q_EMIT text->anchorClicked(QUrl(ziel));
    EXPECT_EQ(text->document()->begin().text(), "Kopf- und Fußtexte");
    const QString thema = text->toPlainText().simplified();
    for (const char* angabe : {"Dokument > Kopftext", "Strg+Q", "Einfügen > Datum", "Einfügen > Seite",
                               "einen Punkt hoch", "Layout > Bereich", "Kopftexthöhe"})
        EXPECT_TRUE(thema.contains(angabe)) << angabe;
    schliesse_hilfe();
}

}  // namespace

// A pipe or a folder in place of the help file or a formula font is no such file, and nothing waits for it.
TEST(Help, APipeOrFolderInPlaceOfTheProgramsFilesIsPassedOver) {
    alarm(20);
    ersetze_pfad_morvek(testordner());
    ASSERT_EQ(mkfifo("MORVEK.HLP", 0600), 0);
    ASSERT_EQ(mkfifo("MATHE.TTF", 0600), 0);
    ASSERT_TRUE(std::filesystem::create_directory("MATHE1.TTF"));
    EXPECT_FALSE(hat_hilfethema(c_hilfe_inhalt));
    EXPECT_FALSE(lade_schriftdatei(testordner() / "MATHE.TTF"));
    EXPECT_FALSE(lade_schriftdatei(testordner() / "MATHE1.TTF"));
    alarm(0);
}
