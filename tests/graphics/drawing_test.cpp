/*
 * Tests the drawing model beneath the graphics editor, without its window. The first test follows
 * the order and selection of objects through grouping, deleting and undoing. The geometry tests
 * compare snapping, circles, curves and arrow heads with values worked out by hand. Hit testing
 * and rendering share one path: a Zeichenkontext that is given a click rectangle reports a hit,
 * and one without it draws. The last tests scale, align and recolour objects, including those
 * inside groups.
 */
#include <gtest/gtest.h>

#include "base/font_numbers.h"
#include "graphics/arrow_heads.h"
#include "graphics/vector/attributes.h"
#include "graphics/vector/curves.h"
#include "graphics/vector/rendering.h"
#include "graphics/vector/transform.h"
#include "platform/canvas.h"

namespace {

// At 100 % a pixel is 113 units.
constexpr i32 px = 113;

// "a(bc)" is the object a and a group of b and c; capitals are selected.
std::string aufbau(const t_grafikobjekte& objekte, const Grafikzeichnung& zeichnung) {
    std::string text;
    for (const t_objektdatum& objekt : objekte) {
        // Selection is compared by address, because two objects with equal contents would
        // otherwise both count as selected.
        const bool aktiv = std::ranges::any_of(zeichnung.aktive(), [&](auto verweis) { return &*verweis == &objekt; });
        if (objekt.ist_gruppe())
            text += (aktiv ? "[" : "(") + aufbau(objekt.mitglieder, zeichnung) + (aktiv ? "]" : ")");
        else
            text += static_cast<char>(objekt.als<t_text_datum>()->text[0] - (aktiv ? 32 : 0));
    }
    return text;
}

TEST(ObjectTree, OrderFollowsTheSelection) {
    Grafikzeichnung zeichnung;
    for (const char* name : {"a", "b", "c", "d"})
        zeichnung.append_befehl(t_text_datum{.text = name});
    // Selects in the order of the letters given, which the commands below depend on. A letter
    // inside a group selects the whole group.
    const auto waehle = [&](std::string_view namen) {
        zeichnung.deaktiviere_alle();
        for (const char name : namen)
            zeichnung.aktiviere(*zeichnung.suche_getroffenes(
                [&](const auto& daten) { return std::get<t_text_datum>(daten).text[0] == name; }));
    };
    const auto bild = [&] { return aufbau(zeichnung.objekte(), zeichnung); };

    waehle("bc");
    // The objects go to the back one after the other, b first and then c in front of it in the
    // list. That is why their order is turned round.
    zeichnung.aktive_objekte_nach_vorn_hinten(false);
    EXPECT_EQ(bild(), "CBad");
    // The copy follows the order of selection, b before c, and not the order in the drawing.
    EXPECT_EQ(aufbau({zeichnung.kopiere_aktive()}, zeichnung), "(bc)");
    EXPECT_EQ(bild(), "CBad");
    zeichnung.gruppieren();
    EXPECT_EQ(bild(), "ad[bc]");
    waehle("ca");
    // The letter c stands for the group (bc), which goes into the new group unbroken and ahead of
    // a, as it was selected first.
    zeichnung.gruppieren();
    EXPECT_EQ(bild(), "d[(bc)a]");
    // Only the outer level is dissolved, and its former members stay selected.
    zeichnung.gruppierung_aufloesen();
    EXPECT_EQ(bild(), "d[bc]A");
    waehle("db");
    zeichnung.loesche_aktive_objekte();
    EXPECT_EQ(bild(), "a");
    // Undoing puts the deleted objects back at the end and selects them, not at their old places.
    // There is one step only, so nothing is left to undo.
    zeichnung.mache_loeschen_rueckgaengig();
    EXPECT_EQ(bild(), "aD[bc]");
    EXPECT_FALSE(zeichnung.kann_rueckgaengig());
}

TEST(DrawingGeometry, SnapsIntoTheDrawingArea) {
    // Rounds to the nearest grid point, with the half going up: 1499 becomes 1000 and 1500 becomes
    // 2000.
    EXPECT_EQ(auto_ausrichten({1499, 1500}, 1000), (t_x_y_datum{1000, 2000}));
    // With true it rounds up, though a value already on the grid stays.
    EXPECT_EQ(auto_ausrichten({1499, 1000}, 1000, true), (t_x_y_datum{2000, 1000}));
    // The nearest grid point, 130000, lies outside the drawing area, so the edge at 129600 is
    // taken. Negative values end at 0.
    EXPECT_EQ(auto_ausrichten({-900, 129580}, 1000), (t_x_y_datum{0, 129600}));
}

TEST(DrawingGeometry, CircleThroughThreePoints) {
    // A vertical line has no finite slope and still has to be recognised.
    EXPECT_TRUE(drei_punkte_auf_einer_geraden({3, 0}, {3, 5}, {3, 9}));
    // Two equal points leave no circle to determine, so they count as lying on a line.
    EXPECT_TRUE(drei_punkte_auf_einer_geraden({1, 2}, {7, 3}, {1, 2}));
    EXPECT_FALSE(drei_punkte_auf_einer_geraden({0, 0}, {1, 1}, {2, 0}));
    // The points at 500 and 1500 put the centre at x = 1000, and the third one is 300 and 400 away
    // from it, which gives the radius 500.
    const t_umkreis kreis = kreis_durch_drei_punkte({1300, 2400}, {500, 2000}, {1500, 2000});
    EXPECT_EQ(kreis.mitte.gerundet(), (t_x_y_datum{1000, 2000}));
    EXPECT_EQ(kreis.radius, 500);
}

TEST(DrawingGeometry, CurvesGoWhereTheirPointsSay) {
    // Halfway, the weights of (0,0), (800,1600) and twice (1600,0) are 1/8, 3/8 and 4/8.
    const std::vector<t_x_y_datum> bogen{{0, 0}, {800, 1600}, {1600, 0}};
    // x is 800 * 3/8 + 1600 * 4/8 = 1100 and y is 1600 * 3/8 = 600. Point 50 is halfway along the
    // curve.
    EXPECT_EQ(bezier(bogen, false)[50].gerundet(), (t_x_y_datum{1100, 600}));
    // A closed curve ends where it began.
    EXPECT_EQ(bezier(bogen, true).back().gerundet(), (t_x_y_datum{0, 0}));

    // The point 100 units behind its neighbour is dropped. A natural spline over a peak has 11/16 of it halfway up.
    const auto kurve = spline(std::vector<t_x_y_datum>{{1600, 0}, {0, 0}, {800, 1600}, {900, 9000}});
    // The points are taken in order of x, whatever order they come in, so the curve starts at
    // (0,0). It has 80 steps to each interval: step 40 is halfway up the peak, at 1600 * 11/16 =
    // 1100.
    EXPECT_EQ(kurve.at(40).gerundet(), (t_x_y_datum{400, 1100}));
    EXPECT_EQ(kurve.at(80).gerundet(), (t_x_y_datum{800, 1600}));
    // After the close neighbour is dropped one point is left, too few for a curve.
    EXPECT_TRUE(spline(std::vector<t_x_y_datum>{{0, 0}, {100, 500}}).empty());
}

TEST(ArrowHeads, NeedALongEnoughLineAndVisibleSize) {
    const TGdi gdi;
    const T_pfeile pfeile{{gdi}};
    EXPECT_FALSE(pfeile.pfeilspitze({1130, 0}, {1130, 999}));
    // One unit more than above is enough for a head. Its tip is the end point in pixels, 1130 /
    // 113 = 10, and the other two corners lie on both sides of the line.
    EXPECT_EQ(pfeile.pfeilspitze({1130, 130}, {1130, 1130}), (T_pfeile::Dreieck{{{14, 1}, {10, 10}, {6, 1}}}));
    EXPECT_FALSE(pfeile.pfeilspitze({0, 0}, {1400, 1400}));
    EXPECT_EQ(pfeile.pfeilspitze({0, 0}, {30 * px, 40 * px}), (T_pfeile::Dreieck{{{22, 36}, {30, 40}, {28, 32}}}));
    const TGdi winzig(5);
    // Even a line of 50000 units gets no head at this small scale.
    EXPECT_FALSE(T_pfeile{{winzig}}.pfeilspitze({0, 0}, {30000, 40000}));
}

TEST(HitTest, OnlyOutlinesAreHit) {
    const t_ausdehnung box{10 * px, 10 * px, 50 * px, 50 * px};
    const t_grafiknutzlast rechteck = t_rechteck_datum{box};
    const t_grafiknutzlast linie = t_linien_datum{box};
    const t_grafiknutzlast viertel = t_ellipse_datum{{{30 * px, 30 * px}, 20 * px, 20 * px, 0, 90}};
    const t_grafiknutzlast text = t_text_datum{box, {c_times}, "x"};
    const t_grafiknutzlast dreieck =
        t_streckenzug_datum{.punkte = {{0, 0}, {50 * px, 0}, {50 * px, 50 * px}}, .form = Form::geschlossen};
    // The clicks are in pixels. The rectangle's edge at 10 is hit from 12 but not from 13. The
    // click at (44,16) would lie on the full ellipse, yet not on the quarter that is drawn. A text
    // is hit anywhere inside, but a larger band has to enclose it whole, and a closed polyline is
    // also hit on the side that joins its ends.
    const std::tuple<t_grafiknutzlast, t_klickrechteck, bool> faelle[] = {
        {rechteck, klickrechteck({30, 30}), false},
        {rechteck, klickrechteck({30, 12}), true},
        {rechteck, klickrechteck({30, 13}), false},
        {linie, klickrechteck({33, 30}), true},
        {linie, klickrechteck({36, 30}), false},
        {viertel, klickrechteck({44, 44}), true},
        {viertel, klickrechteck({44, 16}), false},
        {text, klickrechteck({30, 30}), true},
        {text, {0, 0, 40, 60}, false},
        {text, {0, 0, 60, 60}, true},
        {dreieck, klickrechteck({25, 25}), true},
        {dreieck, klickrechteck({40, 10}), false},
    };
    TGdi gdi;
    for (const auto& [objekt, klick, getroffen] : faelle) {
        // The click rectangle turns the drawing pass into a test, so what is hit follows from what
        // would be drawn.
        Zeichenkontext test(gdi, {}, klick);
        EXPECT_EQ(objekt_getroffen(objekt, test), getroffen) << objekt.index() << " at " << klick.x1 << "," << klick.y1;
    }
}

Bild gezeichnet(const t_grafiknutzlast& objekt) {
    Leinwand leinwand(60, 60);
    TGdi gdi;
    // The device context has to be known to the TGdi before the Zeichenkontext draws with it.
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    Zeichenkontext kontext(gdi);
    zeichne_objekt(objekt, kontext);
    return leinwand.bild();
}

// True if a pixel in the area is not white. The right and lower bounds are not included.
bool hat_tinte(const Bild& bild, Rechteck bereich) {
    for (int y = bereich.oben; y < bereich.unten; ++y)
        for (int x = bereich.links; x < bereich.rechts; ++x)
            if (bild.pixel(x, y) != c_weiss)
                return true;
    return false;
}

TEST(VectorRendering, ArcsRunClockwiseAndOnlyWholeSolidEllipsesAreFilled) {
    t_ellipse_datum ellipse{.bogen = {{30 * px, 30 * px}, 20 * px, 20 * px, 0, 90},
                            .muster = static_cast<t_fuellung>(2)};
    // As y grows downwards, the quarter from 0 to 90 degrees lies at the lower right. An arc
    // running the other way would leave ink in the upper strip checked next.
    EXPECT_TRUE(hat_tinte(gezeichnet(ellipse), {40, 40, 48, 48}));
    EXPECT_FALSE(hat_tinte(gezeichnet(ellipse), {0, 0, 60, 27}));
    // The inside of the quarter stays white although a fill pattern is set.
    EXPECT_FALSE(hat_tinte(gezeichnet(ellipse), {0, 0, 40, 40}));

    // Equal start and end angles stand for the whole ellipse.
    ellipse.bogen.endwinkel = 0;
    EXPECT_EQ(gezeichnet(ellipse).pixel(30, 30), (Farbe{102, 102, 102}));
    ellipse.strichart = t_strichart::gepunktet;
    // A dotted outline turns the filling off, but the outline itself is still drawn.
    EXPECT_EQ(gezeichnet(ellipse).pixel(30, 30), c_weiss);
    EXPECT_TRUE(hat_tinte(gezeichnet(ellipse), {0, 0, 25, 25}));
}

TEST(VectorEditing, ScalingKeepsTheOppositeCornerAndMovingSnaps) {
    const t_objektdatum gruppe = als_gruppe(
        t_grafikobjekte{{t_linien_datum{{1000, 1000, 3000, 2000}}}, {t_ellipse_datum{{{4000, 4000}, 1000, 1000}}}});
    const t_ausdehnung alt = objektausdehnung(gruppe);
    // The group covers 1000 to 5000 both ways. In the first case its width doubles and its height
    // halves, so the ellipse's centre goes from 4000 to 1000 + 3000 * 2 = 7000 and to 1000 + 3000
    // / 2 = 2500. In the second the height differs by 50, less than a pixel, and is not scaled.
    // The last two only move, and a grid of 500 turns the shift of 300 into 500.
    const std::tuple<t_ausdehnung, std::optional<i32>, t_ausdehnung, t_bogen> faelle[] = {
        {{1000, 1000, 9000, 3000}, {}, {1000, 1000, 5000, 1500}, {{7000, 2500}, 2000, 500}},
        {{3000, 1000, 5000, 5050}, {}, {3000, 1000, 4000, 2000}, {{4500, 4000}, 500, 1000}},
        {{1300, 1000, 5300, 5000}, {}, {1300, 1000, 3300, 2000}, {{4300, 4000}, 1000, 1000}},
        {{1300, 1000, 5300, 5000}, 500, {1500, 1000, 3500, 2000}, {{4500, 4000}, 1000, 1000}},
    };
    for (const auto& [neu, raster, linie, bogen] : faelle) {
        // Each case works on a fresh copy, so that rounding and shifts do not add up.
        t_objektdatum kopie = gruppe;
        bilde_objekt_ab(kopie, alt, neu, px, raster);
        EXPECT_EQ(kopie.mitglieder.front().als<t_linien_datum>()->ecken, linie);
        EXPECT_EQ(kopie.mitglieder.back().als<t_ellipse_datum>()->bogen, bogen);
    }
}

TEST(VectorEditing, ATextBoxNeverGetsSmallerThanItsText) {
    t_text_datum text{{1100, 1100}, {c_times, 24}, "Grafik"};
    // The text starts with only a corner, and measuring it gives the box its size.
    miss_text(text);
    t_objektdatum objekt{text};
    // The target is too small for the word, so the box keeps its measured size.
    bilde_objekt_ab(objekt, text.ecken, {1100, 1100, 1600, 1600}, px, {});
    EXPECT_EQ(objekt.als<t_text_datum>()->ecken, text.ecken);
    richte_am_raster_aus(objekt.nutzlast, 1000);
    // The corner at 1100 goes up to 2000, not back to the nearer 1000.
    EXPECT_EQ(objekt.als<t_text_datum>()->ecken.anfang(), (t_x_y_datum{2000, 2000}));
    EXPECT_GE(objekt.als<t_text_datum>()->ecken.breite(), text.ecken.breite());
}

TEST(VectorEditing, AttributesAreCollectedAndChangedOneByOne) {
    Grafikzeichnung zeichnung(
        {{t_rechteck_datum{.muster = t_fuellung::papierfarbe, .strichfarbe = 4, .fuellfarbe = 9}},
         als_gruppe(t_grafikobjekte{{t_streckenzug_datum{{{}}, t_fuellung::transparent, {}, Form::bezier, 1, 9}}})});
    zeichnung.do_alles_aktivieren();
    const t_gemeinsame_attribute gemeinsam = ermittle_fonteinstellungen(zeichnung);
    // The line colours 4 and 1 differ, which is reported as 0. The fill colour is 9 in both and is
    // kept.
    EXPECT_EQ(gemeinsam.strichfarbe, 0);
    EXPECT_EQ(gemeinsam.fuellfarbe, 9);
    // Of differing patterns the first object's is named, and the flag below tells that it does not
    // hold for all.
    EXPECT_EQ(gemeinsam.muster, t_fuellung::papierfarbe);
    EXPECT_TRUE(gemeinsam.muster_gemischt);

    // Only the fields that are set are applied. The change reaches the polyline inside the group,
    // whose pattern and line colour stay as they were.
    modifiziere_objekte(zeichnung, {.fuellfarbe = 2, .form_an = Form::spline});
    EXPECT_EQ(*zeichnung.objekte().back().mitglieder.front().als<t_streckenzug_datum>(),
              (t_streckenzug_datum{{{}}, t_fuellung::transparent, {}, Form::spline, 1, 2}));
}

}  // namespace
