// Every menu item of the main window, in several states of the document, and of the three editors that it opens.
// Each dialog and editor that opens is shut again unanswered; nothing may be fatal and no item may be a dead end.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <set>

#include "app/main_window.h"
#include "base/messages/commands.h"
#include "document/cursor.h"
#include "document/open_documents.h"
#include "edit/dispatcher.h"
#include "graphics/model/container.h"
#include "graphics/vector/storage.h"
#include "layout/paragraph_graphic.h"
#include "support/environment.h"
#include "support/program.h"

namespace {

QString schlicht(QString text) {
    return text.remove('&').remove("...").section('\t', 0, 0).trimmed();
}

// Walks the items of a menu bar, depth first, by their paths.
void sammle_pfade(const QWidget& ebene, const QString& vorne, QStringList& pfade) {
    for (QAction* punkt : ebene.actions()) {
        if (punkt->isSeparator())
            continue;
        const QString pfad = vorne.isEmpty() ? schlicht(punkt->text()) : vorne + "/" + schlicht(punkt->text());
        if (punkt->menu()) {
            Q_EMIT punkt->menu()->aboutToShow();
            sammle_pfade(*punkt->menu(), pfad, pfade);
        } else {
            pfade.append(pfad);
        }
    }
}

// The buttons of the bars, by their texts; most share their action with a menu item.
void sammle_knoepfe(const QMainWindow& fenster, QStringList& pfade) {
    for (const QToolBar* leiste : fenster.findChildren<QToolBar*>())
        for (const QAction* knopf : leiste->actions())
            if (!knopf->isSeparator() && !knopf->text().isEmpty())
                pfade.append("Leiste/" + schlicht(knopf->text()));
    pfade.removeDuplicates();
}

QAction* suche_knopf(const QMainWindow& fenster, const QString& name) {
    for (const QToolBar* leiste : fenster.findChildren<QToolBar*>())
        for (QAction* knopf : leiste->actions())
            if (schlicht(knopf->text()) == name)
                return knopf;
    return nullptr;
}

QAction* suche_punkt(const QMenuBar& leiste, const QString& pfad) {
    const QWidget* ebene = &leiste;
    QAction* punkt = nullptr;
    for (const QString& titel : pfad.split('/')) {
        if (punkt) {
            if (!punkt->menu())
                return nullptr;
            Q_EMIT punkt->menu()->aboutToShow();
            ebene = punkt->menu();
        }
        const QList<QAction*> punkte = ebene->actions();
        const auto treffer = std::ranges::find_if(punkte, [&](QAction* p) { return schlicht(p->text()) == titel; });
        if (treffer == punkte.end())
            return nullptr;
        punkt = *treffer;
    }
    return punkt;
}

// Until what the item opened without waiting, such as the character table, is shut again.
bool warte_bis_oben(const QWidget* oben) {
    for (int runde = 0; runde < 400 && QApplication::activeModalWidget() != oben; ++runde)
        QTest::qWait(5);
    return QApplication::activeModalWidget() == oben;
}

bool ist_unfertig(const std::string& text) {
    return text.find("noch nicht implementiert") != std::string::npos;
}

// What the dispatcher says when it refuses a command in the state of the marking; an enabled item never hears it.
bool ist_verweigert(const std::string& text) {
    for (const t_meldung meldung :
         {Meldung::nicht_auf_graphiken, Meldung::nicht_auf_tabellenbloecke, Meldung::nicht_auf_spaltenbloecke,
          Meldung::nicht_auf_bloecke, Meldung::block_erforderlich, Meldung::block_oder_graphik_erforderlich})
        if (text == txt(meldung))
            return true;
    return false;
}

// Shuts whatever opens modally. An editor window first has its own menus walked, unless told not to.
class Schliesser {
public:
    explicit Schliesser(std::function<void(QMainWindow&)> editor_gang = {}) : m_editor_gang(std::move(editor_gang)) {
        QObject::connect(&m_takt, &QTimer::timeout, [this] { schliesse(); });
        m_takt.start(5);
    }

    std::set<QString> editoren;  // by window title, of those that were opened

private:
    void schliesse() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* fenster = QApplication::activeModalWidget();
        if (!fenster || fenster->property("wird_geschlossen").toBool())
            return;
        fenster->setProperty("wird_geschlossen", true);
        auto* editor = qobject_cast<QMainWindow*>(fenster);
        // A timer does not fire again while its own slot runs, so the walk must not run inside this one.
        QTimer::singleShot(0, fenster, [this, fenster, editor] {
            if (editor) {
                editoren.insert(editor->windowTitle().section(" - ", 0, 0));
                if (m_editor_gang)
                    m_editor_gang(*editor);
            }
            testboxen().antworten.assign(4, t_fehlerantwort::nein);
            fenster->close();
        });
    }

    std::function<void(QMainWindow&)> m_editor_gang;
    QTimer m_takt;
};

void gehe_durch_editor(QMainWindow& editor, QStringList& unfertig, int& punkte) {
    QStringList pfade;
    sammle_pfade(*editor.menuBar(), {}, pfade);
    for (const QString& pfad : pfade) {
        if (pfad.startsWith("Datei/") && (pfad.contains("Beenden") || pfad.contains("Schließen")))
            continue;
        QAction* punkt = suche_punkt(*editor.menuBar(), pfad);
        if (!punkt || !punkt->isEnabled())
            continue;
        ++punkte;
        testboxen().antworten.assign(4, t_fehlerantwort::nein);
        punkt->trigger();
        // The editor that inserts a picture closes itself after its file dialog.
        if (!warte_bis_oben(&editor))
            return;
        for (const std::string& text : testboxen().hole())
            if (ist_unfertig(text))
                unfertig.append(editor.windowTitle() + ": " + pfad);
    }
}

struct Zustand {
    const char* name;
    std::function<void(Programm&)> herstellen;
};

void schreibe_text(Programm& programm) {
    programm.tippe("Die Summe 12,5+7 ist klein.\nEin zweiter Absatz mit Wörtern.\n");
    programm.taste("Ctrl+Home");
}

const Zustand c_zustaende[] = {
    {"text", schreibe_text},
    {"marked block",
     [](Programm& programm) {
         schreibe_text(programm);
         programm.taste("Shift+End");
     }},
    {"table",
     [](Programm& programm) {
         schreibe_text(programm);
         programm.menue("Tabelle/Neue Zeile");
         programm.tippe("Zelle");
     }},
    {"column block",
     [](Programm& programm) {
         schreibe_text(programm);
         programm.taste("Right Shift+Down Shift+Right Shift+Right Shift+F9");
         EXPECT_EQ(g.block.blockart, t_blockart::spaltenblock);
     }},
    {"activated graphic",
     [](Programm& programm) {
         schreibe_text(programm);
         const t_grafikobjekte quadrat{{t_rechteck_datum{{0, 0, 10800, 10800}}}};
         t_graphik graphik{
             .unten = 10800, .rechts = 10800, .kette = erzeuge_graphikkette(speichere_grafik(quadrat, 10800, 10800))};
         if (!erzeuge_graphik_mit_g_eff(graphik)) {
             free_graphikkette(graphik.kette);
             FAIL() << "no fresh document";
         }
         programm.taste("Right Left");
         programm.menue("Bearbeiten/Grafik markieren");
         EXPECT_TRUE(g.graphik_aktiviert);
     }},
};

void schliesse_alle(Programm& programm) {
    testboxen().antworten.assign(8, t_fehlerantwort::nein);
    if (g_number_of_files > 0 && suche_punkt(*programm.fenster().menuBar(), "Fenster/Alle schließen"))
        programm.menue("Fenster/Alle schließen");
    testboxen().hole();
}

// Items that end the program or wait on another program are left out; their own tests cover them.
bool ausgelassen(const QString& pfad) {
    return pfad.endsWith("/Beenden") || pfad.startsWith("Hilfe/") || pfad.startsWith("Leiste/Hilfe");
}

TEST(MenuWalk, EveryItemOfEveryWindowRunsWithoutFatalErrorOrDeadEnd) {
    Programm programm;
    QStringList unfertig, verweigert;
    int editorpunkte = 0, hauptpunkte = 0;
    const Schliesser schliesser([&](QMainWindow& editor) { gehe_durch_editor(editor, unfertig, editorpunkte); });
    for (const Zustand& zustand : c_zustaende) {
        QStringList pfade;
        sammle_pfade(*programm.fenster().menuBar(), {}, pfade);
        sammle_knoepfe(programm.fenster(), pfade);
        for (const QString& pfad : pfade) {
            if (ausgelassen(pfad))
                continue;
            SCOPED_TRACE(std::string(zustand.name) + ": " + pfad.toStdString());
            // Six windows at most, also when the items before were disabled: each starts in a fresh document.
            if (g_number_of_files >= 5)
                schliesse_alle(programm);
            programm.taste("Ctrl+N");
            zustand.herstellen(programm);
            testboxen().hole();
            QAction* punkt = pfad.startsWith("Leiste/") ? suche_knopf(programm.fenster(), pfad.mid(7))
                                                        : suche_punkt(*programm.fenster().menuBar(), pfad);
            if (!punkt || !punkt->isEnabled())
                continue;
            ++hauptpunkte;
            ASSERT_NO_THROW({
                punkt->trigger();
                programm.warte();
            });
            ASSERT_TRUE(warte_bis_oben(nullptr));
            for (const std::string& text : testboxen().hole()) {
                if (ist_unfertig(text))
                    unfertig.append(pfad);
                if (ist_verweigert(text))
                    verweigert.append(QString(zustand.name) + ": " + pfad);
            }
            schliesse_alle(programm);
        }
    }
    EXPECT_TRUE(unfertig.isEmpty()) << unfertig.join(", ").toStdString();
    EXPECT_TRUE(verweigert.isEmpty()) << verweigert.join(", ").toStdString();
    EXPECT_TRUE(schliesser.editoren.size() >= 3) << "the formula, graphics and chemistry editors";
    EXPECT_GT(editorpunkte, 200);
    EXPECT_GT(hauptpunkte, 150);
}

}  // namespace
