// Repeating a paragraph layout chosen in the dialog over another block or paragraph.

#include <gmock/gmock.h>

#include "document/effective_layout.h"
#include "edit/dispatcher.h"
#include "edit/history.h"
#include "edit/permission.h"
#include "layout/block_marking.h"
#include "layout/indent_limits.h"
#include "support/environment.h"
#include "support/test_document.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

constexpr i32 c_cm = 4252;

std::vector<t_einzuege> einzuege() {
    std::vector<t_einzuege> alle;
    for (int nummer = 1; nummer <= 3; ++nummer)
        alle.push_back(einzuege_von(ermittle_komplettes_absatzlayout(*absatz(nummer)->absatzlayout)));
    return alle;
}

}  // namespace

// The dialog set one indent in AAA; its layout is repeated over paragraphs `von` to `bis` (0: the cursor in `von`),
// where BBB has its own indents. The left margin is 2,5 cm and the column 16 cm wide. A layout that would leave BBB
// no line is refused with a beep, as the dialog would have refused it there.
TEST(Repeat, AParagraphLayoutFitsWhereItIsRepeated) {
    struct Fall {
        const t_einzugsart* art;
        i32 wert;
        int von, bis;
        t_einzuege bbb;
        bool gesetzt;
    };
    const Fall faelle[] = {
        {&c_linker_einzug, 10 * c_cm, 1, 2, {0, 0, -10 * c_cm}, false},
        {&c_linker_einzug, 10 * c_cm, 2, 0, {0, 0, -10 * c_cm}, false},
        {&c_linker_einzug, 10 * c_cm, 3, 0, {0, 0, -10 * c_cm}, true},
        {&c_linker_einzug, 10 * c_cm, 1, 3, {0, 0, -4 * c_cm}, true},
        {&c_erstzeileneinzug, 10 * c_cm, 1, 2, {0, 0, -10 * c_cm}, false},
        {&c_erstzeileneinzug, 4 * c_cm, 2, 0, {0, 0, -10 * c_cm}, true},
        {&c_erstzeileneinzug, 10 * c_cm, 3, 0, {0, 0, -10 * c_cm}, true},
        {&c_rechter_einzug, 10 * c_cm, 1, 2, {10 * c_cm, 10 * c_cm, 0}, false},
        {&c_rechter_einzug, 10 * c_cm, 2, 0, {2 * c_cm, 10 * c_cm, 0}, false},
        {&c_rechter_einzug, 10 * c_cm, 1, 3, {4 * c_cm, 4 * c_cm, 0}, true},
    };
    for (const Fall& fall : faelle) {
        const Schreibfenster fenster("AAA\nBBB\nCCC\n");
        t_absatz_layout& bbb = lokales_layout(2, c_einzuege);
        bbb.linker_einzug_zoll = fall.bbb.links;
        bbb.erstzeileneinzug_zoll = fall.bbb.erste_zeile;
        bbb.rechter_einzug_zoll = fall.bbb.rechts;

        stelle_cursor(1);
        ermittle_effektives_absatzlayout(false);
        t_absatz_layout layout = g_eff;
        fall.art->setze(layout, fall.wert);
        g_ex.absatzlayout = layout;
        vermerke_kommando(t_kommando::absatzlayout_dialog, true);

        stelle_cursor(fall.von);
        if (fall.bis != 0)
            markiere(fall.von, 1, fall.bis, 3);
        std::vector<t_einzuege> erwartet = einzuege();
        if (fall.gesetzt)
            for (int nummer = fall.von; nummer <= std::max(fall.von, fall.bis); ++nummer)
                erwartet[nummer - 1] = einzuege_nach(layout, erwartet[nummer - 1]);
        const int pieptoene = testboxen().pieptoene;
        EXPECT_EQ(kommando_erlaubt(t_kommando::wiederholen), fall.gesetzt);
        ex(t_kommando::wiederholen);
        const std::string name = std::to_string(fall.von) + "-" + std::to_string(fall.bis) + " " +
                                 std::to_string(fall.bbb.links) + "," + std::to_string(fall.bbb.rechts);
        EXPECT_EQ(testboxen().pieptoene - pieptoene, fall.gesetzt ? 0 : 1) << name;
        EXPECT_EQ(g_ex.abgebrochen, !fall.gesetzt) << name;
        EXPECT_EQ(einzuege(), erwartet) << name;
        EXPECT_TRUE(wiederholung_moeglich()) << name;
        EXPECT_THAT(testboxen().hole(), testing::ElementsAre()) << name;
    }
}

// The menu offers a repeat where the dispatcher runs it: upper case repeats only over a block.
TEST(Repeat, IsOfferedWhereItRuns) {
    for (const bool mit_block : {false, true}) {
        const Schreibfenster fenster("abc\ndef\n");
        vermerke_kommando(t_kommando::grossschreiben, true);
        stelle_cursor(2);
        if (mit_block)
            markiere(2, 1, 2, 4);
        EXPECT_EQ(kommando_erlaubt(t_kommando::wiederholen), mit_block);
        ex(t_kommando::wiederholen);
        EXPECT_EQ(absatz(2)->text().substr(0, 3), mit_block ? "DEF" : "def");
        EXPECT_EQ(testboxen().hole().size(), mit_block ? 0U : 1U);
    }
}
