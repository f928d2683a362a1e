// Every menu item, bar button and key of the main window, in several states of the document, and every item and key
// of the three editors that it opens. Each dialog and editor that opens is shut again unanswered; nothing may be fatal
// and no item may be a dead end.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <functional>
#include <set>

#include "app/actions.h"
#include "app/main_window.h"
#include "app/menu_commands.h"
#include "base/messages/commands.h"
#include "document/cursor.h"
#include "document/open_documents.h"
#include "edit/dispatcher.h"
#include "graphics/model/container.h"
#include "graphics/vector/storage.h"
#include "layout/paragraph_graphic.h"
#include "platform/help.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/menus.h"
#include "support/program.h"

namespace {

// Walks the items of a menu bar, depth first, by their paths.
void sammle_pfade(const QWidget& ebene, QStringList& pfade) {
    for (const Menuepunkt& punkt : sammle_punkte(ebene))
        pfade.append(punkt.pfad);
}

// The buttons of the bars, by their texts; most share their action with a menu item.
void sammle_knoepfe(const QMainWindow& fenster, QStringList& pfade) {
    // The prefix "Leiste/" keeps a button apart from the menu paths in the same list; the walk
    // recognises it and cuts it off before it looks for the button. Separators and buttons without
    // a text have no name to be found by and are left out.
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

// Run by `Schliesser` on an editor that has just opened. `unfertig` and `punkte` are only added
// to, never reset, so that they sum up over the editors and over repeated openings of the same
// one.
void gehe_durch_editor(QMainWindow& editor, QStringList& unfertig, int& punkte) {
    QStringList pfade;
    sammle_pfade(*editor.menuBar(), pfade);
    for (const QString& pfad : pfade) {
        if (schliesst_das_fenster(pfad))
            continue;
        // The paths are gathered first, but each action is looked up just before its turn, because
        // an item run earlier may have changed the menu or disabled this one. Such an item is
        // skipped, not reported.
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

// The sum gives the calculation commands something to compute, and the second paragraph lets a
// block reach over more than one line. The cursor ends at the very beginning, from where the
// states below move and mark.
void schreibe_text(Programm& programm) {
    programm.tippe("Die Summe 12,5+7 ist klein.\nEin zweiter Absatz mit Wörtern.\n");
    programm.taste("Ctrl+Home");
}

// The order counts: the walk of the editors' keys takes the graphic by its index 4, so that index
// has to move along when a state is put in before it.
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
         // The mark starts behind the first character and goes one line down and two characters to
         // the right, so that the column block made by Shift+F9 has both height and width.
         programm.taste("Right Shift+Down Shift+Right Shift+Right Shift+F9");
         EXPECT_EQ(g.block.blockart, t_blockart::spaltenblock);
     }},
    {"activated graphic",
     [](Programm& programm) {
         schreibe_text(programm);
         const t_grafikobjekte quadrat{{t_rechteck_datum{{0, 0, 10800, 10800}}}};
         t_graphik graphik{
             .unten = 10800, .rechts = 10800, .kette = erzeuge_graphikkette(speichere_grafik(quadrat, 10800, 10800))};
         // When the document does not take the graphic, its chain still belongs to this lambda and
         // is freed here. FAIL then leaves the lambda only, not the test that called it.
         if (!erzeuge_graphik_mit_g_eff(graphik)) {
             free_graphikkette(graphik.kette);
             FAIL() << "no fresh document";
         }
         programm.taste("Right Left");
         programm.menue("Bearbeiten/Grafik markieren");
         EXPECT_TRUE(g.graphik_aktiviert);
     }},
};

// Up to eight boxes that come up while closing are answered with no, and their texts are dropped
// so that they do not count against the next item. The closing is skipped when no file is open;
// the help is a separate window and is shut in either case.
void schliesse_alle(Programm& programm) {
    testboxen().antworten.assign(8, t_fehlerantwort::nein);
    if (g_number_of_files > 0 && suche_punkt(*programm.fenster().menuBar(), "Fenster/Alle schließen"))
        programm.menue("Fenster/Alle schließen");
    testboxen().hole();
    schliesse_hilfe();
}

// Ending the program is left out here; its key ends it in the walk of the keys below.
bool ausgelassen(const QString& pfad) {
    return pfad.endsWith("/Beenden");
}

// For each state and path a fresh document is opened and put into the state, the item is run, and
// the boxes that it raised are sorted into unfinished and refused. Both lists are judged after the
// walk, so that one run can name several items.
TEST(MenuWalk, EveryItemOfEveryWindowRunsWithoutFatalErrorOrDeadEnd) {
    Programm programm;
    QStringList unfertig, verweigert;
    int editorpunkte = 0, hauptpunkte = 0;
    // Lives through the whole test: when an item opens an editor, this function walks the editor's
    // own menu, and `editoren` gathers the kinds that came up.
    const Schliesser schliesser([&](QMainWindow& editor) { gehe_durch_editor(editor, unfertig, editorpunkte); });
    for (const Zustand& zustand : c_zustaende) {
        QStringList pfade;
        sammle_pfade(*programm.fenster().menuBar(), pfade);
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
            // Looked up only now, because the state just made decides what is enabled. "Leiste/"
            // has seven characters, so "Leiste/Fett" is searched for as "Fett".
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
    EXPECT_EQ(schliesser.editoren, (std::set{Editorart::formel, Editorart::grafik, Editorart::chemie}));
    // Empty lists alone prove little: if the menus could not be read or nearly everything were
    // disabled, nothing would be reported either. These lower bounds make such a run fail.
    EXPECT_GT(editorpunkte, 200);
    EXPECT_GT(hauptpunkte, 150);
}

// The windows besides the main one that stay open, by title and, for the help, the topic that it shows.
QStringList offene_fenster(const QWidget& hauptfenster) {
    QStringList offen;
    for (const QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster == &hauptfenster || !fenster->isVisible() || fenster->inherits("QMenu"))
            continue;
        const auto* text = fenster->findChild<QTextBrowser*>();
        offen.append(fenster->windowTitle() + (text ? ": " + text->document()->begin().text() : QString()));
    }
    return offen;
}

// The two lists tell apart what an item leaves: the help stays open beside the main window and
// shows up in `offen`, whereas the about box is shut by `Schliesser` and is known only from
// `geoeffnet`.
TEST(MenuWalk, HelpItemsOpenTheirTopicAndTheAboutBox) {
    struct Fall {
        const char* pfad;
        QStringList offen;  // after the item
        QStringList geoeffnet;
    };
    const Fall faelle[] = {
        {"Hilfe/Register", {"Morvek-Hilfe: Register"}, {}},
        {"Hilfe/Tastatur", {"Morvek-Hilfe: Tastatur"}, {}},
        {"Hilfe/Maus", {"Morvek-Hilfe: Maus"}, {}},
        {"Hilfe/Über Morvek", {}, {"Über Morvek"}},
    };
    Programm programm;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.pfad);
        const Schliesser schliesser;
        QAction* punkt = suche_punkt(*programm.fenster().menuBar(), fall.pfad);
        ASSERT_TRUE(punkt && punkt->isEnabled());
        punkt->trigger();
        programm.warte();
        ASSERT_TRUE(warte_bis_oben(nullptr));
        EXPECT_EQ(offene_fenster(programm.fenster()), fall.offen);
        EXPECT_EQ(schliesser.geoeffnet, fall.geoeffnet);
        EXPECT_TRUE(testboxen().hole().empty());
        schliesse_hilfe();
        programm.warte();
        EXPECT_TRUE(offene_fenster(programm.fenster()).isEmpty());
    }
}

// What a key or item leaves behind for the user to see.
struct Spur {
    QStringList geoeffnet;
    std::vector<std::string> boxen;
    QStringList offen;
    QString zwischenablage;
    std::string text;
    // False once the main window is gone; `text` and `bild` then stay empty, as there is nothing
    // left to read them from.
    bool laeuft = true;
    QImage bild;

    // The picture is compared as well, so one differing pixel makes two traces unequal. `spur_von`
    // therefore holds still what would change by itself.
    bool operator==(const Spur&) const = default;
};

// The picture is not printed: when a failed comparison shows two equal lines, the difference lies
// in `bild`.
std::ostream& operator<<(std::ostream& aus, const Spur& spur) {
    aus << "opened [" << spur.geoeffnet.join(", ").toStdString() << "], boxes [";
    for (const std::string& box : spur.boxen)
        aus << box << "; ";
    return aus << "], open [" << spur.offen.join(", ").toStdString() << "], clipboard \""
               << spur.zwischenablage.toStdString() << "\", text \"" << spur.text << "\""
               << (spur.laeuft ? "" : ", ended");
}

void markiere_erste_zeile(Programm& programm) {
    schreibe_text(programm);
    programm.taste("Shift+End");
}

// In a fresh program, with the text written and its first line marked, and in the state that `vorher` adds.
Spur spur_von(const std::function<void(Programm&)>& vorher, const std::function<void(Programm&)>& tat) {
    // A blinking cursor would make the picture depend on the moment at which it is taken.
    QApplication::setCursorFlashTime(0);
    // Traces of separate runs are compared, so whatever shows the date or time must find the same
    // clock in each.
    stelle_uhr({.jahr = 1997, .monat = 3, .tag = 5, .stunde = 9, .minute = 5});
    // The clipboard outlives the program object, and a copy left by an earlier run would pass for
    // one made by this run.
    QGuiApplication::clipboard()->clear();
    Spur spur;
    {
        Programm programm;
        markiere_erste_zeile(programm);
        if (vorher)
            vorher(programm);
        testboxen().hole();
        // Made only after the preparation, so that `geoeffnet` lists just what `tat` opens. A
        // preparation that opens a dialog has to serve it itself, as the search further down does.
        const Schliesser schliesser;
        tat(programm);
        programm.warte();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one.
        EXPECT_TRUE(warte_bis_oben(nullptr));
        spur.geoeffnet = schliesser.geoeffnet;
        spur.boxen = testboxen().hole();
        spur.offen = offene_fenster(programm.fenster());
        spur.zwischenablage = QGuiApplication::clipboard()->text();
        spur.laeuft = programm.fenster().isVisible();
        if (spur.laeuft) {
            spur.text = g_number_of_files > 0 ? dokumenttext() : std::string();
            spur.bild = programm.fenster().grab().toImage();
        }
        schliesse_hilfe();
        // Meant for boxes that come up while the program object is destroyed at the end of this
        // block; their texts are dropped right behind it, so that the next run starts without
        // them.
        testboxen().antworten.assign(8, t_fehlerantwort::nein);
    }
    testboxen().hole();
    return spur;
}

QAction* aktion_fuer(const Hauptfenster& fenster, t_menue_id id) {
    for (QAction* aktion : fenster.findChildren<QAction*>())
        if (Aktionen::id_von(*aktion) == id)
            return aktion;
    return nullptr;
}

// A real key press, also through the shortcuts, to the widget that has the focus.
void druecke(QKeyCombination taste) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_TRUE(ziel);
    QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
}

// Each key is judged by traces from fresh programs: pressing it must leave the same as running its
// item, and must differ from doing nothing. The second comparison is needed because a dead key and
// an item without effect would agree as well.
TEST(MenuWalk, EveryKeyOfTheMainWindowDoesWhatItsItemDoes) {
    using enum t_menue_id;
    struct Fall {
        QKeyCombination taste;
        t_menue_id id;
        std::function<void(Programm&)> vorher;  // so that the command has something to change
    };
    const auto zwei_fenster = [](Programm& programm) { programm.taste("Ctrl+N"); };
    const auto ohne_block = [](Programm& programm) { programm.taste("Home"); };
    // Searching on needs a text searched for before, so "ein" is looked for first and the dialog
    // is served here.
    const auto nach_suche = [](Programm& programm) {
        const Dialogbediener dialog([](Dialog& suche) {
            suche.tippe("Suche:", "ein");
            suche.druecke("OK");
        });
        programm.taste("Ctrl+G");
    };
    // Turns keys into a preparation: "Alt+Z" centres the paragraph, so that going back to the
    // normal layout changes something, and "Ctrl+F" makes the text bold before the standard font
    // is restored.
    const auto tastend = [](const char* tasten) { return [tasten](Programm& programm) { programm.taste(tasten); }; };
    const Fall faelle[] = {
        {Qt::CTRL | Qt::Key_N, neu},
        {Qt::CTRL | Qt::Key_L, laden},
        {Qt::CTRL | Qt::Key_S, speichern, ohne_block},
        {Qt::CTRL | Qt::Key_D, drucken},
        {Qt::CTRL | Qt::Key_Q, schliessen},
        {Qt::CTRL | Qt::Key_F4, schliessen},
        {Qt::CTRL | Qt::Key_B, beenden},
        {Qt::CTRL | Qt::Key_F6, naechstes_fenster, zwei_fenster},
        {Qt::Key_F1, hilfe_register, ohne_block},
        {Qt::Key_F3, seitenansicht},
        {Qt::Key_F8, alles_markieren},
        {Qt::Key_F9, paginieren},
        {Qt::Key_F2, berechnen_einfach},
        {Qt::SHIFT | Qt::Key_F2, berechnen_wissenschaftlich},
        {Qt::CTRL | Qt::Key_Insert, kopieren},
        {Qt::SHIFT | Qt::Key_Delete, ausschneiden},
        {Qt::CTRL | Qt::Key_G, suchen},
        {Qt::CTRL | Qt::Key_E, ersetzen},
        {Qt::Key_F4, weitersuchen, nach_suche},
        {Qt::ALT | Qt::Key_Backspace, rueckgaengig},
        {Qt::CTRL | Qt::Key_Z, zeichenlayout},
        {Qt::CTRL | Qt::Key_A, absatzlayout},
        {Qt::CTRL | Qt::Key_O, layout_auswaehlen},
        {Qt::CTRL | Qt::Key_P, layout_erzeugen, ohne_block},
        {Qt::ALT | Qt::Key_N, layout_normal, tastend("Alt+Z")},
        {Qt::CTRL | Qt::Key_Space, standardschrift, tastend("Ctrl+F")},
        {Qt::CTRL | Qt::Key_Y, reinschrift},
        {Qt::CTRL | Qt::Key_F, fett},
        {Qt::CTRL | Qt::Key_K, kursiv},
        {Qt::CTRL | Qt::Key_U, unterstreichen},
        {Qt::ALT | Qt::Key_L, linksbuendig},
        {Qt::ALT | Qt::Key_Z, zentriert},
        {Qt::ALT | Qt::Key_R, rechtsbuendig},
        {Qt::ALT | Qt::Key_B, blocksatz},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, neue_textspalte},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Return, neuer_bereich, ohne_block},
        {Qt::ALT | Qt::Key_F1, makro_f1},
        {Qt::ALT | Qt::Key_F2, makro_f2},
        {Qt::ALT | Qt::Key_F3, makro_f3},
        {Qt::ALT | Qt::Key_F5, makro_f5},
        {Qt::ALT | Qt::Key_F6, makro_f6},
        {Qt::ALT | Qt::Key_F7, makro_f7},
        {Qt::ALT | Qt::Key_F8, makro_f8},
        {Qt::ALT | Qt::Key_F9, makro_f9},
        {Qt::ALT | Qt::Key_F10, makro_f10},
        {Qt::ALT | Qt::Key_F11, makro_f11},
        {Qt::ALT | Qt::Key_F12, makro_f12},
    };
    // The trace of doing nothing, shared by the rows without a preparation. A row that has one
    // gets its own trace below, since the preparation already changes the picture.
    const Spur ruhe = spur_von({}, [](Programm&) {});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(QKeySequence(fall.taste).toString().toStdString());
        const Spur taste = spur_von(fall.vorher, [&](Programm&) { druecke(fall.taste); });
        const Spur punkt = spur_von(fall.vorher, [&](Programm& programm) {
            QAction* aktion = aktion_fuer(programm.fenster(), fall.id);
            ASSERT_TRUE(aktion && Do_enable(fall.id));
            // The menus bring their items up to date when they are about to show. None is really
            // opened here, so the signal is sent by hand; otherwise the action could still carry
            // the state from before the preparation.
            for (QObject* menue : aktion->associatedObjects())
                if (auto* liste = qobject_cast<QMenu*>(menue))
                    Q_EMIT liste->aboutToShow();
            ASSERT_TRUE(aktion->isEnabled());
            aktion->trigger();
        });
        EXPECT_EQ(taste, punkt);
        EXPECT_NE(taste, fall.vorher ? spur_von(fall.vorher, [](Programm&) {}) : ruhe) << "the key did nothing";
    }
}

// The key that an item shows behind its tab, in the notation of the shortcuts: "Strg+L" is "Ctrl+L".
QKeySequence gezeigte_taste(const QString& text) {
    QString taste = text.section('\t', 1);
    taste.replace("Strg", "Ctrl").replace("Umschalt", "Shift").replace("Entf", "Del").replace("Einfg", "Ins");
    taste.replace("ESC", "Esc").replace("Leer", "Space");
    // The portable form is read with the English key names whatever the language of the system,
    // which is why the German ones are replaced first: "Strg+Umschalt+S" becomes "Ctrl+Shift+S".
    return QKeySequence(taste, QKeySequence::PortableText);
}

// Where an item comes in the walk of the keys: those that take the drawing away come after the rest, then the undoing,
// the pasting, and last what shuts the editor. Each is prepared so that it has something to work on.
enum class Rang { sonst, wegnehmen, zuruecknehmen, einfuegen, schliessen };

// Goes by the end of the path. The slash in "/Einfügen" demands the whole name of an item, while
// "Rückgängig" may have other words before it in the same name.
Rang rang(const QString& pfad) {
    if (schliesst_das_fenster(pfad))
        return Rang::schliessen;
    if (pfad.endsWith("/Einfügen"))
        return Rang::einfuegen;
    if (pfad.endsWith("Rückgängig"))
        return Rang::zuruecknehmen;
    if (pfad.endsWith("/Ausschneiden") || pfad.endsWith("/Löschen"))
        return Rang::wegnehmen;
    return Rang::sonst;
}

// Each key of each item, pressed in the editor, runs that item.
void druecke_editortasten(QMainWindow& editor, QStringList& fehler, int& tasten) {
    QList<Menuepunkt> punkte = sammle_punkte(*editor.menuBar());
    // Sorts by the order of the enumerators; being stable, it keeps the order of the menu within a
    // rank.
    std::ranges::stable_sort(punkte, {}, [](const Menuepunkt& punkt) { return rang(punkt.pfad); });
    // Gives a function that runs the item whose path ends this way, if it is enabled. For an
    // editor without such an item the function does nothing, so the preparation below needs no
    // case for each editor.
    const auto mit_ende = [&](const char* ende) {
        const auto treffer =
            std::ranges::find_if(punkte, [&](const Menuepunkt& punkt) { return punkt.pfad.endsWith(ende); });
        return [aktion = treffer != punkte.end() ? treffer->aktion : nullptr] {
            if (aktion && aktion->isEnabled())
                aktion->trigger();
        };
    };
    const auto alles_markieren = mit_ende("/Alles Aktivieren"), zuruecknehmen = mit_ende("Rückgängig"),
               loeschen = mit_ende("/Löschen"), kopieren = mit_ende("/Kopieren");
    const QString name = editor.windowTitle() + ": ";
    for (const auto& [pfad, punkt] : punkte) {
        if (punkt->text().contains('\t') && !punkt->shortcuts().contains(gezeigte_taste(punkt->text())))
            fehler.append(name + pfad + " shows " + punkt->text().section('\t', 1) + " but has the keys " +
                          QKeySequence::listToString(punkt->shortcuts()));
        for (const QKeySequence& taste : punkt->shortcuts()) {
            if (!editor.isVisible())
                return;
            // `druecke` sends the key to the widget that has the focus, which must be one of this
            // editor.
            editor.activateWindow();
            QApplication::processEvents();
            const Rang art = rang(pfad);
            // Brings back what an earlier key took away: after cutting, the drawing is gone, and
            // deleting would find nothing to mark.
            if (art == Rang::wegnehmen || art == Rang::einfuegen)
                zuruecknehmen();
            alles_markieren();
            // Undoing needs a deletion to take back, and pasting, further down, a copy to insert.
            if (art == Rang::zuruecknehmen)
                loeschen();
            if (art == Rang::einfuegen)
                kopieren();
            if (!punkt->isEnabled())
                continue;
            ++tasten;
            testboxen().antworten.assign(4, t_fehlerantwort::nein);
            // Exactly one run is demanded: none means that the key did not reach the item, two
            // that it was handled twice. A key that shuts the editor is counted in the same way,
            // so the check also covers the closing items.
            const QSignalSpy gewaehlt(punkt, &QAction::triggered);
            druecke(taste[0]);
            if (editor.isVisible() && !warte_bis_oben(&editor))
                return;
            testboxen().hole();
            if (gewaehlt.count() != 1)
                fehler.append(name + pfad + " not run by " + taste.toString());
        }
    }
}

// "**Datei > Serienbrief drucken**" in a help topic names an item of the main window or of an editor as its menu shows
// it.
TEST(MenuWalk, HelpNamesTheItemsAsTheMenusShowThem) {
    Programm programm;
    QStringList pfade;
    sammle_pfade(*programm.fenster().menuBar(), pfade);
    schreibe_text(programm);
    const Schliesser schliesser([&](QMainWindow& editor) { sammle_pfade(*editor.menuBar(), pfade); });
    for (const char* pfad : {"Einfügen/Mathematische Formel", "Einfügen/Vektorgrafik", "Einfügen/Chemische Formel"}) {
        programm.taste("Ctrl+End");
        programm.menue(pfad);
        ASSERT_TRUE(warte_bis_oben(nullptr));
    }
    testboxen().hole();
    // If an editor had not opened, its paths would be missing and the help would be blamed for
    // naming them.
    ASSERT_EQ(schliesser.editoren.size(), 3U);

    QFile datei(zu_qt(programmordner() / "MORVEK.HLP"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Line breaks inside a name become single spaces, so that a name wrapped in the topic still
    // matches.
    const QString hilfe = QString::fromUtf8(datei.readAll()).simplified();
    static const QRegularExpression genannt(R"(\*\*([^*]+? > [^*]+?)\*\*)");
    int geprueft = 0;
    for (const QRegularExpressionMatch& treffer : genannt.globalMatch(hilfe)) {
        const QString pfad = treffer.captured(1).replace(" > ", "/");
        ++geprueft;
        // A topic may also name a submenu, which is the beginning of longer paths. The slash added
        // for that case keeps a name from matching an item that merely starts with the same
        // letters.
        EXPECT_TRUE(std::ranges::any_of(pfade, [&](const QString& punkt) {
            return punkt == pfad || punkt.startsWith(pfad + u'/');
        })) << pfad.toStdString();
    }
    EXPECT_GT(geprueft, 15);
}

TEST(MenuWalk, EveryKeyOfAnEditorRunsItsItem) {
    Programm programm;
    schreibe_text(programm);
    QStringList fehler;
    int tasten = 0;
    const Schliesser schliesser([&](QMainWindow& editor) { druecke_editortasten(editor, fehler, tasten); });
    for (const char* pfad : {"Einfügen/Mathematische Formel", "Einfügen/Vektorgrafik", "Einfügen/Chemische Formel"}) {
        programm.taste("Ctrl+End");
        programm.menue(pfad);
        ASSERT_TRUE(warte_bis_oben(nullptr));
        testboxen().hole();
    }
    // Once more on a drawing that has something in it.
    programm.taste("Ctrl+N");
    // Index 4 is the activated graphic. Its editor opens with the square in it, so items that need
    // an object can be enabled there.
    c_zustaende[4].herstellen(programm);
    programm.menuepunkt("Einfügen/Bild");  // brings the items of its menu up to date
    QAction* bearbeiten = aktion_fuer(programm.fenster(), t_menue_id::grafik_bearbeiten);
    ASSERT_TRUE(bearbeiten && bearbeiten->isEnabled());
    bearbeiten->trigger();
    ASSERT_TRUE(warte_bis_oben(nullptr));
    testboxen().hole();
    EXPECT_EQ(schliesser.editoren, (std::set{Editorart::formel, Editorart::grafik, Editorart::chemie}));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join("\n").toStdString();
    EXPECT_GT(tasten, 80);
}

}  // namespace
