#include "base/files.h"
#include "customer_folder.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

using CustomerDatabase = Kundenordner;

// A record of zeros with length-prefixed texts at the given offsets.
std::string satz(std::size_t groesse, std::initializer_list<std::pair<std::size_t, std::string_view>> texte) {
    std::string bytes(groesse, '\0');
    for (const auto& [offset, text] : texte) {
        bytes[offset] = static_cast<char>(text.size());
        bytes.replace(offset + 1, text.size(), text);
    }
    return bytes;
}

std::string mit_byte(std::string bytes, std::size_t offset, char wert) {
    bytes[offset] = wert;
    return bytes;
}

TEST_F(CustomerDatabase, HasTheDocumentedBytes) {
    const t_kundenstamm kunde{"7",  "A",  "Eva",  "Was? *", "Z",  "Weg 1", "Ulm",
                              "12", "34", "Frau", "a2",     "s1", "s2",    "s3"};
    Kundendatenbank(ordner).serv_trage_neuen_kunden_in_k_db_ein(kunde);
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
    EXPECT_EQ(dateiinhalt(ordner / "KND_NR.IDX"), satz(19, {{2, "7"}}));
    EXPECT_EQ(dateiinhalt(ordner / "KND_GR.IDX"), satz(11, {{2, "A"}}));
    EXPECT_EQ(dateiinhalt(ordner / "KND_FA.IDX"), satz(95, {{2, "Eva"}, {33, "Was "}, {64, "Z"}}));
    EXPECT_EQ(dateiinhalt(ordner / "KND_PLZ.IDX"), satz(33, {{2, "Ulm"}}));
}

TEST_F(CustomerDatabase, OrdersByPreparedKeysWithTheNewestFirst) {
    trage_ein({"Meier", "M\x81ller", "Abel", "MEI-ER", "MLLER"});
    EXPECT_THAT(namen(), ElementsAre("Abel/3", "MEI-ER/4", "Meier/1", "MLLER/5", "M\x81ller/2"));
    EXPECT_THAT(namen("me?er"), ElementsAre("MEI-ER/4", "Meier/1"));

    const std::string einzeln = dateiinhalt(ordner / "KND_FA.IDX");
    EXPECT_TRUE(serv_reindiziere_k_db(ordner));
    EXPECT_EQ(dateiinhalt(ordner / "KND_FA.IDX"), einzeln);
}

TEST_F(CustomerDatabase, TheSearchKeepsItsPlaceThroughChanges) {
    trage_ein({"B", "D", "F", "H"});
    Kundendatenbank datenbank(ordner);
    EXPECT_EQ(datenbank.serv_suche_vorhergehenden_datensatz_in_k_db()->daten.name, "H");
    datenbank.serv_loesche_kunden_aus_k_db(datenbank.serv_suche_ersten_datensatz_in_k_db()->satz);
    t_kunde kunde = *datenbank.serv_suche_naechsten_datensatz_in_k_db();
    EXPECT_EQ(kunde.daten.name, "D");

    kunde.daten.name = "Z";
    datenbank.serv_aendere_kundeneintrag_in_k_db(kunde);
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "F");
    EXPECT_EQ(datenbank.serv_trage_neuen_kunden_in_k_db_ein(t_kundenstamm{}), 0);  // in the deleted one's place
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "H");
    EXPECT_EQ(datenbank.serv_suche_naechsten_datensatz_in_k_db()->daten.name, "Z");
    EXPECT_FALSE(datenbank.serv_suche_naechsten_datensatz_in_k_db());
    EXPECT_EQ(datenbank.serv_suche_vorhergehenden_datensatz_in_k_db()->daten.name, "Z");
}

TEST_F(CustomerDatabase, NumbersWithOneKeyStayDifferentCustomers) {
    std::vector<t_kundenstamm> zwei(2);
    zwei[0].nummer = "1:23";
    zwei[1].nummer = "12:3";
    Kundendatenbank(ordner).trage_kunden_ein(zwei);

    Kundendatenbank datenbank(ordner);
    t_kunde kunde = *datenbank.serv_suche_letzten_datensatz_in_k_db();
    kunde.daten.name = "Neu";
    datenbank.serv_aendere_kundeneintrag_in_k_db(kunde);
    EXPECT_THAT(namen(), ElementsAre("/12:3", "Neu/1:23"));
    EXPECT_EQ(datenbank.serv_liefere_neuen_kundendatensatz().nummer, "13");
}

TEST_F(CustomerDatabase, RefusesMoreRecordsThanAnIndexCanAddress) {
    trage_ein({"A"});
    EXPECT_FALSE(Kundendatenbank(ordner).trage_kunden_ein(std::vector<t_kundenstamm>(c_hoechstzahl_kunden)));
    EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Das Speichermedium ist voll.")));
    EXPECT_EQ(dateigroesse(ordner / "KUNDEN.DAT"), 460);
}

TEST_F(CustomerDatabase, DamageIsNoticedAndMendedOnRequest) {
    trage_ein({"A", "B"});
    Kundendatenbank(ordner).serv_loesche_kunden_aus_k_db(0);
    EXPECT_TRUE(Serv_init_k_db(ordner));

    const std::pair<const char*, int> faelle[] = {
        {"KUNDEN.DAT", 4}, {"KND_NR.IDX", 5}, {"KND_PLZ.IDX", 7}, {"KND_FA.IDX", 10}, {"KND_GR.IDX", 17}};
    for (const auto& [name, code] : faelle) {
        testdatei(name, dateiinhalt(ordner / name) + 'x');
        const std::string daten = dateiinhalt(ordner / "KUNDEN.DAT");
        EXPECT_FALSE(Serv_init_k_db(ordner));
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre("Fehler in einer Indexdatei 1062:" + str1(code) + "\nSoll neu indiziert werden?"));

        testboxen().antworten = {t_fehlerantwort::ja};
        EXPECT_TRUE(Serv_init_k_db(ordner) && Serv_init_k_db(ordner));
        EXPECT_EQ(testboxen().hole().size(), 1U);
        EXPECT_THAT(namen(), ElementsAre("A/1", "B/2"));
        EXPECT_EQ(dateiinhalt(ordner / "KUNDEN.BAK"), daten);
    }
}

TEST_F(CustomerDatabase, BadBytesInsideTheFilesAreHarmless) {
    trage_ein({"A"});
    testdatei("KUNDEN.DAT", mit_byte(dateiinhalt(ordner / "KUNDEN.DAT"), 120, 200));
    EXPECT_EQ(kunden().at(0).strasse.size(), 30U);
    testdatei("KND_FA.IDX", mit_byte(dateiinhalt(ordner / "KND_FA.IDX"), 0, 9));
    EXPECT_FALSE(Serv_init_k_db(ordner));
}

TEST_F(CustomerDatabase, ConvertsTheOldLayoutOf460Bytes) {
    const std::string alt =
        satz(460, {{0, "5"}, {48, "Alt"}, {110, "Weg"}, {141, "1"}, {193, "0711"}, {399, "s2"}, {450, "G"}});
    testdatei("KUNDEN.DAT", alt + mit_byte(alt, 459, 1));
    testdatei("KND_TEL.IDX", "");
    EXPECT_FALSE(Konvertiere_datenbasis(ordner));

    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_TRUE(Konvertiere_datenbasis(ordner) && Konvertiere_datenbasis(ordner) && Serv_init_k_db(ordner));
    EXPECT_THAT(kunden(), ElementsAre(t_kundenstamm{"5", "G", "", "Alt", "", "Weg 1", "", "0711", "", "", "", "", "s2",
                                                    "", true}));
    EXPECT_FALSE(datei_existiert(ordner / "KND_TEL.IDX"));
}

TEST_F(CustomerDatabase, TellsTheOldLayoutsApartWhenBothSizesFit) {
    const std::string alt =
        mit_byte(satz(510, {{0, "5"}, {57, "Altmann und Soehne"}, {192, "0711"}, {223, "12345"}}), 497, 1);
    std::string datei;
    for (int i = 0; i < 46; ++i)
        datei += alt;
    testdatei("KUNDEN.DAT", datei);
    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_TRUE(Konvertiere_datenbasis(ordner));
    ASSERT_EQ(kunden().size(), 46U);
    EXPECT_EQ(kunden().back().telefon, "0711 12345");
}

}  // namespace
