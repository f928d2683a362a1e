/*
 * Tests the reader of dBase II and III tables, and the browser dialog built on it, with files made
 * byte by byte and one written by Python. Reader tests go from raw bytes or a path through
 * DbfDatei to DbaseTabelle and compare names, counts and values. Browser tests prepare the file
 * choice and the operators of the dialogs before they open the browser, because the answers must
 * be waiting when a button asks for them. Message boxes gather in testboxen(), and hole() takes
 * them out, so a check sees what came since the last one.
 */
#include "base/bytes.h"
#include "base/locks.h"
#include "mailmerge/dbase/table.h"
#include "mailmerge/mailmerge.h"
#include "mailmerge/serial_letters.h"
#include "platform/places.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using Werte = std::vector<std::string>;

namespace {

// Written by an independent library; the second record is deleted.
Pfad kundenliste() {
    // A record takes 1 + 20 + 8 + 6 + 10 = 45 bytes and the header 32 + 4 * 32 + 1 = 161; tests
    // below cut and patch the file at offsets that rest on this layout.
    testdatei("schreibe.py", R"(
import datetime, dbf
t = dbf.Table('kunden.dbf', 'NAME C(20); SEIT D; UMSATZ N(6,1); NOTIZ M', codepage='cp850')
t.open(dbf.READ_WRITE)
t.append(('MÜLLER, Einkauf', datetime.date(1996, 12, 31), 12.5, 'x'))
t.append(('Weg', None, 0, ''))
t.append(('Meier', None, 3, ''))
dbf.delete(t[1])
t.close()
)");
    ausgabe_von("/usr/bin/python3 schreibe.py");
    return testordner() / "kunden.dbf";
}

// The file choice and the operator are named locals so that they last until Oeffne_dbase()
// returns; OK is pressed after the steps to close the browser.
void bediene_browser(const Pfad& datei, const std::function<void(Dialog&)>& schritte) {
    const Testdokument dokument;
    const auto wahl = waehle_datei(zu_qt(datei));
    const Dialogbediener bediener([&](Dialog& dialog) {
        schritte(dialog);
        dialog.druecke("OK");
    });
    Oeffne_dbase();
}

// The caller must keep the returned operator in a variable while it presses the button that opens
// the search. The lambda copies its values, since it runs after this function has returned.
Dialogbediener suche_nach(const QString& text, bool rueckwaerts = false) {
    return Dialogbediener([=](Dialog& dialog) {
        dialog.tippe("Zu suchender Text", text);
        if (rueckwaerts)
            dialog.druecke("Rückwärts");
        dialog.druecke("OK");
    });
}

TEST(DbaseReader, ReadsVersionTwo) {
    // Version 2, one record, record length 4, then one descriptor of 16 bytes: the name in 11,
    // type C, width 3. The fixed header ends at 8 + 32 * 16 + 1 = 521, where the record starts
    // with its blank deletion mark.
    Bytes datei = hex("02 0100 000000 0400  4f5254 0000000000000000 43 03 000000  0d");
    datei.resize(521);
    const std::string inhalt = als_text(datei) + " Ulm";
    const Pfad pfad = testdatei("alt.dbf", inhalt);
    DbaseTabelle tabelle(*DbfDatei::oeffne_dbf(pfad), pfad);
    EXPECT_THAT(tabelle.alle_felder(), ElementsAre("ORT"));
    EXPECT_THAT(tabelle.werte(1), ElementsAre("Ulm"));
}

// A dBase II file of fields "F1", "F2", ... of width 0, without records, whose list runs on beyond its header.
std::string dbase_ii_mit_feldern(std::size_t felder) {
    // The length 8 is given because the literal holds zero bytes, at which a plain C string would
    // end. The record length is 1, the deletion mark alone, which agrees with fields of width 0.
    std::string datei = std::string("\2\0\0\0\0\0\1\0", 8);
    for (std::size_t i = 1; i <= felder; ++i) {
        const std::string name = "F" + std::to_string(i);
        datei += name + std::string(11 - name.size(), '\0') + "C" + std::string(4, '\0');
    }
    return datei + "\r" + std::string(c_dbf_kopfgroesse, ' ');
}

struct Dbf_feld {
    std::string_view name;
    char typ;
    u8 breite;
};

// A dBase III file with a descriptor of 32 bytes for each field.
std::string dbase_iii(std::initializer_list<Dbf_feld> felder, std::initializer_list<std::string_view> saetze) {
    ByteSchreiber kopf;
    // Starts at 1 for the deletion mark, so a given record must begin with that mark and fill all
    // widths: for ORT of width 4 that makes 5 bytes, as in " Ulm ".
    std::size_t satzlaenge = 1;
    for (const Dbf_feld& feld : felder)
        satzlaenge += feld.breite;
    kopf.u8(3);
    kopf.frei(3);
    kopf.u32(saetze.size());
    kopf.u16(32 * (felder.size() + 1) + 1);
    kopf.u16(satzlaenge);
    kopf.frei(20);
    for (const Dbf_feld& feld : felder) {
        kopf.c_text(feld.name, 11);
        kopf.u8(feld.typ);
        kopf.frei(4);
        kopf.u8(feld.breite);
        kopf.frei(15);
    }
    kopf.u8(0x0D);
    std::string datei(als_text(kopf.bytes));
    for (const std::string_view satz : saetze)
        datei += satz;
    return datei;
}

TEST(DbaseReader, ReadsWhatTheHeaderAllows) {
    std::optional<DbfDatei> ohne_felder = DbfDatei::oeffne_dbf(testdatei("leer.dbf", dbase_iii({}, {" "})));
    ASSERT_TRUE(ohne_felder);
    EXPECT_EQ(ohne_felder->saetze(), 1);
    EXPECT_TRUE(ohne_felder->felder().empty());

    // The record divides into 199612, 19961231xx and three blanks. A date without its day leaves
    // the day's place empty, characters after the eighth are dropped, and a blank date gives an
    // empty text.
    const Pfad daten = testdatei(
        "daten.dbf", dbase_iii({{"KURZ", 'D', 6}, {"LANG", 'D', 10}, {"LEER", 'D', 3}}, {" 19961219961231xx   "}));
    std::optional<DbfDatei> datumsfelder = DbfDatei::oeffne_dbf(daten);
    ASSERT_TRUE(datumsfelder);
    DbaseTabelle tabelle(std::move(*datumsfelder), daten);
    EXPECT_THAT(tabelle.werte(1), ElementsAre(".12.1996", "31.12.1996", ""));
}

TEST(DbaseReader, RefusesOddHeadersAndCountsWholeRecords) {
    const std::string gut = dateiinhalt(kundenliste());
    const auto saetze = [](const std::string& bytes) {
        const auto kopf = lies_dbf_kopf(als_bytes(bytes), std::ssize(bytes));
        return kopf ? kopf->saetze : -1;
    };
    EXPECT_EQ(saetze(gut), 3);
    // Five bytes less cut into the third record, which then no longer counts; 100 bytes end inside
    // the descriptors, so the header itself is refused.
    EXPECT_EQ(saetze(gut.substr(0, gut.size() - 5)), 2);
    EXPECT_EQ(saetze(gut.substr(0, 100)), -1);

    // Offset 9 is the high byte of the header length, 10 the low byte of the record length, 43 and
    // 48 the type and width of the first field (32 + 11 and 32 + 16), 160 the mark behind four
    // descriptors. A width of 200 no longer adds up to the record length 45.
    const std::tuple<const char*, std::size_t, char> faelle[] = {{"version", 0, 0x30},     {"header length", 9, 0x7F},
                                                                 {"record length", 10, 0}, {"type F", 43, 'F'},
                                                                 {"field width", 48, 200}, {"end mark", 160, 'X'}};
    for (const auto& [was, offset, wert] : faelle)
        EXPECT_EQ(saetze(std::string(gut).replace(offset, 1, 1, wert)), -1) << was;

    // The list of a dBase II file can reach beyond its header, but no further than the field choice holds.
    EXPECT_EQ(saetze(dbase_ii_mit_feldern(255)), 0);
    EXPECT_EQ(saetze(dbase_ii_mit_feldern(256)), -1);
}

// The field choice stores the number of fields in one byte.
TEST(DbaseReader, EveryFileThatOpensGetsItsFieldChoiceBack) {
    const Pfad groesste = testdatei("breit.dbf", dbase_ii_mit_feldern(255));
    // F255 is the last field that a count of one byte can reach; the second table object gets the
    // choice back from disk.
    const std::string gewaehlt[] = {"F7", "F255"};
    DbaseTabelle(*DbfDatei::oeffne_dbf(groesste), groesste).zeige_nur(gewaehlt);
    EXPECT_EQ(dateiinhalt(pfad_private() / "breit.ANS")[0], '\xFF');
    EXPECT_THAT(DbaseTabelle(*DbfDatei::oeffne_dbf(groesste), groesste).gezeigte_felder(), ElementsAre("F7", "F255"));

    EXPECT_FALSE(DbfDatei::oeffne_dbf(testdatei("breiter.dbf", dbase_ii_mit_feldern(256))));
}

TEST(DbaseBrowser, SaysWhyAFileCannotBeShown) {
    const Testdokument dokument;
    const Pfad gesperrt = kundenliste();
    Dateisperre sperre;
    // The lock is held until the test ends; the other two cases are files of their own, the last
    // with the 161 bytes of header and no record.
    zq_teste_und_sperre_datei_dauerhaft(sperre, gesperrt);
    const std::pair<Pfad, const char*> faelle[] = {
        {gesperrt, "von einem Benutzer"},
        {testdatei("text.dbf", "Hallo"), "ist keine dBase-Datei"},
        {testdatei("leer.dbf", dateiinhalt(gesperrt).substr(0, 161)), "Bearbeitung nicht"}};
    for (const auto& [datei, meldung] : faelle) {
        const auto wahl = waehle_datei(zu_qt(datei));
        Oeffne_dbase();
        EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr(meldung)));
    }
}

TEST(DbaseBrowser, ShowsAFileWithoutFields) {
    bediene_browser(testdatei("leer.dbf", dbase_iii({}, {" "})), [](Dialog& dialog) {
        EXPECT_TRUE(dialog.zeigt("1 / 1"));
        EXPECT_TRUE(dialog.eintraege("Datensatz").isEmpty());
    });
    EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
}

// A single export writes the shown record's line, which is empty without fields and missing for a record that
// another program deleted meanwhile, and in every case says that the record was saved.
TEST(DbaseBrowser, ASingleExportWritesTheShownRecord) {
    const Pfad steuerdatei = testordner() / "einzeln.DB";
    const auto exportiere = [&](const Pfad& dbf, const std::function<void(Dialog&)>& vorher = {}) {
        loesche_datei(steuerdatei);
        bediene_browser(dbf, [&](Dialog& dialog) {
            if (vorher)
                vorher(dialog);
            const auto ziel = waehle_datei(zu_qt(steuerdatei));
            dialog.druecke("S-Einzel");
        });
        return dateiinhalt(steuerdatei);
    };
    EXPECT_EQ(exportiere(testdatei("leer.dbf", dbase_iii({}, {" "}))), "\r\n\r\n");
    EXPECT_THAT(testboxen().hole(), ElementsAre("Ein Datensatz wurde gesichert!"));
    EXPECT_EQ(exportiere(testdatei("ort.dbf", dbase_iii({{"ORT", 'C', 4}}, {" Ulm ", " Bonn"}))), "ORT\r\nUlm\r\n");
    EXPECT_THAT(testboxen().hole(), ElementsAre("Ein Datensatz wurde gesichert!"));

    // The browser reads records by blocks; the last record lies beyond the first block and is read anew after the
    // other program deleted it.
    constexpr int satzlaenge = 511, saetze = 130;
    std::string inhalt = dbase_iii({{"ORT", 'C', 255}, {"REST", 'C', 255}}, {});
    const std::size_t kopflaenge = inhalt.size();
    // The header was made without records, so the low byte of its count is set here. The last
    // record starts at 97 + 129 * 511 = 66016.
    inhalt[4] = saetze;
    for (int satz = 1; satz <= saetze; ++satz)
        inhalt += (' ' + std::string(satz == saetze ? "Bonn" : "Ulm")).append(satzlaenge, ' ').substr(0, satzlaenge);
    const Pfad gross = testdatei("gross.dbf", inhalt);
    // The mark '*' goes into the file behind the browser's back. The vain backward search then
    // passes over the other records, so that the browser has to fetch record 130 again and shows
    // it empty.
    const auto loesche_letzten = [&](Dialog& dialog) {
        const auto bonn = suche_nach("Bonn");
        dialog.druecke("Suchen");
        ASSERT_TRUE(dialog.zeigt("130 / 130"));
        std::fstream datei(gross.utf8(), std::ios::in | std::ios::out | std::ios::binary);
        datei.seekp(static_cast<std::streamoff>(kopflaenge + (saetze - 1) * satzlaenge));
        datei.put('*');
        datei.close();
        const auto nirgends = suche_nach("Nirgends", true);
        dialog.druecke("Suchen");
        EXPECT_TRUE(dialog.eintraege("Datensatz").isEmpty());
    };
    EXPECT_EQ(exportiere(gross, loesche_letzten), "ORT\tREST\r\n");
    EXPECT_THAT(testboxen().hole(),
                ElementsAre("Kein weiterer Eintrag gefunden.", "Es wurden\n0\nDatensätze geschrieben."_t));
}

TEST(DbaseBrowser, MovesAndSearchesOverLiveRecords) {
    bediene_browser(kundenliste(), [](Dialog& dialog) {
        EXPECT_EQ(dialog.eintraege("Datensatz"),
                  QStringList({"NAME\tMÜLLER, Einkauf", "SEIT\t31.12.1996", "UMSATZ\t  12.5", "NOTIZ\tMemo"}));
        // Record 2 is deleted, so one step leads from 1 to 3, while the total still counts it.
        dialog.taste(Qt::Key_Right);
        EXPECT_TRUE(dialog.zeigt("3 / 3"));

        const auto vorwaerts = suche_nach("müller*");
        dialog.druecke("Suchen");
        EXPECT_TRUE(dialog.zeigt("1 / 3"));
        // Backwards from record 1 the search goes on at the end and finds Meier; the deleted Weg
        // has an e too but is passed over. Of the two further presses one returns to record 1 and
        // the other finds nothing more.
        const auto rueckwaerts = suche_nach("*e*", true);
        dialog.druecke("Suchen");
        EXPECT_TRUE(dialog.zeigt("3 / 3"));
        dialog.druecke("Weitersuchen");
        dialog.druecke("Weitersuchen");
        EXPECT_TRUE(dialog.zeigt("1 / 3"));
        EXPECT_THAT(testboxen().hole(), ElementsAre("Kein weiterer Eintrag gefunden."));
    });
}

TEST(DbaseBrowser, RemembersTheFieldChoiceAndExportsIt) {
    const Pfad datei = kundenliste();
    bediene_browser(datei, [](Dialog& dialog) {
        const Dialogbediener auswahl([](Dialog& felder) {
            felder.druecke("<-- Alle entfernen");
            EXPECT_FALSE(felder.element("OK")->isEnabled());
            // The second SEIT must not add the field twice, and the list keeps the order of
            // choosing.
            for (const char* name : {"SEIT", "NAME", "SEIT"}) {
                felder.waehle("Alle Felder", name);
                felder.druecke("Hinzufügen -->");
            }
            EXPECT_EQ(felder.eintraege("Ausgewählte Felder"), QStringList({"SEIT", "NAME"}));
            felder.druecke("OK");
        });
        dialog.druecke("Ansicht");
    });
    EXPECT_EQ(dateiinhalt(pfad_private() / "kunden.ANS").size(), 3599U);

    const Pfad steuerdatei = testordner() / "alle.DB";
    bediene_browser(datei, [&](Dialog& dialog) {
        const auto ziel = waehle_datei(zu_qt(steuerdatei));
        const auto alle = suche_nach("*");
        dialog.druecke("S-Gruppe");
    });
    const std::optional<t_steuerdaten> daten = lies_steuerdatei(steuerdatei);
    // The export follows the order of the fields in the file, not that of the choice, and leaves
    // the deleted record out.
    EXPECT_THAT(daten->namen, ElementsAre("NAME", "SEIT"));
    EXPECT_THAT(daten->saetze, ElementsAre(Werte{std::string("MÜLLER, Einkauf"_t), "31.12.1996"}, Werte{"Meier", ""}));
}

}  // namespace
