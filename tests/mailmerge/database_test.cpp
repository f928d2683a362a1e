/*
 * Checks the customer database down to the bytes of its five files: KUNDEN.DAT with records of 460
 * bytes, and four indexes that list the records in use. Many tests enter customers, put a damaged
 * or older file in place with testdatei() and look at what the next opening makes of it.
 * Konvertiere_datenbasis() turns older layouts into the present one, and Serv_init_k_db() then
 * compares the data with the indexes. Where one of them asks, it goes on only after a yes put into
 * testboxen().antworten beforehand, and returns false otherwise.
 */
#include "base/files.h"
#include "customer_folder.h"
#include "support/other_users.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <map>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using CustomerDatabase = Kundenordner;

// A record of zeros with length-prefixed texts at the given offsets.
std::string satz(std::size_t groesse, std::initializer_list<std::pair<std::size_t, std::string_view>> texte) {
    std::string bytes(groesse, '\0');
    for (const auto& [offset, text] : texte) {
        // The offset is that of the length byte and the text starts one further: {1, "7"} puts 1
        // into byte 1 and the character 7 into byte 2. The replacement is as long as what it
        // replaces, so the record keeps its size.
        bytes[offset] = static_cast<char>(text.size());
        bytes.replace(offset + 1, text.size(), text);
    }
    return bytes;
}

// Works on a copy, so the caller's bytes stay intact and calls can be nested to change several
// places.
std::string mit_byte(std::string bytes, std::size_t offset, char wert) {
    bytes[offset] = wert;
    return bytes;
}

TEST_F(CustomerDatabase, HasTheDocumentedBytes) {
    const t_kundenstamm kunde{"7",  "A",  "Eva",  "Was? *", "Z",  "Weg 1", "Ulm",
                              "12", "34", "Frau", "a2",     "s1", "s2",    "s3"};
    Kundendatenbank(ordner).serv_trage_neuen_kunden_in_k_db_ein(kunde);
    // The offsets follow from the field lengths plus one length byte each: 1 + 17 = 18 for a
    // number of up to 16 characters, 18 + 9 = 27 for a group of up to 8, then steps of 31 for 30
    // characters. The last text starts at 408 and takes 51 bytes, which leaves byte 459 to mark
    // the record as in use.
    const std::string felder = satz(460, {{1, "7"},
                                          {18, "A"},
                                          {27, "Eva"},
                                          {58, "Was? *"},
                                          {89, "Z"},
                                          {120, "Weg 1"},
                                          {151, "Ulm"},
                                          {182, "12"},
                                          {213, "34"},
                                          {244, "Frau"},
                                          {255, "a2"},
                                          {306, "s1"},
                                          {357, "s2"},
                                          {408, "s3"}});
    EXPECT_EQ(dateiinhalt(ordner / "KUNDEN.DAT"), mit_byte(mit_byte(felder, 0, 100), 459, 1));
    // An index entry is a record number of two bytes, here 0, followed by its keys with length
    // bytes: 2 + 17 = 19 here, 2 + 9 = 11 for the group, 2 + 3 * 31 = 95 for the three names and 2
    // + 31 = 33 for the place.
    EXPECT_EQ(dateiinhalt(ordner / "KND_NR.IDX"), satz(19, {{2, "7"}}));
    EXPECT_EQ(dateiinhalt(ordner / "KND_GR.IDX"), satz(11, {{2, "A"}}));
    // The key of "Was? *" is "Was ": the search's wildcards are left out of keys, while the record
    // itself keeps them.
    EXPECT_EQ(dateiinhalt(ordner / "KND_FA.IDX"), satz(95, {{2, "Eva"}, {33, "Was "}, {64, "Z"}}));
    EXPECT_EQ(dateiinhalt(ordner / "KND_PLZ.IDX"), satz(33, {{2, "Ulm"}}));
}

TEST_F(CustomerDatabase, OrdersByPreparedKeysWithTheNewestFirst) {
    trage_ein({"Meier", "M\x81ller", "Abel", "MEI-ER", "MLLER"});
    // MEI-ER and Meier have the same key, since neither case nor the hyphen counts, and so the
    // later number 4 stands before 1.
    EXPECT_THAT(namen(), ElementsAre("Abel/3", "MEI-ER/4", "Meier/1", "MLLER/5", "M\x81ller/2"));
    EXPECT_THAT(namen("me?er"), ElementsAre("MEI-ER/4", "Meier/1"));

    // Indexing anew must reproduce the file byte for byte, including the order among equal keys,
    // which entering the customers one by one has produced.
    const std::string einzeln = dateiinhalt(ordner / "KND_FA.IDX");
    EXPECT_TRUE(serv_reindiziere_k_db(ordner));
    EXPECT_EQ(dateiinhalt(ordner / "KND_FA.IDX"), einzeln);
}

TEST_F(CustomerDatabase, TheSearchKeepsItsPlaceThroughChanges) {
    trage_ein({"B", "D", "F", "H"});
    Kundendatenbank datenbank(ordner);
    // With no place found yet, searching backwards starts at the end.
    EXPECT_EQ(datenbank.serv_suche_vorhergehenden_datensatz_in_k_db()->daten.name, "H");
    // Deletes B, the record the search stands on; the next one must then be D, neither skipped nor
    // lost.
    datenbank.serv_loesche_kunden_aus_k_db(datenbank.serv_suche_ersten_datensatz_in_k_db()->satz);
    t_kunde kunde = *datenbank.serv_suche_naechsten_datensatz_in_k_db();
    EXPECT_EQ(kunde.daten.name, "D");

    // The new name moves the current record to the end of the index. The search goes on from the
    // old place, so F comes next, and the same customer turns up once more later as Z.
    kunde.daten.name = "Z";
    datenbank.serv_aendere_kundeneintrag_in_k_db(kunde);
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "F");
    // The empty name sorts before everything else and shifts the entries behind it, yet the search
    // must still go on to H.
    EXPECT_EQ(datenbank.serv_trage_neuen_kunden_in_k_db_ein(t_kundenstamm{}), 0);  // in the deleted one's place
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "H");
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "Z");
    EXPECT_FALSE(datenbank.serv_suche_naechsten_datensatz_in_k_db());
    EXPECT_EQ(datenbank.serv_suche_vorhergehenden_datensatz_in_k_db()->daten.name, "Z");
}

TEST_F(CustomerDatabase, NumbersWithOneKeyStayDifferentCustomers) {
    // Both numbers lead to the same key once the colon is left out, so the key alone cannot tell
    // which customer is meant.
    std::vector<t_kundenstamm> zwei(2);
    zwei[0].nummer = "1:23";
    zwei[1].nummer = "12:3";
    Kundendatenbank(ordner).trage_kunden_ein(zwei);

    Kundendatenbank datenbank(ordner);
    // Neither customer has a name, and the newer stands first among equal keys, so the last one is
    // 1:23. The change has to reach this record and not the one with the same number key.
    t_kunde kunde = *datenbank.serv_suche_letzten_datensatz_in_k_db();
    kunde.daten.name = "Neu";
    datenbank.serv_aendere_kundeneintrag_in_k_db(kunde);
    EXPECT_THAT(namen(), ElementsAre("/12:3", "Neu/1:23"));
    // Only the digits before the colon count for the next number: 12 is the greatest, so 13
    // follows. Reading 123 would give 124.
    EXPECT_EQ(datenbank.serv_liefere_neuen_kundendatensatz().nummer, "13");
}

TEST_F(CustomerDatabase, RefusesMoreRecordsThanAnIndexCanAddress) {
    trage_ein({"A"});
    // Together with A this is one customer more than the limit. The batch is refused as a whole,
    // as the file size of one record shows below.
    EXPECT_FALSE(Kundendatenbank(ordner).trage_kunden_ein(std::vector<t_kundenstamm>(c_hoechstzahl_kunden)));
    EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Das Speichermedium ist voll.")));
    EXPECT_EQ(dateigroesse(ordner / "KUNDEN.DAT"), 460);
}

TEST_F(CustomerDatabase, DamageIsNoticedAndMendedOnRequest) {
    trage_ein({"A", "B"});
    Kundendatenbank(ordner).serv_loesche_kunden_aus_k_db(0);
    EXPECT_TRUE(Serv_init_k_db(ordner));

    // One byte too many means that the size is no longer a whole number of records or entries.
    // Each file has its own code in the question.
    const std::pair<const char*, int> faelle[] = {
        {"KUNDEN.DAT", 4}, {"KND_NR.IDX", 5}, {"KND_PLZ.IDX", 7}, {"KND_FA.IDX", 10}, {"KND_GR.IDX", 17}};
    for (const auto& [name, code] : faelle) {
        testdatei(name, dateiinhalt(ordner / name) + 'x');
        // Read after the damage, because KUNDEN.BAK must hold the data file as it was just before
        // the mending, with the extra byte if it had one.
        const std::string daten = dateiinhalt(ordner / "KUNDEN.DAT");
        EXPECT_FALSE(Serv_init_k_db(ordner));
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre("Fehler in einer Indexdatei 1062:" + str1(code) + "\nSoll neu indiziert werden?"));

        testboxen().antworten = {t_fehlerantwort::ja};
        // Only one yes is waiting. The second opening must find nothing left to ask, which the
        // single message confirms.
        EXPECT_TRUE(Serv_init_k_db(ordner) && Serv_init_k_db(ordner));
        EXPECT_EQ(testboxen().hole().size(), 1U);
        EXPECT_THAT(namen(), ElementsAre("A/1", "B/2"));
        EXPECT_EQ(dateiinhalt(ordner / "KUNDEN.BAK"), daten);
    }
}

// What a program stopped between its writes, or a damaged byte, can leave; each with the code of the question.
TEST_F(CustomerDatabase, EveryDifferenceBetweenTheDataAndItsIndexesIsNoticed) {
    trage_ein({"Abel", "Berg", "Kurz"});
    const std::string namen[] = {"KUNDEN.DAT", "KND_NR.IDX", "KND_GR.IDX", "KND_FA.IDX", "KND_PLZ.IDX"};
    std::map<std::string, std::string> heil;
    for (const std::string& name : namen)
        heil[name] = dateiinhalt(ordner / name);
    const std::string daten = heil["KUNDEN.DAT"];
    // The whole field of 31 bytes, length byte included, so that replacing it leaves no rest of an
    // old place behind.
    const std::string neuer_ort = satz(460, {{151, "Ulm"}}).substr(151, 31);

    // Offsets in the cases count from the start of the file. 460 + 151 is the place in the second
    // record, and substr(920) is the third record, appended as a fourth that no index lists. Byte
    // 19 of KND_NR.IDX begins the second entry; setting it to 0 names the first record again. A
    // length of 9 is one more than a group can have. In KND_FA.IDX, 95 + 33 + 1 is the first
    // letter of the name in the second entry.
    const struct {
        const char* fall;
        const char* datei;
        std::string inhalt;
        int code;
    } faelle[] = {
        {"a place changed in the data only", "KUNDEN.DAT", std::string(daten).replace(460 + 151, 31, neuer_ort), 7},
        {"a live record without entries", "KUNDEN.DAT", daten + daten.substr(920), 17},
        {"a listed record marked free", "KUNDEN.DAT", mit_byte(daten, 459, 0), 17},
        {"a name longer than its field", "KUNDEN.DAT", mit_byte(daten, 58, '\xff'), 4},
        {"an in-use byte that is neither", "KUNDEN.DAT", mit_byte(daten, 459, 2), 4},
        {"a record listed twice", "KND_NR.IDX", mit_byte(heil["KND_NR.IDX"], 19, 0), 5},
        {"a key longer than its field", "KND_GR.IDX", mit_byte(heil["KND_GR.IDX"], 2, 9), 17},
        {"an entry of another record's key", "KND_FA.IDX", mit_byte(heil["KND_FA.IDX"], 95 + 33 + 1, 'X'), 10},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // All five files are written again, since the mending in the case before has changed more
        // than the damaged one.
        for (const std::string& name : namen)
            testdatei(name, name == fall.datei ? fall.inhalt : heil[name]);
        // None of these files may pass for an older layout: the conversion has to let them through
        // without a question of its own.
        EXPECT_TRUE(Konvertiere_datenbasis(ordner));
        EXPECT_FALSE(Serv_init_k_db(ordner));
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre("Fehler in einer Indexdatei 1062:" + str1(fall.code) + "\nSoll neu indiziert werden?"));
        testboxen().antworten = {t_fehlerantwort::ja};
        EXPECT_TRUE(Serv_init_k_db(ordner) && Serv_init_k_db(ordner));
        EXPECT_EQ(testboxen().hole().size(), 1U);
    }
}

TEST_F(CustomerDatabase, AnImportStoppedAtAnyCustomerKeepsThoseBeforeIt) {
    const char* const dateien[] = {"KUNDEN.DAT", "KND_NR.IDX", "KND_GR.IDX", "KND_FA.IDX", "KND_PLZ.IDX"};
    trage_ein({"Alt"});
    std::map<std::string, std::string> vorher;
    for (const char* name : dateien)
        vorher[name] = dateiinhalt(ordner / name);
    // Stops before the first, the second and the last of the four customers.
    for (const std::size_t halt : {0U, 1U, 3U}) {
        SCOPED_TRACE(halt);
        for (const char* name : dateien)
            testdatei(name, vorher[name]);
        const Pfad abbruch = ordner / ("halt" + str1(halt));
        erzeuge_pfad(abbruch);
        Kundendatenbank datenbank(ordner);
        // The function is called for each customer in turn, so at the call for i those before it
        // must already be in the data file. Copying the files at that moment catches the state
        // between two customers while the import itself runs on to its end.
        datenbank.trage_kunden_ein(4, [&](std::size_t i) {
            if (i == halt) {  // what a kill leaves at this moment
                for (const char* name : dateien)
                    EXPECT_TRUE(datei_kopieren(ordner / name, abbruch / name));
            }
            t_kundenstamm kunde = datenbank.serv_liefere_neuen_kundendatensatz();
            kunde.name = "Neu" + str1(i);
            return kunde;
        });
        testboxen().antworten = {t_fehlerantwort::ja};
        EXPECT_TRUE(Serv_init_k_db(abbruch));
        // Stopped before the first customer, the files are still as they were and nothing is
        // asked. Later the indexes do not match the data, and one question leads to indexing anew.
        EXPECT_EQ(testboxen().hole().size(), halt == 0 ? 0U : 1U);
        Kundendatenbank gerettet(abbruch);
        std::vector<std::string> gefunden;
        for (auto kunde = gerettet.serv_suche_ersten_datensatz_in_k_db(); kunde;
             kunde = gerettet.serv_suche_naechsten_datensatz_in_k_db())
            gefunden.push_back(kunde->daten.name.str());
        // The search follows the names, so Alt comes first and then Neu0, Neu1 and so on up to the
        // customer before the stop.
        std::vector<std::string> erwartet = {"Alt"};
        for (std::size_t i = 0; i < halt; ++i)
            erwartet.push_back("Neu" + str1(i));
        EXPECT_EQ(gefunden, erwartet);
    }
}

// An index that this user may not read is no empty index: entering customers then would write the index anew with
// them alone, and every customer before them could no longer be found. Root reads every file, so the entering runs as
// an ordinary user in a process of its own.
TEST_F(CustomerDatabase, AnIndexThatMayNotBeReadIsNotWrittenOver) {
    namespace fs = std::filesystem;
    trage_ein({"Alt", "Bleibt"});
    for (fs::path stufe = ordner.utf8(); stufe.string().size() > 5; stufe = stufe.parent_path())
        fs::permissions(stufe, fs::perms(0755));
    // Folder and data file are opened to everybody, so that the index without read permission is
    // the one obstacle left.
    fs::permissions(ordner.utf8(), fs::perms(0777));
    fs::permissions(kundendatei(ordner).utf8(), fs::perms(0666));
    const auto trage_neu_ein = [this] {
        Kundendatenbank datenbank(ordner);
        t_kundenstamm kunde = datenbank.serv_liefere_neuen_kundendatensatz();
        kunde.name = "Neu";
        EXPECT_FALSE(datenbank.trage_kunden_ein({&kunde, 1}));
    };
    if (geteuid() != 0) {
        fs::permissions((ordner / "KND_NR.IDX").utf8(), fs::perms(0));
        trage_neu_ein();
    } else {
        // Run by root, the file belongs to root, and 0600 shuts out the ordinary user.
        fs::permissions((ordner / "KND_NR.IDX").utf8(), fs::perms(0600));
        pruefe_als_niemand(trage_neu_ein);
        // Ends the test here if the checks in the other process have failed.
        ASSERT_FALSE(testing::Test::HasFailure());
    }
    // Readable again, so that the search below can show what the index still holds.
    fs::permissions((ordner / "KND_NR.IDX").utf8(), fs::perms(0644));
    Kundendatenbank datenbank(ordner);
    // Goes by the number index, the one that was unreadable; a search by name would not use it.
    datenbank.serv_definiere_suchkriterium_in_k_db("*", t_suchvektor_kunde::nummer);
    std::vector<std::string> gefunden;
    while (const std::optional<t_kunde> kunde = datenbank.serv_suche_naechsten_datensatz_in_k_db())
        gefunden.push_back(kunde->daten.name.str());
    EXPECT_THAT(gefunden, ElementsAre("Alt", "Bleibt"));
}

TEST_F(CustomerDatabase, BadBytesInsideTheFilesAreHarmless) {
    trage_ein({"A"});
    // Byte 120 is the length of the street. 200 is more than the field can hold, and reading must
    // stop at its 30 characters.
    testdatei("KUNDEN.DAT", mit_byte(dateiinhalt(ordner / "KUNDEN.DAT"), 120, 200));
    EXPECT_EQ(kunden().at(0).strasse.size(), 30U);
    // The first byte belongs to the record number, so the entry now points to record 9 of a file
    // with one record.
    testdatei("KND_FA.IDX", mit_byte(dateiinhalt(ordner / "KND_FA.IDX"), 0, 9));
    EXPECT_FALSE(Serv_init_k_db(ordner));
}

TEST_F(CustomerDatabase, ConvertsTheOldLayoutOf460Bytes) {
    // Street and house number are two fields here, at 110 and 141, and become "Weg 1" below. The
    // group stands near the end instead of near the start.
    const std::string alt =
        satz(460, {{0, "5"}, {48, "Alt"}, {110, "Weg"}, {141, "1"}, {193, "0711"}, {399, "s2"}, {450, "G"}});
    // The first copy has 0 in byte 459 and counts as free, so only the second comes out of the
    // conversion.
    testdatei("KUNDEN.DAT", alt + mit_byte(alt, 459, 1));
    testdatei("KND_TEL.IDX", "");
    EXPECT_FALSE(Konvertiere_datenbasis(ordner));

    testboxen().antworten = {t_fehlerantwort::ja};
    // A single yes is enough for both conversions: the second finds the present layout and has
    // nothing to ask.
    EXPECT_TRUE(Konvertiere_datenbasis(ordner) && Konvertiere_datenbasis(ordner) && Serv_init_k_db(ordner));
    EXPECT_THAT(kunden(), ElementsAre(t_kundenstamm{"5", "G", "", "Alt", "", "Weg 1", "", "0711", "", "", "", "", "s2",
                                                    "", true}));
    // The conversion also removes an index that the present layout does not have.
    EXPECT_FALSE(datei_existiert(ordner / "KND_TEL.IDX"));
}

// Only a file that fits an old layout throughout is converted; anything else is a damaged database of this version.
TEST_F(CustomerDatabase, DamageIsNotTakenForAnOldLayout) {
    trage_ein({"Abel", "Berg"});
    const std::string daten = dateiinhalt(ordner / "KUNDEN.DAT");
    const std::string alt = mit_byte(satz(460, {{0, "5"}, {48, "Alt"}}), 459, 1);
    // The first is a present file whose byte 0 could be the length of an old number. The second is
    // in the old layout except for one impossible length at 460 + 48 in its second record, and
    // that keeps the whole file from being converted.
    for (const std::string& kaputt : {mit_byte(daten, 0, 5), mit_byte(alt + alt, 460 + 48, 31)}) {
        testdatei("KUNDEN.DAT", kaputt);
        EXPECT_TRUE(Konvertiere_datenbasis(ordner));
        EXPECT_FALSE(Serv_init_k_db(ordner));
        EXPECT_THAT(testboxen().hole(), ElementsAre("Fehler in einer Indexdatei 1062:4\nSoll neu indiziert werden?"));
        // Without a yes the damaged file must stay exactly as it was.
        EXPECT_EQ(dateiinhalt(ordner / "KUNDEN.DAT"), kaputt);
    }
}

TEST_F(CustomerDatabase, TellsTheOldLayoutsApartWhenBothSizesFit) {
    const std::string alt =
        mit_byte(satz(510, {{0, "5"}, {57, "Altmann und Soehne"}, {192, "0711"}, {223, "12345"}}), 497, 1);
    std::string datei;
    // 46 records of 510 bytes are 23460 bytes, which is also 51 records of 460. The size fits both
    // old layouts, so the contents have to decide.
    for (int i = 0; i < 46; ++i)
        datei += alt;
    testdatei("KUNDEN.DAT", datei);
    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_TRUE(Konvertiere_datenbasis(ordner));
    ASSERT_EQ(kunden().size(), 46U);
    // The two parts of the telephone number, at 192 and 223, are joined with a space.
    EXPECT_EQ(kunden().back().telefon, "0711 12345");
}

}  // namespace
