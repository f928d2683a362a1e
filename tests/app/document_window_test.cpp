// Where the document window stands while a command runs: a dialog opens over the view that the user left, and the
// window follows the cursor when the command is done.

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "app/main_window.h"
#include "base/messages/clipboard.h"
#include "document/effective_layout.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"
#include "support/test_window.h"

namespace {

struct t_stand {
    i32 vorher = 0;
    i32 hinter_dem_dialog = 0;
    i32 nachher = 0;
};

// Where the cursor paragraph stands in the window before, behind and after the dialog that the menu item opens.
t_stand um_den_dialog(Programm& programm, const QString& menuepunkt, int taste = Qt::Key_Escape) {
    t_stand stand{.vorher = g.absatz_y_zoll};
    {
        const Dialogbediener dialog([&](Dialog& d) {
            stand.hinter_dem_dialog = g.absatz_y_zoll;
            d.taste(taste);
        });
        programm.menue(menuepunkt);
    }
    stand.nachher = g.absatz_y_zoll;
    return stand;
}

bool cursorzeile_im_fenster() {
    return g.caret_oben_zoll >= g.fenster_oben_zoll && g.caret_unten_zoll <= g.fenster_unten_zoll;
}

void gross(Programm& programm, const char* punkte) {
    programm.taste("Alt+J");
    programm.tippe(QString(punkte) + "\n");
}

}  // namespace

// A line taller than the window stands with its bottom at the window's bottom. A dialog opened over it finds it there,
// and so does the message of a paste with nothing to paste, which comes once the paste has brought the cursor line
// into the window.
TEST(Window, ALineTallerThanTheWindowStaysPutBehindADialog) {
    Programm programm;
    programm.fenster().resize(1000, 330);
    programm.warte();
    programm.tippe("X\nzwei");
    programm.taste("Up Shift+End");
    gross(programm, "127");
    programm.taste("Home");
    const i32 zeilenhoehe = aktuelle_zeileninfo().hoehe;
    ASSERT_GT(zeilenhoehe, g.fenster_unten_zoll - g.fenster_oben_zoll);
    ASSERT_LT(g.absatz_y_zoll, g.fenster_oben_zoll);

    const t_stand stand = um_den_dialog(programm, "Suchen/Gehe zu Seite");
    EXPECT_EQ(stand.hinter_dem_dialog, stand.vorher);
    EXPECT_EQ(stand.nachher, stand.vorher);
    EXPECT_TRUE(programm.zeigt_den_text());

    std::optional<i32> hinter_der_meldung;
    testboxen().beim_zeigen = [&] { hinter_der_meldung = g.absatz_y_zoll; };
    programm.taste("Ctrl+V");
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(txt(Meldung::zwischenablage_leer)));
    EXPECT_EQ(hinter_der_meldung, stand.vorher);
    EXPECT_EQ(g.absatz_y_zoll, stand.vorher);
    EXPECT_TRUE(programm.zeigt_den_text());
}

// Beside a graphic such a line is shown from its top, also while a block that begins above it is marked.
TEST(Window, ALineTallerThanTheWindowBesideAGraphicStaysPutUnderABlock) {
    Programm programm;
    programm.fenster().resize(1000, 330);
    programm.warte();
    programm.tippe("vor\n");
    fuege_plot_ein(programm);
    ASSERT_TRUE(g.cur_para->absatzlayout->hat_graphik);
    programm.tippe("X");
    programm.taste("Shift+Home");
    gross(programm, "200");
    programm.taste("End Ctrl+Home Ctrl+Shift+Down");
    ASSERT_TRUE(Block_definiert());
    ASSERT_TRUE(g.cur_para->absatzlayout->hat_graphik);
    ASSERT_GT(aktuelle_zeileninfo().hoehe, g.fenster_unten_zoll - g.fenster_oben_zoll);
    EXPECT_EQ(Cursorzeile_oben_zoll(), g.fenster_oben_zoll);

    for (const char* menuepunkt : {"Layout/Zeichen", "Dokument/Statistik"}) {
        SCOPED_TRACE(menuepunkt);
        const t_stand stand = um_den_dialog(programm, menuepunkt);
        EXPECT_EQ(stand.hinter_dem_dialog, stand.vorher);
        EXPECT_EQ(stand.nachher, stand.vorher);
        EXPECT_TRUE(programm.zeigt_den_text());
    }
}

// One notch of the wheel takes the cursor out of sight; a dialog shows the text as the user left it. Once it is
// cancelled, the window follows the cursor where a command has run, and stays where the menu asked before any command.
TEST(Window, ADialogOpensOverTheViewTheWheelLeft) {
    struct Punkt {
        const char* pfad;
        bool folgt = true;
    };
    const Punkt punkte[] = {
        {"Datei/Laden"},
        {"Datei/Speichern unter"},
        {"Datei/Druckereinrichtung"},
        {"Datei/Drucken"},
        {"Datei/Serienbrief drucken"},
        {"Datei/Datei-Information"},
        {"Datei/Dokumentenverwaltung"},
        {"Layout/Zeichen"},
        {"Layout/Absatz"},
        {"Layout/Bereich"},
        {"Layout/Text"},
        {"Layout/Absatzlayout/Laden"},
        {"Layout/Absatzlayout/Erzeugen"},
        {"Layout/Absatzlayout/Auswählen"},
        {"Layout/Zoom"},
        {"Suchen/Suchen"},
        {"Suchen/Ersetzen"},
        {"Suchen/Gehe zu Seite"},
        {"Suchen/Gehe zu Position"},
        {"Einfügen/Sonderzeichen", false},
        {"Einfügen/Umbrüche", false},
        {"Einfügen/Serienselektor"},
        {"Einfügen/Versteckter Text"},
        {"Einfügen/Datei"},
        {"Dokument/Fußnote erzeugen"},
        {"Dokument/Querverweis/Einfügen"},
        {"Dokument/Trennen"},
        {"Dokument/Korrekturlesen"},
        {"Dokument/Statistik"},
        {"Tabelle/Neue Zeile"},
        {"Extra/Adressenverwaltung"},
        {"Extra/dBase Import"},
        {"Extra/Formelinterpreter"},
        {"Extra/Konfigurieren/Ansicht"},
        {"Extra/Konfigurieren/System"},
        {"Extra/Konfigurieren/Datei"},
        {"Extra/Konfigurieren/Floskeln"},
        {"Extra/Konfigurieren/Pfade"},
        {"Hilfe/Über Morvek"},
    };
    Programm programm(testdatei("LANG.TXT", nummerierte_absaetze(300)));
    for (const Punkt& punkt : punkte) {
        for (const int rasten : {1, -1}) {
            SCOPED_TRACE(std::string(punkt.pfad) + (rasten > 0 ? ", toward the end" : ", toward the start"));
            programm.taste(rasten > 0 ? "Ctrl+Home PgDown PgDown Ctrl+PgUp" : "Ctrl+Home PgDown PgDown Ctrl+PgDown");
            programm.drehe_rad(rasten);
            ASSERT_FALSE(cursorzeile_im_fenster());
            const t_stand stand = um_den_dialog(programm, punkt.pfad);
            EXPECT_EQ(stand.hinter_dem_dialog, stand.vorher);
            EXPECT_EQ(cursorzeile_im_fenster(), punkt.folgt);
            EXPECT_TRUE(programm.zeigt_den_text());
        }
    }
}

// What a dialog changes at a cursor out of sight is drawn where it goes, and the window follows it.
TEST(Window, WhatADialogChangesOutOfSightIsDrawnAndFollowed) {
    struct Fall {
        const char* menuepunkt;
        const char* feld;
        const char* eingabe;
        const char* tasten;  // that place the cursor on the line, or mark it
    };
    const Fall faelle[] = {
        {"Layout/Zeichen", "Größe", "24", "End Shift+Home"},
        {"Einfügen/Serienselektor", "Selektorname:", "Kunde", "End"},
        {"Einfügen/Versteckter Text", "Text:", "nur für mich", "End"},
    };
    Programm programm(testdatei("LANG.TXT", nummerierte_absaetze(300)));
    for (const Fall& fall : faelle) {
        for (const int rasten : {1, -1}) {
            SCOPED_TRACE(std::string(fall.menuepunkt) + (rasten > 0 ? ", toward the end" : ", toward the start"));
            programm.taste(rasten > 0 ? "Ctrl+Home PgDown PgDown Ctrl+PgUp" : "Ctrl+Home PgDown PgDown Ctrl+PgDown");
            programm.taste(fall.tasten);
            programm.drehe_rad(rasten);
            ASSERT_FALSE(cursorzeile_im_fenster());
            const i32 vorher = g.absatz_y_zoll;
            const std::string text(g.cur_para->text());
            {
                const Dialogbediener dialog([&](Dialog& d) {
                    EXPECT_EQ(g.absatz_y_zoll, vorher);
                    d.tippe(fall.feld, fall.eingabe);
                    d.druecke("OK");
                });
                programm.menue(fall.menuepunkt);
            }
            EXPECT_NE(g.cur_para->text(), text);
            EXPECT_TRUE(cursorzeile_im_fenster());
            EXPECT_TRUE(programm.zeigt_den_text());
        }
    }

    programm.drehe_rad(3);
    ASSERT_FALSE(cursorzeile_im_fenster());
    programm.tippe("x");
    EXPECT_TRUE(cursorzeile_im_fenster());
    EXPECT_TRUE(programm.zeigt_den_text());
}

// A key that changes the text at a cursor out of sight scrolls as little as typing does: the cursor line comes in at
// the window's edge that it lay beyond. So does a field, from a menu item that asks nothing or after its dialog.
TEST(Window, AKeyThatEditsAtACursorOutOfSightScrollsAsLittleAsTyping) {
    Programm programm(testdatei("LANG.TXT", nummerierte_absaetze(300)));
    programm.taste("PgDown PgDown PgDown");
    const auto stand_nach = [&](const std::function<void()>& eingabe) {
        programm.taste("Ctrl+PgDown Home Right");
        programm.drehe_rad(-1);
        EXPECT_FALSE(cursorzeile_im_fenster());
        eingabe();
        EXPECT_TRUE(cursorzeile_im_fenster());
        EXPECT_TRUE(programm.zeigt_den_text());
        return g.absatz_y_zoll;
    };
    const i32 beim_tippen = stand_nach([&] { programm.tippe("x"); });
    for (const char* taste : {"F5", "Shift+F5"}) {
        SCOPED_TRACE(taste);
        EXPECT_EQ(stand_nach([&] { programm.taste(taste); }), beim_tippen);
    }
    EXPECT_EQ(stand_nach([&] { programm.menue("Einfügen/Datum"); }), beim_tippen);
    const Dialogbediener dialog([](Dialog& d) {
        d.tippe("Selektorname:", "Kunde");
        d.druecke("OK");
    });
    EXPECT_EQ(stand_nach([&] { programm.menue("Einfügen/Serienselektor"); }), beim_tippen);
}
