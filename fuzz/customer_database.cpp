/*
 * Feeds arbitrary bytes to the customer indexes, both as customer records and as stored index
 * entries. The records are decoded first; then each index is compared with the bytes, loaded from
 * them and changed with those records, so that removing and inserting start from whatever the load
 * left behind. The seeds are images of the same indexes, filled by insertion.
 */
#include "mailmerge/customers/index.h"
#include "mailmerge/customers/old_layouts.h"
#include "seeds.h"

std::vector<std::string> saat() {
    std::vector<std::string> dateien;
    for (Kundenindex& index : neue_kundenindizes()) {
        // Records 1 and 3 share the number 100, so the seeds contain a duplicate number besides a
        // name with a non-ASCII byte.
        for (const auto& [satz, name, nummer] :
             {std::tuple{1, "M\x81ller", "100"}, {2, "Meier", "20-3"}, {3, "Zander", "100"}}) {
            t_kunde kunde{static_cast<Satznummer>(satz), {}};
            kunde.daten.name = name;
            kunde.daten.nummer = nummer;
            index.fuege_ein(kunde);
        }
        dateien.emplace_back(als_text(index.bytes()));
    }
    return dateien;
}

// The input serves as a data file in every layout, and as each of the indexes.
extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    const Bytesicht bytes{daten, laenge};
    std::vector<t_kunde> kunden;
    if (const std::optional<t_alte_kundendatei> alte = lies_alte_kundendatei(bytes))
        for (const t_kundenstamm& kunde : alte->kunden)
            kunden.push_back({0, kunde});
    // One element for each whole record, empty if that record is malformed or its last byte is 0,
    // so positions still match the file; lebende counts the filled ones.
    std::vector<std::optional<t_kundenstamm>> saetze;
    std::size_t lebende = 0;
    for (ByteLeser leser(bytes); leser.rest() >= c_kundensatzgroesse;) {
        const Bytesicht satz = leser.nimm(c_kundensatzgroesse);
        // These customers all get record number 1, those of the old layout 0, so the loop below
        // keeps removing and inserting under the same numbers.
        kunden.push_back({1, dekodiere<t_kundenstamm>(satz)});
        std::optional<t_kundenstamm>& lebender = saetze.emplace_back();
        if (ist_wohlgeformt(satz) && satz.back() != 0) {
            lebender = kunden.back().daten;
            ++lebende;
        }
    }

    for (Kundenindex& index : neue_kundenindizes()) {
        // The same bytes as records and as entries agree only by chance; what matters is that nothing is read amiss.
        index.stimmt_mit(bytes, saetze, lebende);
        // The count passed here is that of the whole entries that fit into the input.
        index.stimmt_mit(bytes, saetze, bytes.size() / index.eintragsgroesse());
        index.lies(bytes);
        for (const t_kunde& kunde : kunden) {
            hauptnummer(kunde.daten.nummer);
            index.entferne(kunde.satz);
            index.fuege_ein(kunde);
        }
        index.bytes();
    }
    return 0;
}
