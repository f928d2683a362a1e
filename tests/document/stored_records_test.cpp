/*
 * Checks the binary form of layouts, areas, file tables and the configuration, byte by byte at
 * fixed offsets. Sample records are built by laying hex digits over a zeroed buffer with mit;
 * gelesen and geschrieben send them through the readers and writers, and the result must match the
 * sample again. Single altered bytes then show which values are refused. The configuration tests
 * share g_config and one file on disk, and treat reading followed by writing as a program run.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/guards.h"
#include "document/codecs.h"
#include "document/config.h"
#include "document/multi_file.h"
#include "platform/places.h"
#include "support/environment.h"

namespace {

struct Stelle {
    std::size_t offset;
    const char* ziffern;
};

// Lays the digits over a copy, so a sample can be varied without touching the original. The places
// must lie within the buffer, as overwriting does not lengthen it.
Bytes mit(Bytes bytes, std::initializer_list<Stelle> stellen) {
    for (const auto& [offset, ziffern] : stellen)
        std::ranges::copy(hex(ziffern), bytes.begin() + offset);
    return bytes;
}

// Numbers stand low byte first and names behind a length byte. Signs depend on the field: 20FD at
// 119 is read as 64800, without a sign, but F8F8 at 123 as -1800 and 6AFF at 249 as -150.
const Bytes c_absatzlayout = mit(Bytes(256), {{0, "02 5A 69"},
                                              {21, "07"},
                                              {26, "0100"},
                                              {33, "01"},
                                              {38, "0200 0300"},
                                              {46, "04000000 05000000"},
                                              {62, "FF7F"},
                                              {66, "0A000000 14000000 E2FFFFFF"},
                                              {81, "01 01000000 02000000 03000000 04000000"},
                                              {102, "05000000 06000000"},
                                              {115, "02 04 03 01 20FD 2C01 F8F8 03 01 00 01 09"},
                                              {130, "0100 10270000 03 2E"},
                                              {229, "01 FFFF 78563412 0C00 03 00 0D 00 02 01 00 01 00 0000 6AFF 2C01"},
                                              {255, "02"}});

// A fixed part of 80 bytes, then the texts. The lengths stand from 47 on and the pointers from 57
// on, in the same order; here the second and fourth text are present, with 2 and 3 bytes, which
// makes the 5 at the end.
const Bytes c_bereich = mit(Bytes(80 + 5), {{0, "0200"},
                                            {4, "03"},
                                            {8, "0700 02"},
                                            {13, "01 01 01000000 02000000 03000000 04000000"},
                                            {34, "0900"},
                                            {39, "0300 84030000"},
                                            {49, "0200 0000 0300"},
                                            {61, "01000000 00000000 01000000"},
                                            {74, "01 00 0500 02 01"},
                                            {80, "4B4F 465553"}});

template <class Satz>
Bytes geschrieben(void (*schreibe)(ByteSchreiber&, const Satz&), const Satz& satz) {
    ByteSchreiber schreiber;
    schreibe(schreiber, satz);
    return schreiber.bytes;
}

auto gelesen(auto lies, const Bytes& bytes) {
    ByteLeser leser(bytes);
    return lies(leser);
}

class Configuration : public testing::Test {
protected:
    // Reads the configuration and writes it back, as a start and an end of the program would, and
    // returns the file. Without a file the defaults are written.
    static Bytes nach_programmlauf() {
        lies_konfiguration();
        schreibe_konfiguration();
        return lies_datei(datei()).value();
    }
    static Pfad datei() { return pfad_private() / "MORVEK.CFG"; }

    // Gives the test an empty configuration and puts the former one back afterwards, so tests do
    // not see each other's settings.
    Voruebergehend<t_config> m_konfiguration{g_config, {}};
};

}  // namespace

TEST(StoredRecords, ParagraphLayoutHasEachFieldAtItsOffset) {
    const t_absatz_layout layout = gelesen(lies_absatz_layout, c_absatzlayout);
    EXPECT_EQ(layout.name, "Zi");
    EXPECT_EQ(std::tuple(layout.basiert_auf_number, layout.kettennummer, layout.layoutnummer, layout.link_count),
              std::tuple(1, 2, 3, 5));
    EXPECT_EQ(std::tuple(layout.erstzeileneinzug_zoll, layout.rechter_einzug_zoll, layout.abstand_vor_zoll,
                         layout.zeilenabstand_zoll),
              std::tuple(10, -30, 64800, -1800));
    EXPECT_EQ(layout.graphik, (t_graphik{1, 2, 3, 4}));
    EXPECT_EQ(std::tuple(layout.zellenzahl, layout.spalte, layout.rahmen), std::tuple(4, 3, Rahmen::gitter));
    EXPECT_EQ(layout.tabs[0], (t_tab{10000, t_tab_eintrag::dezimal, '.'}));
    EXPECT_EQ(std::tuple(layout.zeichen.font, layout.zeichen.farbe, layout.zeichen.laufweite_zoll),
              std::tuple(0x12345678, 13, -150));
    // Writing must give back the same 256 bytes, which also covers the fields that are not
    // compared one by one above.
    EXPECT_EQ(geschrieben(schreibe_absatz_layout, layout), c_absatzlayout);
}

TEST(StoredRecords, AnAreaIsFollowedByTheTextsThatArePresent) {
    const t_bereichs_layout bereich = gelesen(lies_bereichs_layout, c_bereich);
    EXPECT_EQ(std::tuple(bereich.startseite, bereich.fusstext_ende, bereich.fussnoten_start, bereich.zaehler_start),
              std::tuple(7, 3, 9, 5));
    EXPECT_EQ(bereich.s_spalten, (t_spalten{3, 900}));
    EXPECT_EQ(bereich.text(t_dokumentenart::kopftext_ungerade), std::nullopt);
    EXPECT_EQ(bereich.text(t_dokumentenart::fusstext_gerade), hex("465553"));
    EXPECT_EQ(geschrieben(schreibe_bereichs_layout, bereich), c_bereich);
    // Any pointer but null means "present"; a length without one means nothing.
    EXPECT_EQ(gelesen(lies_bereichs_layout, mit(c_bereich, {{47, "FF00"}, {61, "00A0B000"}})), bereich);
}

TEST(StoredRecords, ImpossibleValuesAreRefused) {
    // One value is spoilt at a time. Hex 15 is a name of 21 characters, 05 at 117 a fifth column
    // in a row of four cells, 1100 at 130 a list of 17 tabs where 16 are allowed, and the zeros at
    // 232 and 236 are a missing font and size.
    for (const Stelle& stelle : {Stelle{0, "15"},
                                 {66, "FFFFFF7F"},
                                 {116, "22"},
                                 {117, "05"},
                                 {117, "00"},
                                 {125, "07"},
                                 {130, "1100"},
                                 {130, "FFFF"},
                                 {136, "07"},
                                 {232, "00000000"},
                                 {236, "0000"},
                                 {242, "07"},
                                 {255, "05"}})
        EXPECT_THROW(gelesen(lies_absatz_layout, mit(c_absatzlayout, {stelle})), Formatfehler) << stelle.offset;
    // The 0400 at 53 promises four bytes for the last text where three are left, so a length must
    // be checked against the rest of the data before reading.
    for (const Stelle& stelle :
         {Stelle{4, "04"}, {10, "05"}, {39, "0000"}, {39, "0900"}, {41, "FFFFFFFF"}, {53, "0400"}, {78, "04"}})
        EXPECT_THROW(gelesen(lies_bereichs_layout, mit(c_bereich, {stelle})), Formatfehler) << stelle.offset;
}

TEST(StoredRecords, NormalIsCompletedWithUsableValues) {
    // Normal is the end of each chain of bases, so it has to supply a value for every component. A
    // record that holds just its name is filled up, and an odd value at 125, where another layout
    // is refused for 07, is let through here.
    const t_absatz_layout normal = gelesen(lies_absatz_layout, mit(Bytes(256), {{0, "06 4E6F726D616C"}, {125, "63"}}));
    EXPECT_EQ(normal.gueltig, c_alle_komponenten);
    EXPECT_EQ(std::tuple(normal.zeichen.font, normal.zeichen.groesse, normal.ausrichtung),
              std::tuple(c_times, 10, t_formatierung::links));
}

TEST(MultiFile, HoldsItsPiecesBehindTheHeader) {
    // Each piece has its length in four bytes before it, so the empty second piece still takes
    // four zeros.
    const Bytes bytes = hex("12 4D756C74692D46696C652D546162656C6C65 0000  0200 0100  01000000 61  00000000");
    const t_multi_file datei{true, 2, 1, {{'a'}, {}}};
    EXPECT_EQ(kodiere_multi_file(datei), bytes);
    EXPECT_EQ(dekodiere_multi_file(bytes), datei);
    // Cuts the data at each possible place, inside the header, a length or a piece. None may be
    // taken for a shorter but complete table.
    for (std::size_t laenge = 0; laenge < bytes.size(); ++laenge)
        EXPECT_EQ(dekodiere_multi_file(std::span(bytes).first(laenge)), std::nullopt) << laenge;
}

TEST_F(Configuration, DefaultsStandAtTheirOffsets) {
    const Bytes bytes = nach_programmlauf();
    ASSERT_EQ(bytes.size(), 9369u);
    // The expected bytes are the written ones with the listed places laid over them. Only those
    // places are compared; whatever stands between them is left open.
    EXPECT_EQ(bytes, mit(bytes, {{0, "00 2C 0100 0000 00000203 000000 01010101 C800 00000000 0101 FE0000 09 00 0001 "
                                     "48201E00 0002 0000 FCFE00 00"},
                                 {44, "6400 0A00 0101 9B100000 0101 6400 0101"},
                                 {60, "6400 01010101010101010101 00 01"},
                                 {84, "01010101"},
                                 {98, "01010101"},
                                 {112, "0001010101 000000 00000000 01010100 01010001 0F00"},
                                 {663, "86290000 86290000 86290000 86290000 00000000 C3140000"},
                                 {911, "01 0000"},
                                 {919, "4E080000 96000000 4E080000 96000000 0000 01"},
                                 {943, "0100"},
                                 {978, "00 01 0100"},
                                 {1016, "06 4E6F726D616C"},
                                 {1078, "FF7F"},
                                 {1272, "03 4D4647 17 4D6974"},
                                 {1632, "03 2E4D32 10 24"},
                                 {4232, "01 00"},
                                 {4489, "0A 00 01000100 01010001 0000 0000 0000"}}));
    EXPECT_EQ(g_config.dateimaske(t_dateipfad_typ::chemie), g_config.pfad_texte / "*.CHM");
}

TEST_F(Configuration, ChangesAndUnknownBytesSurviveARun) {
    // The bytes at 75 and 118 stand for content the program does not know and must write back
    // unchanged. The recent files need two changes that belong together: the count at 4503 and the
    // path, with its length byte, at 6297.
    ASSERT_TRUE(schreibe_datei(
        datei(), mit(nach_programmlauf(), {{1, "2E"}, {75, "AB"}, {118, "CD"}, {4503, "0100"}, {6297, "02 2F61"}})));
    const Bytes vorher = lies_datei(datei()).value();
    EXPECT_EQ(nach_programmlauf(), vorher);
    EXPECT_EQ(g_config.desktop.dezimaltrenner, '.');
    EXPECT_EQ(g_config.pick_liste, std::vector{Pfad("/a")});
}

TEST_F(Configuration, APathThatDoesNotFitIsDroppedAndNeverCut) {
    lies_konfiguration();
    // The first path has 256 characters, one more than a length byte can state. Cut off, it would
    // name a different file, so it is left out and the next one moves up.
    g_config.pick_liste = {Pfad("/" + std::string(255, 'x')), Pfad("/b")};
    schreibe_konfiguration();
    lies_konfiguration();
    EXPECT_EQ(g_config.pick_liste, std::vector{Pfad("/b")});
}

TEST_F(Configuration, ADamagedFileGivesTheDefaults) {
    const Bytes standard = nach_programmlauf();
    // Zeros of the right size, then one byte too few and one too many: neither the size nor the
    // content alone makes a file acceptable.
    std::vector<Bytes> dateien{Bytes(9369), Bytes(9368), Bytes(9370)};
    for (const Stelle& stelle : {Stelle{1, "3B"},
                                 {8, "00"},
                                 {50, "00000000"},
                                 {60, "0000"},
                                 {943, "0000"},
                                 {1016, "05"},
                                 {1272, "04"},
                                 {1277, "1B"},
                                 {4501, "0800"},
                                 {4503, "0900"}})
        dateien.push_back(mit(standard, {{132, "0100"}, stelle}));
    for (const Bytes& bytes : dateien) {
        // Needed in each round, since the run before has replaced the file with the defaults.
        ASSERT_TRUE(schreibe_datei(datei(), bytes));
        EXPECT_EQ(nach_programmlauf(), standard);
    }
}
