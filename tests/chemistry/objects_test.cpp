/*
 * Tests chemistry objects from grid arithmetic through outlines and hit testing to typed text. The
 * tests share a raster of size 12, and the shape tests place their objects at grid point (20, 20).
 * Hits are tested through the drawing code itself, so what counts as hit follows from what it
 * draws.
 */
#include <gtest/gtest.h>

#include "base/font_numbers.h"
#include "chemistry/drawing.h"
#include "chemistry/editing.h"
#include "chemistry/text_input.h"

namespace {

const Chemieraster c_raster(12);
// Must equal the step that c_raster yields for size 12, or clicks and shifts given in steps would
// miss the grid points.
constexpr i32 c_schritt = 1800;
constexpr t_rasterpunkt c_ort{{20}, {20}};

// Offsets count in steps from c_ort, so a dx of -2 gives (20 - 2) * 1800 = 32400 before the
// conversion to device units. The context receives the click's rectangle, and the drawer answers
// whether the object meets it.
bool trifft(const t_chemie_nutzlast& objekt, double dx_schritte, double dy_schritte) {
    TGdi gdi;
    const Punkt klick =
        gdi.geraet(static_cast<i32>((20 + dx_schritte) * c_schritt), static_cast<i32>((20 + dy_schritte) * c_schritt));
    Zeichenkontext kontext(gdi, {}, klickrechteck(klick));
    return Chemiezeichner(kontext, c_raster).trifft(objekt);
}

}  // namespace

TEST(ChemistryGrid, PositionsCarryClampAndDoNotCreep) {
    // 6300 is 3 steps of 1800 with 900 left over, half a step and hence 128 of 256 parts.
    EXPECT_EQ(c_raster.zoll_to_position(6300), (t_position_datum{3, 128}));
    // The remainder 1799 is about 255.9 of 256 parts. Rounded up, it has to carry into the whole
    // step.
    EXPECT_EQ(c_raster.zoll_to_position(2 * c_schritt - 1), (t_position_datum{2, 0}));
    EXPECT_EQ(c_raster.zoll_to_position(-400), (t_position_datum{0, 0}));

    // Odd fractions such as 77 and 201 would reveal a rounding drift. The shifts add up to zero: 5
    // goes to 8, 7 and back to 5.
    const t_chemie_nutzlast anfangs = t_uebergang{{{5, 77}, {6, 3}}, {9, 201}};
    t_chemie_nutzlast pfeil = anfangs;
    for (const int schritte : {3, -1, -2})
        verschiebe(pfeil, {schritte * c_schritt, schritte * c_schritt}, c_raster);
    EXPECT_TRUE(pfeil == anfangs);
}

TEST(ChemistryShapes, EveryRingCloses) {
    // The last edge has to end at the ring's own position. The cast makes a failure print a
    // number, as a u8 would print as a character.
    for (u8 art = 0; art < c_anzahl_ringarten; ++art)
        EXPECT_EQ(kanten_von(t_ring{c_ort, 0, 0, art}, c_raster).back().bis, c_raster.zoll_pos(c_ort)) << int{art};
    for (u8 art = 0; art < c_anzahl_3d_typen; ++art)
        EXPECT_EQ(kanten_von(t_chemie_3d{c_ort, 0, 0, art}, c_raster).back().bis, c_raster.zoll_pos(c_ort)) << int{art};
}

TEST(ChemistryHitTest, OnlyWhatIsDrawnCanBeHit) {
    struct Fall {
        t_chemie_nutzlast objekt;
        double dx, dy;
        bool getroffen;
    };
    // The first and third case click the same point, but the mask 0b1111010 lacks bits 0 and 2 and
    // the edge there is gone. A wedge whose ends coincide is not hit, while a blank is, though it
    // leaves no ink.
    const Fall faelle[] = {
        {t_ring{c_ort}, -2, -2, true},
        {t_ring{c_ort}, 0, -2, false},
        {t_ring{c_ort, 0, 0b1111010}, -2, -2, false},
        {t_ring{c_ort, 0b100}, -2 + 1 / 3.0, -2, true},
        {t_bindung{c_ort, c_nach_unten, t_bindungsart::breiter_keil}, 0, 1.5, true},
        {t_bindung{c_ort, 2, t_bindungsart::knochen}, 2, 3, true},
        {t_kreis{c_ort, 4, t_kreis_ellipse_art::ellipse}, 0, 1, true},
        {t_kreis{c_ort, 4}, 0, 1, false},
        {t_uebergang{c_ort, {30}, 0x85}, 1.5, -0.25, false},
        {t_uebergang{c_ort, {30}, 0x85}, 5, -0.25, true},
        {t_freie_linie{c_ort, c_ort, t_freilinientyp::keil}, 1, 1, false},
        {t_chemie_text{c_ort, {{' '}}}, 0.2, 0.5, true},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(trifft(fall.objekt, fall.dx, fall.dy), fall.getroffen) << "case " << &fall - faelle;
}

TEST(ChemistryText, DigitsThatCountAtomsAreLowered) {
    struct Fall {
        std::string text;
        t_chemietext_formatinfo format;
        std::string stufen;
    };
    // A leading number stays level, while digits after an atom or a bracket go down. With both
    // format flags set the text is at level 1 and its atom counts at 2. Input beyond 255
    // characters is dropped.
    for (const auto& [text, format, stufen] : {Fall{"2H2O", {}, "0010"},
                                               {"(OH)12", {}, "000011"},
                                               {"H2O", {false, false}, "000"},
                                               {"12CO32", {true, true}, "111122"},
                                               {std::string(300, 'C'), {}, std::string(255, '0')}}) {
        t_chemie_texteingabe eingabe;
        for (const char zeichen : text)
            eingabe.chemie_text_eingeben(zeichen, c_times, {}, format, c_raster);
        std::string gesetzt;
        for (const t_chemie_zeichen zeichen : eingabe.text().zeichen)
            gesetzt += static_cast<char>('0' + (zeichen.attribut & 3));
        EXPECT_EQ(gesetzt, stufen);
        EXPECT_EQ(eingabe.text().position, t_rasterpunkt{}) << "centred on the corner, it must not wrap round";
    }
}
