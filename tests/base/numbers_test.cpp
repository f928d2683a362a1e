/*
 * Pins down the numeric helpers with literal results: rounding, geometry, units, colours,
 * numbering and time. Most tests call pure functions and compare, often through a table of rows
 * whose input is streamed into the failure text. The date test is different: it first sets the
 * clock with stelle_uhr(), and the exact times expected after it rest on that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/arithmetic.h"
#include "base/bytes.h"
#include "base/colours.h"
#include "base/date_time.h"
#include "base/geometry.h"
#include "base/numbering.h"
#include "base/units.h"
#include "support/environment.h"

TEST(Arithmetic, RoundsHalvesAwayFromZeroAndBearsAnyValue) {
    for (auto [wert, gerundet] :
         {std::pair{2.5, 3}, {-2.5, -3}, {-2.4, -2}, {1e300, INT32_MAX}, {-HUGE_VAL, INT32_MIN}, {std::nan(""), 0}})
        EXPECT_EQ(runde(wert), gerundet) << wert;
    // -15 / 10 is -1.5, and the half goes away from zero to -2, hence -20.
    EXPECT_EQ(round_auf_naechstes_vielfaches(10, -15), -20);
    // A negative value is raised to one whole step, not to a multiple below zero.
    EXPECT_EQ(erhoehe_auf_naechstes_vielfaches(113, -50), 113);
    EXPECT_EQ(erhoehe_auf_naechstes_vielfaches(8, 17), 24);
}

TEST(Arithmetic, ReadsSixByteReals) {
    // The first byte is the exponent, with 0x81 standing for 2^0. The top bit of the last byte is
    // the sign, so 82 … C0 is -(1.5 * 2). Exponent 0 means zero whatever the other bytes hold.
    for (auto [ziffern, wert] :
         {std::pair{"81 00 00 00 00 00", 1.0}, {"82 00 00 00 00 C0", -3.0}, {"00 12 34 56 78 9A", 0.0}}) {
        const Bytes bytes = hex(ziffern);
        ByteLeser leser(bytes);
        EXPECT_EQ(pascal_real_to_c_real(leser), wert);
    }
}

TEST(Geometry, DirectionsAndOffsetsHoldForLongSegments) {
    EXPECT_DOUBLE_EQ(arctan_2(-1, 0), 180);
    // x comes first, unlike in std::atan2, and the angle is given in degrees as 315 rather than
    // -45.
    EXPECT_DOUBLE_EQ(arctan_2(1, -1), 315);
    // The segment is 5,000,000 long, so 5000 across it is (-4000, 3000). Squares such as 9 * 10^12
    // would overflow 32 bits.
    const Verschiebung quer = berechne_orthogonal_verschiebung4(0, 0, 3'000'000, 4'000'000, 5000);
    EXPECT_EQ(std::pair(quer.x, quer.y), std::pair(-4000, 3000));
}

TEST(Units, ShowAtMostTwoDecimals) {
    using enum t_masseinheit;
    // An inch has 10800 internal units, and a point 10800 / 72 = 150.
    EXPECT_EQ(formatiere_masseinheit(10800, cm, ','), "2,54 cm");
    EXPECT_EQ(formatiere_masseinheit(-5400, zoll, '.'), "-0.5 zoll");
    EXPECT_EQ(formatiere_masseinheit(1500, pt, ','), "10 pt");
    EXPECT_EQ(formatiere_masseinheit(0, ze, ','), "0 ze");
    EXPECT_EQ(einheit_nach_intern(21, cm), c_a4_breite_zoll);
}

TEST(Units, OnlyA4PortraitAndFanfoldAreStandardPaper) {
    // 89291 is 21 cm (21 / 2.54 * 10800), 89100 x 129600 is 8.25 x 12 inches. A single unit more
    // is refused, as the last row shows.
    for (auto [breite, hoehe, standard] : {std::tuple{89291, 126283, true},
                                           {89100, 129600, true},
                                           {126283, 89291, false},
                                           {129600, 89100, false},
                                           {89292, 126283, false}})
        EXPECT_EQ(a4_or_endlos(breite, hoehe), standard) << breite << " x " << hoehe;
}

TEST(Colours, SixBitComponentsSpanTheWholeByte) {
    EXPECT_EQ(rgb_aus_6bit(0, 0, 0), 0U);
    // The results fit c * 4 + 3 with 0 kept at 0: 1 gives 7, 32 gives 0x83, 63 gives 0xFF.
    EXPECT_EQ(rgb_aus_6bit(63, 1, 0), 0xFF0700U);
    EXPECT_EQ(rgb_aus_6bit(0, 32, 63), 0x0083FFU);
}

TEST(Numbering, FallsBackToDigits) {
    using enum t_nummernart;
    struct Fall {
        int zahl;
        t_nummernart art;
        const char* text;
    };
    // Letters repeat after z: 28 = 26 + 2 gives BB and 53 = 2 * 26 + 1 gives aaa.
    for (auto [zahl, art, text] : {Fall{1398, roemisch_klein, "mcccxcviii"},
                                   {1399, roemisch_klein, "1399"},
                                   {14, roemisch_gross, "XIV"},
                                   {0, roemisch_gross, "0"},
                                   {26, alpha_klein, "z"},
                                   {28, alpha_gross, "BB"},
                                   {53, alpha_klein, "aaa"},
                                   {701, alpha_klein, "701"}})
        EXPECT_EQ(export_erzeuge_nummernstring(zahl, art), text);
}

TEST(DateTime, StampsNeverRepeatEvenIfTheClockStands) {
    stelle_uhr({2097, 3, 5, 9, 5, 58, 7});
    EXPECT_EQ(liefere_systemzeit(), "0503209709055807");
    // The literal is split because \x02 would otherwise take the digits of 2097 into its hex
    // escape.
    EXPECT_EQ(liefere_datumstring(true), "5.\x02März\x02"
                                         "2097"_t);
    EXPECT_EQ(Liefere_zeitstring(), "09:05");
    EXPECT_EQ(Current_time_sec(), 9 * 3600 + 5 * 60 + 58);
    EXPECT_EQ(Current_time_100(), (9 * 3600 + 5 * 60 + 58) * 100 + 7);
    std::set<std::string> lange;
    std::set<i32> gepackte;
    // The stamp has two digits for hundredths, so 5000 different ones cannot come from a single
    // second.
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(lange.insert(liefere_systemzeit().str()).second);
        ASSERT_TRUE(gepackte.insert(liefere_systemzeit_packed()).second);
    }
    // The span crosses midnight: ten minutes before it and ten after.
    EXPECT_EQ(diff_zeit_in_min(23, 50, 0, 10), 20);
}
