// Keys, phrases, undo and repeat, through the real window.

#include <gmock/gmock.h>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "app/main_window.h"
#include "base/messages/commands.h"
#include "document/config.h"
#include "document/modal_work.h"
#include "edit/dispatcher.h"
#include "platform/boxes.h"
#include "platform/clock.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the document its file name, so that a later Ctrl+S needs no file dialog. The operator must
// exist before the key is pressed, because the dialog opens while taste is still running.
void speichere_als_brief(Programm& programm) {
    g_config.dokumentinfo_erfragen = false;
    const Dialogbediener dialog = waehle_datei("BRIEF");
    programm.taste("Ctrl+S");
}

TEST(Typing, KeysDoWhatTheHelpSays) {
    struct Fall {
        const char *text, *tasten, *ergebnis;
    };
    // Braces in the results stand for codes in the text. In the first case Left puts the cursor
    // before c, Shift+Left marks b and Ctrl+F encloses it: a{B1}b{b}c. The closing \n is the end
    // of the last paragraph, which nobody typed. Two Backspaces in a row are undone by one Ctrl+R,
    // and Ctrl+R after Ctrl+W takes back just the repetition.
    const Fall faelle[] = {
        {"abc", "Left Shift+Left Ctrl+F", "a{B1}b{b}c\n"},
        {"a", "Ctrl+Tab Tab Shift+Return Ctrl+- Ctrl+Shift+_ Ctrl+Shift+Space", "a{9}{9}{10}{5}{1}{2}\n"},
        {"ein wort", "Ctrl+Shift+Left Ctrl+X Home Ctrl+V", "wortein \n"},
        {"ein wort", "Ctrl+Shift+Left Shift+Del Home Shift+Ins Ctrl+R", "ein \n"},
        {"ein wort", "Ctrl+Shift+Left Del Alt+Backspace", "ein wort\n"},
        {"abc", "Backspace Backspace Ctrl+R", "abc\n"},
        {"abc\n", "Ctrl+W", "abc\nabc\n\n"},
        {"abc\n", "Ctrl+W Ctrl+R", "abc\n\n"},
        {"a ", "Ctrl+2 Ctrl+#", "a „’\n"},
        {"abc", "F12", "abc\n"},
    };
    for (const Fall& fall : faelle) {
        Programm programm;
        programm.tippe(fall.text);
        programm.taste(fall.tasten);
        EXPECT_EQ(dokumenttext(), als_notation(absatzbytes(fall.ergebnis))) << fall.tasten;
        EXPECT_THAT(testboxen().hole(), IsEmpty()) << fall.tasten;
        EXPECT_TRUE(programm.zeigt_den_text()) << fall.tasten;
    }
}

TEST(Typing, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    Programm programm;
    programm.tippe("a≈b√c ");
    // Keys that arrive together, and what an input method commits, as dead keys and AltGr may.
    QKeyEvent zusammen(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "x→€y");
    // One key event carries four characters, and each must arrive: € is kept, while the arrow
    // becomes a single question mark.
    QApplication::sendEvent(&programm.textfeld(), &zusammen);
    QInputMethodEvent eingabe;
    eingabe.setCommitString("ŵä∞");
    QApplication::sendEvent(&programm.textfeld(), &eingabe);
    programm.warte();
    EXPECT_EQ(dokumenttext(), "a?b?c x?€y?ä?\n");
    EXPECT_EQ(testboxen().pieptoene, 0);
}

// Undo takes back the whole phrase together with the letters that called it up, so "x" remains and
// not "xmfg".
TEST(Typing, PhraseReplacesOnlyItsOwnCharacters) {
    Programm programm;
    programm.tippe("xmfg");
    EXPECT_EQ(dokumenttext(), "xMit freundlichen Grüßen\n");
    programm.taste("Ctrl+R");
    EXPECT_EQ(dokumenttext(), "x\n");

    // The page field stands between "mf" and "g", so the letters do not adjoin and no phrase may
    // replace them, or the field would be lost.
    programm.tippe("mf");
    programm.menue("Einfügen/Seite");
    programm.tippe("g");
    EXPECT_EQ(dokumenttext(), "xmf{$S:x}g\n");
}

TEST(Typing, RaisingTwiceReturnsToNormal) {
    Programm programm;
    programm.tippe("x2");
    // The block stays marked after the first Ctrl+H, so the second meets the same character and
    // brings size 7 and shift -600 back to 10 and 0.
    programm.taste("Shift+Left Ctrl+H");
    EXPECT_EQ(std::pair(g_state.groesse, g_state.vertikal_zoll), (std::pair<i16, i16>(7, -600)));
    programm.taste("Ctrl+H");
    EXPECT_EQ(std::pair(g_state.groesse, g_state.vertikal_zoll), (std::pair<i16, i16>(10, 0)));
}

TEST(Typing, QuotesOpenAfterBlankOrParenthesis) {
    Programm programm;
    g_config.typographische_anfuehrungszeichen = true;
    // The first quote has nothing before it and opens as well; those after a letter close.
    programm.tippe("\"a\" ('b')");
    EXPECT_EQ(dokumenttext(), "„a“ (‘b’)\n");
}

TEST(Undo, MarksTheDocumentUnchangedOnlyWhenItEqualsItsFile) {
    Programm programm;
    programm.tippe("alt\n");
    speichere_als_brief(programm);

    programm.tippe("neu");
    programm.taste("Ctrl+R");
    EXPECT_FALSE(g.geaendert);

    // One undo step holds at most 255 typed characters. Of 260, Ctrl+R removes the last 5, so the
    // text still differs from the file.
    programm.tippe(QString(260, 'x'));
    programm.taste("Ctrl+R");
    EXPECT_EQ(g.cur_para->text(), std::string(255, 'x') + "\r");
    EXPECT_TRUE(g.geaendert);

    programm.taste("Ctrl+S");
    stelle_uhr({2000, 1, 1, 10, 0});
    i64 stoppuhr = 0;
    // The lambda reads stoppuhr by reference, so adding to the variable below lets time pass
    // without waiting. The time of day is set separately, and the timer handler is called
    // directly.
    ersetze_stoppuhr([&] { return stoppuhr; });
    programm.tippe("vor");
    g_config.autosave_nachfragen = false;
    stelle_uhr({2000, 1, 1, 10, 20});
    stoppuhr += c_tastenruhe_ms;  // autosave waits until the keyboard rests
    programm.fenster().EvTimer();
    ASSERT_FALSE(g.geaendert);
    // The autosave fell between "vor" and "nach". Undo must not bring back an unchanged mark from
    // before that save, since the file has been written anew.
    programm.tippe("nach");
    programm.taste("Ctrl+R");
    EXPECT_TRUE(g.geaendert);
}

TEST(Undo, BelongsToItsDocument) {
    Programm programm;
    programm.taste("Ctrl+N");
    programm.tippe("zwei");
    programm.taste("Ctrl+F6");
    EXPECT_FALSE(programm.menuepunkt("Bearbeiten/Rückgängig")->isEnabled());
    // Each key gets its own message, in this order: nothing to repeat here, nothing to undo, and
    // the refused undo cannot itself be reversed. No "zwei" reaches the first document.
    programm.taste("Ctrl+W Ctrl+R Ctrl+R");
    EXPECT_EQ(dokumenttext(), "");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::nicht_wiederholbar), txt(Meldung::kein_undo),
                                                txt(Meldung::undo_nicht_umkehrbar)));
}

TEST(Undo, EndsWithItsDocumentAlsoWhenTheNextTakesItsPlace) {
    Programm programm;
    programm.tippe("abc");
    // Answers the question about the unsaved text, so that Ctrl+Q closes the document and Ctrl+N
    // can follow.
    testboxen().antworten.push_back(t_fehlerantwort::nein);
    programm.taste("Ctrl+Q Ctrl+N");
    // Drops the messages from closing, so that the last check sees the one from Ctrl+R alone.
    testboxen().hole();
    EXPECT_FALSE(programm.menuepunkt("Bearbeiten/Rückgängig")->isEnabled());
    programm.taste("Ctrl+R");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::kein_undo)));
}

TEST(Undo, SurvivesACancelledDialogAndRefusedText) {
    Programm programm;
    programm.tippe("eins\nzwei");
    // Moving away and back ends the first stretch of typing, so " drei" becomes an undo step of
    // its own.
    programm.taste("Left Right");
    programm.tippe(" drei");
    // The paragraph already holds "zwei drei", so a text of the full permitted length no longer
    // fits and is refused with one message.
    ex_text(std::string(c_max_absatzlaenge, 'x'));
    EXPECT_EQ(testboxen().hole().size(), 1U);
    programm.taste("Ctrl+Home");
    {
        const Dialogbediener dialog([](Dialog& d) { d.taste(Qt::Key_Escape); });
        programm.taste("Ctrl+Z");
    }
    programm.taste("Ctrl+R");
    EXPECT_EQ(dokumenttext(), "eins\nzwei\n");
}

TEST(Undo, IsRefusedAfterJoiningParagraphsAndBringsBackAnOvertypedBlock) {
    Programm programm;
    programm.tippe("a\nb");
    // Joining leaves "ab" and clears the way back: Ctrl+R must not fall back on the typing before
    // it.
    programm.taste("Home Backspace Ctrl+R");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::kein_undo)));

    // Marks "ab". Typing over it removes the block and inserts "neu" as one step, so a single
    // Ctrl+R restores it.
    programm.taste("Home Shift+End");
    programm.tippe("neu");
    programm.taste("Ctrl+R");
    EXPECT_EQ(dokumenttext(), "ab\n");
}

TEST(Permission, RefusedKeysAreAnsweredAndChangeNothing) {
    Programm programm;
    programm.tippe("abc");
    // F2 lacks a block. Shift+Left then marks c, which makes Ctrl+S refuse. Shift+F9 turns the
    // mark into a column block, and that refuses the x typed next.
    programm.taste("F2 Shift+Left Ctrl+S Shift+F9");
    programm.tippe("x");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::block_erforderlich), txt(Meldung::nicht_auf_bloecke),
                                                txt(Meldung::nicht_auf_spaltenbloecke)));
    EXPECT_EQ(dokumenttext(), "abc\n");
    // The column block is still marked here, so the menu must offer sorting but not saving.
    EXPECT_FALSE(programm.menuepunkt("Datei/Speichern")->isEnabled());
    EXPECT_TRUE(programm.menuepunkt("Bearbeiten/Sortieren")->isEnabled());
}

TEST(Permission, ALockedFrameTakesNoInput) {
    Programm programm;
    {
        // The lock lasts to the end of this block. Typing, Ctrl+N and closing are tried under it,
        // and the document count and text are checked after its release.
        const RahmenSperre sperre;
        EXPECT_FALSE(ktest(t_kommando::neu));
        programm.tippe("x");
        programm.taste("Ctrl+N");
        EXPECT_FALSE(programm.beende());
    }
    EXPECT_EQ(g_number_of_files, 1);
    EXPECT_EQ(dokumenttext(), "");
}

}  // namespace
