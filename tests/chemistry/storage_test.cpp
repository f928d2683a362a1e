/*
 * Checks the stored form of chemical formulas byte by byte. A formula consists of two blocks, a
 * header and a run of nodes with their payloads. The first test fixes the current layout by
 * writing and reading it; the others only read, first an older version wrapped in a file
 * container, then data with damaged records.
 */
#include "chemistry/storage.h"

#include <gtest/gtest.h>

#include "graphics/model/container.h"
#include "support/environment.h"

namespace {

// Sets three bytes and leaves the other 199 at zero. Version 5 goes with the current layout,
// version 3 with the older one.
Bytes kopf(u8 version, u8 groesse = 12) {
    Bytes bytes(202);
    bytes[124] = 2;
    bytes[125] = groesse;
    bytes[126] = version;
    return bytes;
}

// A node in front of a payload: type, payload pointer, no members, and whether another node follows.
std::string knoten(const char* typ, bool folgt = true) {
    return std::string(typ) + " 01000000 00000000 0" + (folgt ? "1" : "0") + "000000 ";
}

}  // namespace

TEST(ChemistryStorage, EveryObjectHasItsBytes) {
    const t_rasterpunkt ort{{6, 128}, {8}};
    const t_chemiekette objekte{{t_ring{ort, 0x2A, 0x7E, 5}},
                                als_gruppe(t_chemiekette{{t_bindung{ort, 3, t_bindungsart::welle}},
                                                         {t_kreis{ort, 3, t_kreis_ellipse_art::ellipse}}}),
                                {t_kleine_boegen{ort, 13, t_strichenden::am_anfang}},
                                {t_bogen_datum{ort, {{2}, {1}}}},
                                {t_elektronen{ort, {'C', 'l'}, 30, 45}},
                                {t_uebergang{ort, {9}, 0x85}},
                                {t_chemie_3d{ort, 60, 126, 1}},
                                {t_freie_linie{ort, {{1}, {2}}, t_freilinientyp::keil, t_strichenden::beide}},
                                {t_chemie_text{ort, {{'H', 0x80}, {'2', 0x81}}}}};
    // A coordinate takes two bytes, whole steps first: {6, 128} becomes 06 80 and {8} becomes 08
    // 00.
    const std::string xy = "0680 0800 ";
    // The group 0C has no payload but a set member pointer. Its members follow directly, and the
    // zero in the last pointer of node 04 ends their chain, so 05 belongs to the outer chain
    // again. Angles are eight-byte doubles, here 90 and 360.
    const Bytes erwartet =
        hex(knoten("02") + xy + "2A 7E 05" + "0C 00000000 01000000 01000000" + knoten("03") + xy + "03 09 00" +
            knoten("04", false) + xy + "03 01" + knoten("05") + xy + "0D 02" + knoten("06") + xy +
            "0200 0100 0000000000805640 0000000000807640 00 01" + knoten("07") + xy + "43 6C 1E 2D" + knoten("08") +
            xy + "0900 85" + knoten("09") + xy + "3C 7E 01" + knoten("0A") + xy + "0100 0200 01 03 01" +
            knoten("0B", false) + xy + "02 01000000 4880 3281");

    const t_graphikkette kette = speichere_chemie(objekte, 12, {1, 2});
    ASSERT_EQ(kette.size(), 2U);
    EXPECT_EQ(kette[1], erwartet);
    // The header comes from kopf, so reading does not depend on the header just written.
    const t_chemieformel gelesen = lade_chemie({kopf(5), erwartet});
    EXPECT_TRUE(gelesen.unversehrt);
    EXPECT_TRUE(gelesen.objekte == objekte);
    EXPECT_EQ(gelesen.formelgroesse, 12);
}

TEST(ChemistryStorage, AnOldFileGetsItsAnglesAndUmlautsConverted) {
    // In this version an angle takes six bytes instead of eight, and text is in the DOS code page,
    // where 84 is "ä".
    const Bytes objekte = hex(knoten("06") + "0600 0800 0200 0100 870000000034 890000000034 00 01" +
                              knoten("0B", false) + "0100 0100 01 01000000 8480");
    ByteSchreiber datei;
    // The literal is split because the C would otherwise be read as a further hex digit of \x07.
    datei.roh("\x07"
              "CHEM01\x02\x02"_t);
    datei.frei(1);
    // A block is preceded by 24 bytes, with its length at offset 14.
    for (const Bytes& block : {kopf(3), objekte}) {
        datei.frei(14);
        datei.u16(block.size());
        datei.frei(8);
        datei.roh(block);
    }
    const t_chemieformel formel = lade_chemie(entpacke_container(datei.bytes, t_zeichnungsart::chemie).value());
    ASSERT_EQ(formel.objekte.size(), 2U);
    EXPECT_EQ(*formel.objekte.front().als<t_bogen_datum>(), (t_bogen_datum{{{6}, {8}}, {{2}, {1}}, 90, 360}));
    EXPECT_EQ(formel.objekte.back().als<t_chemie_text>()->zeichen.at(0).code, "ä"_c);
}

TEST(ChemistryStorage, DamagedDataKeepsItsValidRecords) {
    const std::string ring = knoten("02") + "0600 0800 00 7E 00";
    // The intact ring in front has to survive each kind of damage: values out of range, a text
    // that announces 9 characters and holds one, an angle that is not a number, an unknown type,
    // and a node that breaks off after its type.
    for (const std::string& schaden :
         {knoten("02", false) + "0600 0800 00 7E 0A", knoten("03", false) + "0600 0800 10 00 00",
          knoten("05", false) + "0600 0800 0E 00", knoten("0B", false) + "0100 0100 09 01000000 4180",
          knoten("06", false) + "0600 0800 0200 0100 000000000000F87F 0000000000807640 00 01", knoten("63", false),
          std::string("02")}) {
        const t_chemieformel formel = lade_chemie({kopf(5), hex(ring + schaden)});
        EXPECT_FALSE(formel.unversehrt) << schaden;
        EXPECT_EQ(formel.objekte.size(), 1U) << schaden;
    }
    // A stored size of zero is not passed on; the formula gets a positive one.
    EXPECT_GT(lade_chemie({kopf(5, 0), hex(ring)}).formelgroesse, 0);
}
