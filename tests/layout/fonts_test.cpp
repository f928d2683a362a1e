/*
 * Checks the numbers that stand for fonts, the table of loaded fonts, and the conversions between
 * layout units, device units, paper sizes and the digits of a formula header. An inch is 10800
 * units throughout, which makes a point 150 and a twip 7.5, and the expected values follow from
 * that. The font table, the paper size and the rounding error are global, so the order of calls
 * within a case matters.
 */
#include <gtest/gtest.h>
#include <set>

#include "document/page_geometry.h"
#include "laid_out.h"
#include "layout/font_cache.h"
#include "layout/font_table.h"
#include "layout/formula_header.h"
#include "layout/gdi.h"
#include "layout/paper.h"
#include "platform/fonts.h"

namespace {

TEST(FontNumbers, AreTheStoredHashWithoutEscapeInTheLowBytes) {
    // The low half is the sum of the characters times their positions, 97 + 2 * 98 + 3 * 99 = 590
    // = 0x24E; the first two characters stand above it. For Ya the sum is 0x11B, whose low byte 27
    // would be an escape and becomes 28.
    EXPECT_EQ(berechne_unikate_nummer("abc"), 0x6261024E);
    EXPECT_EQ(berechne_unikate_nummer("Ya") & 0xFF, 28);
    EXPECT_EQ(berechne_unikate_nummer("mmmmmmmmmmm") >> 8 & 0xFF, 28);
}

TEST(FontNumbers, OldNumbersKeepTheirFamiliesApart) {
    std::set<i32> familien;
    for (int alt = 1; alt <= 131; ++alt)
        familien.insert(substituiere_alte_fontnummer(alt));
    EXPECT_EQ(familien.size(), 56 + 6);
    EXPECT_EQ(substituiere_alte_fontnummer(125), substituiere_alte_fontnummer(43));
    EXPECT_EQ(ermittle_namen_aus_unikater_nummer(substituiere_alte_fontnummer(1)), "Times New Roman");
}

TEST(FontTable, AFamilyThatIsNotInstalledIsMeasuredInTheSubstitute) {
    EXPECT_EQ(ermittle_namen_aus_unikater_nummer(4711), "F-4711");
    EXPECT_EQ(ermittle_unikate_nummer_aus_namen(std::string(40, 'x')), c_courier);
    EXPECT_FALSE(schrift_vorhanden("arial"));
    const t_font_desc_entry& font = G_font[give_font_index_and_load_evtl_data(4711, 10, 0)];
    // The entry keeps the number asked for, although its measures come from another family.
    EXPECT_EQ(font.nummer, 4711);
    EXPECT_EQ(font.schrift->familie(), "Courier New");
}

TEST(FontCache, GrowsWithinAParagraphAndIsEmptiedBeforeTheNext) {
    std::string text;
    for (int groesse = 30; groesse < 180; ++groesse)
        text += "{E" + str1(groesse) + "}x";
    const Courierdokument dokument(text + "\nx");
    TGdi gdi;
    gdi.definiere_font(c_times, 12, c_schriftstil_fett);
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    EXPECT_GT(G_font.size(), 150);
    // The table grows while the paragraph is measured, and the first width must survive that: 30
    // points at 90 units each.
    EXPECT_EQ(g_zeile[1].breite, 30 * 90);

    stelle_cursor(2);
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    EXPECT_EQ(G_font.size(), 1);
    // The object's own font outlives the emptied table: a Times digit is half an em, 6 points or
    // 900 units.
    EXPECT_EQ(gdi.textwidth_zoll('0'), 900);
}

TEST(Gdi, ConvertsUnitsForEachDevice) {
    TGdi gdi(100);
    EXPECT_EQ(gdi.x_divisor, 11300);
    // 1000 units are 8.85 pixels, rounded to 9 * 113 = 1017; the 17 too many are left in the
    // global. Plain conversion truncates towards zero instead, so -225 gives -1.
    EXPECT_EQ(gdi.screenquant_y(1000), 1017);
    EXPECT_EQ(g_screenquant_fehler_zoll, 17);
    EXPECT_EQ(gdi.geraet_y(-225), -1);
    gdi.set_screen_zoom(400);
    // At this zoom a pixel is 28 units.
    EXPECT_EQ(gdi.geraet_y(280'000'000), 10'000'000);
    // Returns the zoom that was set before.
    EXPECT_EQ(gdi.scale_to_twips(), 400);
    EXPECT_EQ(gdi.geraet_y(7500), 1000);
    EXPECT_EQ(gdi.screenquant_y(1000), 1000);
    gdi.scale_to_himetric();
    EXPECT_EQ(gdi.geraet_x(10800), 2540);
}

TEST(Paper, ComesFromItsCodeOrElseItsSize) {
    ermittle_seitengroesse({1, 2159, 2794});
    // Tenths of a millimetre become units, with the height first: 2794 is 11 inches, 118800.
    EXPECT_EQ(g_printer, (t_printer{118800, 91800}));
    ermittle_seitengroesse({0, 1270, 2540});
    EXPECT_EQ(g_printer, (t_printer{108000, 54000}));
    ermittle_seitengroesse({});
    EXPECT_EQ(g_printer, t_printer{});
}

TEST(FormulaHeader, AlwaysHas33Digits) {
    const t_formel_entry masse{.basis = 1800, .hoehe = 2700, .breite = 4500, .groesse = 12};
    // Width, height and base take five digits each and the size three, in tenths; zeros fill the
    // rest. Values out of range are clamped, so -1 becomes 0 and a size of 720 becomes 99.
    EXPECT_EQ(make_formel_header(masse), "045000270001800120000000000000000");
    EXPECT_EQ(liefere_formel_header(make_formel_header(masse)), masse);
    EXPECT_EQ(make_formel_header({-1, 100000, 1234567, 720}), "999999999900000990000000000000000");
}

}  // namespace
