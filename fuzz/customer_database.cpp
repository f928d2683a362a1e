#include "mailmerge/customers/index.h"
#include "mailmerge/customers/old_layouts.h"
#include "seeds.h"

std::vector<std::string> saat() {
    std::vector<std::string> dateien;
    for (Kundenindex& index : neue_kundenindizes()) {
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
    for (ByteLeser leser(bytes); leser.rest() >= c_kundensatzgroesse;)
        kunden.push_back({1, leser.lies<t_kundenstamm>()});

    for (Kundenindex& index : neue_kundenindizes()) {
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
