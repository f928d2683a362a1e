/*
 * Sends typing, deletion, undo and area commands to a window and compares the text, the cursor,
 * the layouts and the messages. Most commands go through ex(), which is what lets a later
 * rueckgaengig take them back, and act at the cursor that klicke or stelle_cursor has set.
 * Paragraphs share layouts through pointers, so several checks compare the pointer and not just
 * the values behind it.
 */
#include "edit/typing.h"

#include <gmock/gmock.h>

#include "base/guards.h"
#include "base/messages/editing.h"
#include "base/messages/files.h"
#include "base/units.h"
#include "document/codes.h"
#include "document/layout_store.h"
#include "edit/dispatcher.h"
#include "edit/format_actions.h"
#include "edit/table_editing.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using enum t_kommando;
using testing::ElementsAre;

TEST(Typing, KeysChangeTheTextAtTheCursor) {
    struct Fall {
        const char* text;
        int absatz, zeichen;
        t_kommando taste;
        const char* danach;
    };
    // Positions count characters and fields but no format codes: in "a{B1}bc" the "c" is at 3.
    // Splitting inside bold text opens the bold again in the new paragraph, and swapped letters
    // take their own formatting along. A field is deleted as a whole but not swapped, and deleting
    // at the very end of the document does nothing.
    for (const Fall& fall : {
             Fall{"a{B1}bc{b}d\n", 1, 3, neuer_absatz, "a{B1}b\n{B1}|c{b}d\n"},
             {"ab\n{I1}cd\n", 2, 1, rueckschritt, "ab{I1}|cd\n"},
             {"ab\ncd\n", 1, 3, entfernen, "ab|cd\n"},
             {"a{$D:x}b\n", 1, 3, rueckschritt, "a|b\n"},
             {"a{$D:x}{B1}b\n", 1, 2, entfernen, "a{B1}|b\n"},
             {"a\n", 2, 1, entfernen, "a\n|"},
             {"ein öL ist\n", 1, 7, gross_klein_umschalten, "ein Öl| ist\n"},
             {"Öl\n", 1, 1, gross_klein_umschalten, "|öl\n"},
             {"ÖL\n", 1, 2, gross_klein_umschalten, "Ö|l\n"},
             {"abc\n", 1, 2, zeichen_vertauschen, "b|ac\n"},
             {"a{B1}bc\n", 1, 2, zeichen_vertauschen, "{B1}b{b}|a{B1}c\n"},
             {"a{$D:x}c\n", 1, 2, zeichen_vertauschen, "a|{$D:x}c\n"},
         }) {
        const Schreibfenster fenster(fall.text);
        klicke(fall.absatz, fall.zeichen);
        ex(fall.taste);
        EXPECT_EQ(text_mit_cursor(), fall.danach) << fall.text;
    }
}

TEST(Typing, OverwritingRemovesWholeFieldsAndStopsAtTheLineEnd) {
    const Schreibfenster fenster("a{$V:geheim}b{10}c\n");
    // Overwriting is a global setting, so the guard puts the old value back when the test ends.
    const Voruebergehend ueberschreiben(g_insert, false);
    // The first three digits replace "a", the whole hidden text and "b". The last two are inserted
    // in front of the {10}, so the line is not joined to the next. One undo takes back all five.
    ex_text("12345");
    EXPECT_EQ(text_mit_cursor(), "12345|{10}c\n");
    ex(rueckgaengig);
    EXPECT_EQ(text_mit_cursor(), "|a{$V:geheim}b{10}c\n");
}

TEST(Typing, RefusesWhatWouldBreakAParagraphOrATable) {
    // With its end the paragraph is exactly at the limit. One more letter is refused, and so is
    // the backspace that would append "ab" to it.
    const std::string voll(c_max_absatzlaenge - 1, 'x');
    const Schreibfenster fenster(voll + "\nab\n");
    const std::string zu_lang = txt(Meldung::absatz_zu_lang, 10240);
    EXPECT_FALSE(do_normal_string('y'));
    klicke(2);
    EXPECT_FALSE(do_backspace(t_show::bildschirm));
    EXPECT_THAT(testboxen().hole(), ElementsAre(zu_lang, zu_lang));

    lege_neue_zeile_an(2);
    const std::string vorher = dokumenttext();
    // Paragraph 4 is the second, empty cell. Backspace would join it to the cell before and delete
    // to the closing cell; both are refused, and the text stays as it was.
    klicke(4);
    EXPECT_FALSE(do_backspace(t_show::bildschirm));
    EXPECT_FALSE(Do_del());
    EXPECT_EQ(g.cur_absatznummer, 4);
    EXPECT_THAT(testboxen().hole(), testing::Each(txt(Meldung::zellenende_nicht_loeschbar)));
    EXPECT_EQ(dokumenttext(), vorher);
}

TEST(Typing, SplittingAndJoiningKeepAreaStartsAndReferenceTargets) {
    const Schreibfenster fenster("eins\nzwei {V1}Ziel{v}\n");
    t_bereichs_layout* const bereich = &beginne_bereich_bei(2);
    trage_verweis_ein();
    const auto bereichsanfang = [] { return ermittle_cur_p_section(); };

    // Splitting in front of the first character leaves an empty paragraph 2, and the area starts
    // in paragraph 3, where the text went.
    klicke(2, 1);
    ex(neuer_absatz);
    EXPECT_EQ(bereichsanfang(), absatz(3));
    // Splitting inside the text leaves the area start with the first half, while the reference
    // target moves to paragraph 4 along with "Ziel".
    klicke(3, 3);
    ex(neuer_absatz);
    EXPECT_EQ(bereichsanfang(), absatz(3));
    EXPECT_EQ(g.verweistabelle[0].absatz, absatz(4));

    // Only the second half is centred. After joining, the paragraph has the area of the first half
    // and the alignment of the second, and the reference points to it again instead of to the
    // paragraph that is gone.
    makro_formatierung(t_formatierung::zentriert);
    ex(rueckschritt);
    EXPECT_EQ(text_mit_cursor(), "eins\n\nzw|ei {V1}Ziel{v}\n");
    EXPECT_EQ(absatz(3)->absatzlayout->bereich, bereich);
    EXPECT_EQ(absatz(3)->absatzlayout->ausrichtung, t_formatierung::zentriert);
    EXPECT_EQ(g.verweistabelle[0].absatz, absatz(3));

    // Paragraphs 2 and 3 now both begin an area, and a paragraph can begin only one. Joining them
    // is therefore refused.
    beginne_bereich_bei(2);
    klicke(3);
    ex(rueckschritt);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::nur_ein_bereichstrenner)));
}

TEST(Undo, EveryUndoableCommandIsTakenBackFromAnywhere) {
    const std::string text = "eins {I1}zwei{i} drei\nvier\nfünf\n";
    const std::vector<std::function<void()>> aenderungen = {
        [] { ex_text("a"), ex(neuer_absatz), ex_text("b"); },
        [] { ex(wort_markieren), ex_text("neu"); },
        [] { ex(entfernen), ex(rueckschritt), ex(rueckschritt); },
        [] { ex(block_runter), ex(entfernen); },
        [] { ex(block_runter), ex(ausschneiden); },
        [] { ex(absatz_markieren), ex(kopieren), ex(rechts), ex(rechts), ex(einfuegen); },
        [] { ex(wort_markieren), ex(kopieren), ex(runter), ex(wort_markieren), ex(einfuegen); },
        [] { ex(absatz_markieren), Makro_bold(); },
        [] { ex(wort_markieren), ex(grossschreiben); },
    };
    // Describes the document as pairs of a character and its style, followed by the number of
    // paragraphs. Lost formatting thus shows up even where the text is right.
    const auto formatierung = [] {
        std::string zeichen;
        for (t_para* p = g.erster_absatz; p; p = p->naechster)
            for (int pos = erste_zeichenposition(p); pos < p->textlaenge(); pos = naechste_zeichenposition(p, pos))
                zeichen += {p->zeichen(pos), static_cast<char>('0' + zeichenlayout_an(p, pos).stil.wort())};
        return zeichen + str1(g.absatzanzahl);
    };
    for (const auto& aenderung : aenderungen) {
        Schreibfenster fenster(text);
        const std::string vorher = formatierung();
        klicke(1, 7);
        aenderung();
        // Without this check a command that did nothing would pass the comparison after the undo.
        ASSERT_NE(formatierung(), vorher);
        // The cursor is moved away first, so the undo has to find the place of the change by
        // itself. One undo must take back all the steps of a case, for instance letter, new
        // paragraph and letter.
        ex(textende);
        ex(rueckgaengig);
        EXPECT_EQ(formatierung(), vorher) << dokumenttext();
        EXPECT_TRUE(fenster.zeigt_den_text());
        EXPECT_THAT(testboxen().hole(), ElementsAre());
    }
}

TEST(Undo, RestoresBaseAndLocalLayouts) {
    const Schreibfenster fenster("eins\nzwei\n");
    ex(absatz_markieren);
    makro_formatierung(t_formatierung::rechts);
    ex(rueckgaengig);
    // The pointer is compared: the paragraph must share the normal layout again, not hold an equal
    // copy.
    EXPECT_EQ(absatz(1)->absatzlayout, normal_layout());

    makro_unterhalb(900);
    g_ex.basislayout = normal_layout();
    // Assigning the base layout replaces the local spacing, so the undo has to bring back the 900
    // for the first paragraph and leave the second alone.
    ex(basislayout_zuweisen);
    ex(rueckgaengig);
    EXPECT_EQ(absatz(1)->absatzlayout->abstand_nach_zoll, 900);
    EXPECT_EQ(absatz(2)->absatzlayout, normal_layout());
}

TEST(Areas, StartOnceInAParagraphAndNeverInATableCell) {
    const Schreibfenster fenster("eins\nzwei\n");
    // With just one area there is nothing to delete, which gives the first message. The second
    // neuer_bereich in the same paragraph and the one in a cell give the others, and the count
    // stays at 2.
    ex(bereich_loeschen);
    stelle_cursor(2);
    ex(neuer_bereich);
    ex(neuer_bereich);
    EXPECT_EQ(g.bereichsanzahl, 2);
    stelle_cursor(3);
    lege_neue_zeile_an(2);
    ASSERT_TRUE(g.cur_para->absatzlayout->ist_zelle());
    ex(neuer_bereich);
    EXPECT_EQ(g.bereichsanzahl, 2);
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(txt(Meldung::keine_bereichsdefinition), txt(Meldung::nur_ein_bereichstrenner),
                            txt(Meldung::kein_bereich_in_zelle)));
}

TEST(Undo, BringsADeletedAreaBackWithItsTexts) {
    const Schreibfenster fenster("eins\nzwei\n");
    t_bereichs_layout& bereich = beginne_bereich_bei(2);
    bereich.s_spalten.anzahl = 3;
    bereich.kopftext_hoehe = c_ein_zoll;
    schreibe_nebentext(t_dokumentenart::kopftext_gerade, "Kopf");
    // A copy is needed because bereich refers to the stored layout, which the deletion affects.
    // The final comparison is by value, so the undo may restore the area in another object.
    const t_bereichs_layout vorher = bereich;
    ex(bereich_loeschen);
    EXPECT_EQ(g.bereichsanzahl, 1);
    ex(textanfang);
    ex(rueckgaengig);
    EXPECT_EQ(*absatz(2)->absatzlayout->bereich, vorher);
}

}  // namespace
