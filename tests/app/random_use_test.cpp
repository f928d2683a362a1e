// A user who presses keys, clicks and picks menu items at random. Nothing may be fatal, and the window must always
// show what the document holds. For a longer hunt: --gtest_shuffle --gtest_repeat=100.

#include <gtest/gtest.h>

#include <QAction>
#include <random>

#include "edit/dispatcher.h"
#include "edit/history.h"
#include "edit/table_editing.h"
#include "files/native_format.h"
#include "files/writer.h"
#include "support/environment.h"
#include "support/program.h"

namespace {

// The list is one string cut at its blanks, so a piece that another follows must end with a blank,
// or two key names would fuse. Return, Backspace and Ctrl+R stand twice and come twice as often.
const QStringList c_tasten =
    QString(
        "Left Right Up Down Home End PgUp PgDown Ctrl+Left Ctrl+Right Ctrl+Up Ctrl+Down Ctrl+Home Ctrl+End Ctrl+PgUp "
        "Ctrl+PgDown Shift+Left Shift+Right Shift+Up Shift+Down Shift+Home Shift+End Shift+PgDown Ctrl+Shift+Left "
        "Ctrl+Shift+Down Ctrl+Shift+Up Return Return Shift+Return Ctrl+Return Tab Shift+Tab Backspace Backspace Del "
        "Ins "
        "Ctrl+X Ctrl+C Ctrl+V Ctrl+R Ctrl+R Ctrl+W Ctrl+F Ctrl+U Ctrl+H Ctrl+Space Alt+Z Alt+B Alt+N F5 Shift+F5 F6 "
        "Shift+F6 F7 Shift+F7 F9 Shift+F9 Ctrl+Y Ctrl+Shift+Return Ctrl+Shift+Backspace Ctrl+Shift+S")
        .split(' ');

const QStringList c_menuepunkte = {
    "Einfügen/Datum",
    "Einfügen/Zähler",
    "Bearbeiten/Großschreiben",
    "Tabelle/Neue Spalte",
    "Tabelle/Neue Zelle",
    "Tabelle/Zelle löschen",
    "Tabelle/Spalte markieren",
    "Tabelle/Zeile markieren",
    "Tabelle/Symmetrieren",
    "Tabelle/Tabelle markieren",
    "Dokument/Querverweis/Aufnehmen",
    "Layout/Absatzlayout/Kopieren",
    "Layout/Absatzlayout/Anwenden",
};

// Every choice is drawn from zufall_ through bis, so one seed repeats the same steps as long as
// the program reacts the same.
class Zufallsbenutzer {
public:
    explicit Zufallsbenutzer(unsigned saat) : zufall_(saat) {}

    // Does one thing and says what it was.
    QString handle() {
        // Of 100 values, 60 press a key, 15 type, 10 pick a menu item, 1 makes a table line and 14
        // use the mouse. Where ktest refuses the table line, its share goes to the mouse.
        const int wahl = bis(100);
        if (wahl < 60) {
            const QString taste = c_tasten[bis(c_tasten.size())];
            programm.taste(taste);
            return taste;
        }
        if (wahl < 75) {
            // The text has 33 characters and starts at 0 to 29, so at least four are typed: from
            // 29 on it is "2,5 ".
            programm.tippe(QString("Ein kurzer Satz. Öl-Wechsel 12,5 ").mid(bis(30)));
            return "typing";
        }
        if (wahl < 85)
            return waehle_menuepunkt();
        // The line is made by a direct call with 2 to 4, past keys and menus, so ktest is asked
        // here and Aktionen_nach_kommando is called by hand.
        if (wahl < 86 && ktest(t_kommando::tabelle_neue_zeile)) {
            lege_neue_zeile_an(2 + bis(3));
            vergiss_verlauf();
            Aktionen_nach_kommando();
            return "new table line";
        }
        return bewege_maus();
    }

    Programm programm;

private:
    // Gives 0 to ende - 1, so ende must be above zero.
    int bis(qsizetype ende) { return static_cast<int>(zufall_() % ende); }

    QString waehle_menuepunkt() {
        const QString pfad = c_menuepunkte[bis(c_menuepunkte.size())];
        if (programm.menuepunkt(pfad)->isEnabled())
            programm.menue(pfad);
        // A disabled item is reported too, although nothing was triggered, and counts as a step.
        return pfad;
    }

    QString bewege_maus() {
        // Braces evaluate their arguments from left to right, so x is drawn before y whatever the
        // compiler.
        const QPoint von{bis(500), bis(400)};
        // Here y runs from -50 to 649, so a drag can end at a negative height.
        const QPoint nach{bis(900), bis(700) - 50};
        const int art = bis(5);
        if (art == 0)
            programm.klicke(von);
        else if (art == 1)
            programm.klicke(von, Qt::ShiftModifier, bis(2) ? Qt::LeftButton : Qt::RightButton);
        else if (art == 2)
            programm.doppelklicke(von);
        else if (art == 3)
            programm.ziehe(programm.textfeld(), von, nach);
        else
            programm.drehe_rad(bis(7) - 3);
        return QString("mouse%1").arg(art);
    }

    std::mt19937 zufall_;
};

// The reader must neither refuse nor mend what editing has made.
bool laesst_sich_wieder_laden() {
    const std::optional<t_gespeichertes_dokument> geladen = dekodiere_dokument(dokument_als_bytes());
    const t_para* p = g.erster_absatz;
    // p moves along the paragraphs in memory while all_of walks the decoded ones, so both are
    // compared in document order, by text and by table column.
    return geladen && std::ranges::all_of(geladen->absaetze, [&](const t_gespeicherter_absatz& absatz) {
               const t_para* original = std::exchange(p, p->naechster);
               return absatz.text == original->text() &&
                      geladen->layout_von(absatz).spalte == original->absatzlayout->spalte;
           });
}

// A plain run uses seed 1 and can be repeated; with shuffle the seed is gtest's own, which changes
// from one repetition to the next.
TEST(RandomUse, NothingIsFatalAndTheWindowShowsTheText) {
    const unsigned saat = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    Zufallsbenutzer benutzer(saat);
    QStringList bisher;
    for (int schritt = 0; schritt < 400; ++schritt) {
        // Holds the steps before this one, at most eight. If handle throws, getan stays empty and
        // this trace is what leads to the failure.
        SCOPED_TRACE("after " + bisher.last(std::min<qsizetype>(bisher.size(), 8)).join(", ").toStdString());
        QString getan;
        ASSERT_NO_THROW(getan = benutzer.handle());
        bisher.append(getan);
        ASSERT_TRUE(laesst_sich_wieder_laden()) << getan.toStdString() << " in step " << schritt;
        ASSERT_EQ(g.zeichen_pos, liefere_pos_ohne_steuerzeichen(g.zeichen_pos)) << getan.toStdString();
        ASSERT_TRUE(benutzer.programm.zeigt_den_text()) << getan.toStdString() << " in step " << schritt;
    }
}

}  // namespace
