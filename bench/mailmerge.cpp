/*
 * Times the customer database, the printing of serial letters and a search in a dBase table, on
 * data generated here. One generator, steuertext, supplies the semicolon-separated records both
 * for the imports and for the letters. The customer benchmarks write it to a file and import that
 * into emptied database files in the test folder; the letters parse it straight from memory.
 * Except for the import benchmark, the data is prepared before the loop.
 */
#include "document/fields.h"
#include "edit/commands/print.h"
#include "layout/paper.h"
#include "layout/print_run.h"
#include "mailmerge/customers/database.h"
#include "mailmerge/customers/maintenance.h"
#include "mailmerge/dbase/table.h"
#include "mailmerge/serial_letters.h"
#include "support/environment.h"
#include "support/test_window.h"

#include <benchmark/benchmark.h>

namespace {

std::string steuertext(int saetze) {
    std::string text = "Vorname;Name;Strasse;Ort;Gruppe\n";
    // The factor 7919 is prime and does not divide the counts used here, so each name occurs once
    // but out of order: with 10,000 records the numbers run 0, 7919, 5838. The product fits an int
    // up to about 271,000 records. Postcodes repeat after 997 records.
    for (int i = 0; i < saetze; ++i)
        text += "Eva;Kunde " + str1(i * 7919 % saetze) + ";Weg " + str1(i) + ';' + str1(89000 + i % 997) + " Ulm;A\n";
    return text;
}

void importiere_in_leere_datenbank(const Pfad& steuerdatei) {
    // Empties the data file and its indexes before the database is opened on them; otherwise each
    // round would add to the customers of the last.
    for (const char* name : {"KUNDEN.DAT", "KND_NR.IDX", "KND_GR.IDX", "KND_FA.IDX", "KND_PLZ.IDX"})
        testdatei(name, "");
    Kundendatenbank datenbank(testordner());
    importiere_datensaetze(*lies_steuerdatei(steuerdatei), datenbank);
}

void import_10000_customers(benchmark::State& zustand) {
    const Pfad steuerdatei = testdatei("kunden.inf", steuertext(10000));
    for (auto _ : zustand)
        importiere_in_leere_datenbank(steuerdatei);
}
BENCHMARK(import_10000_customers)->UseRealTime();

void rebuild_10000_customers(benchmark::State& zustand) {
    importiere_in_leere_datenbank(testdatei("kunden.inf", steuertext(10000)));
    for (auto _ : zustand)
        serv_reindiziere_k_db(testordner());
}
BENCHMARK(rebuild_10000_customers)->UseRealTime();

// What the address manager does before its window shows: the files checked and read, the first customer found.
void open_20000_customers(benchmark::State& zustand) {
    importiere_in_leere_datenbank(testdatei("kunden.inf", steuertext(20000)));
    for (auto _ : zustand) {
        if (!Konvertiere_datenbasis(testordner()) || !Serv_init_k_db(testordner()))
            zustand.SkipWithError("the database does not open");
        // Opened only after the checks above, and closed again at the end of each round.
        Kundendatenbank datenbank(testordner());
        benchmark::DoNotOptimize(datenbank.serv_suche_ersten_datensatz_in_k_db());
    }
}
BENCHMARK(open_20000_customers)->UseRealTime();

void print_1000_letters(benchmark::State& zustand) {
    std::string brief;
    for (const char* name : {"Vorname!", "Name", "Strasse", "Ort"})
        brief += als_notation(erzeuge_feld(t_system_tbs::serienbrief, name)) + '\n';
    const Schreibfenster fenster(
        brief + nummerierte_absaetze(30, "Wir danken Ihnen und senden die bestellte Ware wie besprochen, Posten "));
    // Parsed once, so that the loop times only the printing.
    const t_steuerdaten daten = *analysiere_steuerdatei(steuertext(1000));
    g_PrinterObjekt().setze_datei(testordner() / "briefe.pdf");
    for (auto _ : zustand) {
        // Each round is a complete print run: the letters go between the start and the end of the
        // run.
        drucken_init(t_druckoptionen{}, true);
        drucke_serienbriefe(daten);
        drucken_endinit();
    }
}
BENCHMARK(print_1000_letters);

void search_100000_dbase_records(benchmark::State& zustand) {
    constexpr u32 saetze = 100000;
    constexpr int felder = 6;
    constexpr int breite = 24;
    ByteSchreiber datei;
    datei.u32(3);
    datei.u32(saetze);
    // Header length: 32 bytes of file header, 32 for each of the 6 fields and the closing byte,
    // 225 in all.
    datei.u16(32 + 32 * felder + 1);
    // Record length: the deletion mark and six fields of 24 bytes, 145 in all.
    datei.u16(1 + felder * breite);
    datei.frei(20);
    for (int feld = 0; feld < felder; ++feld) {
        // A field descriptor must come to 32 bytes: 11 for the name, 5 from the type on, 1 for the
        // width and 15 left free.
        datei.c_text("FELD" + str1(feld), 11);
        datei.c_text("C", 5);
        datei.u8(breite);
        datei.frei(15);
    }
    datei.u8('\r');
    for (u32 satz = 0; satz < saetze; ++satz) {
        // A blank marks the record as not deleted.
        datei.u8(' ');
        for (int feld = 0; feld < felder; ++feld)
            datei.roh(("Ein Wert " + str1(satz) + std::string(breite, ' ')).substr(0, breite));
    }

    const Pfad pfad = testdatei("gross.dbf", datei.bytes);
    DbaseTabelle tabelle(*DbfDatei::oeffne_dbf(pfad), pfad);
    // No value contains the word, so the search cannot stop early at a hit.
    for (auto _ : zustand)
        benchmark::DoNotOptimize(tabelle.suche("*fehlt*", 1, Suchrichtung::vorwaerts));
}
BENCHMARK(search_100000_dbase_records);

}  // namespace
