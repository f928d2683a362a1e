#include "mailmerge/customers/maintenance.h"

#include "base/files.h"
#include "base/messages/mailmerge.h"
#include "base/progress_box.h"
#include "mailmerge/customers/database.h"
#include "mailmerge/customers/old_layouts.h"
#include "mailmerge/mailmerge.h"

namespace {

// The codes that the question about a rebuild shows.
constexpr int c_fehler_datendatei = 4;

struct t_indexpruefung {
    t_suchvektor_kunde kriterium;
    int fehlercode;
};

constexpr t_indexpruefung c_indexpruefungen[] = {{t_suchvektor_kunde::nummer, 5},
                                                 {t_suchvektor_kunde::ort, 7},
                                                 {t_suchvektor_kunde::name, 10},
                                                 {t_suchvektor_kunde::gruppe, 17}};

// The whole file, made empty where it is missing; nothing if it may not be made or read, which has been told.
std::optional<Bytes> lies_vorhandene_datei(const Pfad& datei) {
    if (!datei_existiert(datei) && !schreibe_datei(datei, {}))
        return std::nullopt;
    return lies_datei(datei);
}

// The records of KUNDEN.DAT, empty where the slot is free; none if a record is damaged or the file's size is no
// multiple of a record.
std::optional<std::vector<std::optional<t_kundenstamm>>> lies_saetze(Bytesicht daten) {
    if (daten.size() % c_kundensatzgroesse != 0)
        return std::nullopt;
    std::vector<std::optional<t_kundenstamm>> saetze;
    saetze.reserve(daten.size() / c_kundensatzgroesse);
    for (ByteLeser leser(daten); !leser.am_ende();) {
        const Bytesicht satz = leser.nimm(c_kundensatzgroesse);
        if (!ist_wohlgeformt(satz))
            return std::nullopt;
        std::optional<t_kundenstamm>& kunde = saetze.emplace_back();
        if (satz.back() != 0)
            kunde = dekodiere<t_kundenstamm>(satz);
    }
    return saetze;
}

// The code of the last check that fails, or 0; nothing if a file cannot be used at all. The indexes are compared with
// the data file only when it is whole, since a rebuild is needed anyway where it is not; so whatever moment a program
// was stopped at, a difference between the files is found.
std::optional<int> pruefe_dateien(const Pfad& ordner) {
    const std::optional<Bytes> daten = lies_vorhandene_datei(kundendatei(ordner));
    if (!daten)
        return std::nullopt;
    const auto saetze = lies_saetze(*daten);
    const std::size_t lebende = saetze ? std::ranges::count_if(*saetze, &std::optional<t_kundenstamm>::has_value) : 0;
    int fehlercode = 0;
    std::size_t kunden = 0;
    for (const t_indexpruefung& pruefung : c_indexpruefungen) {
        const Kundenindex index(pruefung.kriterium);
        const std::optional<Bytes> gelesen = lies_vorhandene_datei(datei_im_ordner(ordner, index.dateiname()));
        if (!gelesen)
            return std::nullopt;
        const Bytes& bytes = *gelesen;
        if (pruefung.kriterium == t_suchvektor_kunde::nummer) {
            kunden = bytes.size() / index.eintragsgroesse();
            if (!saetze || kunden > saetze->size())
                fehlercode = c_fehler_datendatei;
        }
        if (bytes.size() != kunden * index.eintragsgroesse() || (saetze && !index.stimmt_mit(bytes, *saetze, lebende)))
            fehlercode = pruefung.fehlercode;
    }
    return fehlercode;
}

// The progress counts to `gesamt`, the records of the old file.
bool ersetze_datenbank(const Pfad& ordner, std::span<const t_kundenstamm> stammdaten, std::size_t gesamt) {
    if (stammdaten.size() > c_hoechstzahl_kunden) {
        gib_fehler_aus(Meldung::speichermedium_voll);
        return false;
    }
    Fortschrittsbox fortschritt(Meldung::kundenfortschritt);
    std::vector<t_kunde> kunden;
    ByteSchreiber daten;
    for (const t_kundenstamm& stamm : stammdaten) {
        kunden.emplace_back(static_cast<Satznummer>(kunden.size()), stamm).daten.belegt = true;
        daten.schreibe(kunden.back().daten);
        fortschritt.setze_text(Meldung::kundenfortschritt, liefere_kundenstring(stamm, kunden.size(), gesamt));
    }
    for (Kundenindex& index : neue_kundenindizes()) {
        index.fuege_ein(kunden);
        if (!schreibe_datei_sicher(datei_im_ordner(ordner, index.dateiname()), index.bytes()))
            return false;
    }
    return schreibe_datei_sicher(kundendatei(ordner), daten.bytes, Sicherung::mit_backup);
}

}  // namespace

bool serv_reindiziere_k_db(const Pfad& ordner) {
    const std::optional<Bytes> daten = lies_datei(kundendatei(ordner));
    if (!daten)
        return false;
    std::vector<t_kundenstamm> kunden;
    for (ByteLeser leser(*daten); leser.rest() >= c_kundensatzgroesse;)
        kunden.push_back(leser.lies<t_kundenstamm>());
    return ersetze_datenbank(ordner, kunden, kunden.size());
}

bool Serv_init_k_db(const Pfad& ordner) {
    const std::optional<int> fehlercode = pruefe_dateien(ordner);
    return fehlercode && (*fehlercode == 0 || (frage_ja_nein(Meldung::indexdatei_fehlerhaft, *fehlercode) &&
                                               serv_reindiziere_k_db(ordner)));
}

bool Konvertiere_datenbasis(const Pfad& ordner) {
    const Pfad datei = kundendatei(ordner);
    if (!datei_existiert(datei))
        return true;
    const std::optional<Bytes> anfang = lies_datei(datei, 1);
    if (!anfang)
        return false;
    if (*anfang == Bytes{c_kundenformat})
        return true;
    const std::optional<Bytes> daten = lies_datei(datei);
    if (!daten)
        return false;
    const std::optional<t_alte_kundendatei> alte = lies_alte_kundendatei(*daten);
    if (!alte)
        return true;
    if (!frage_ja_nein(Meldung::datenbasis_konvertieren, ordner))
        return false;
    if (const i64 frei = zq_diskfree(datei); frei >= 0 && frei < 4 * std::ssize(*daten)) {
        gib_fehler_aus(Meldung::speichermedium_voll);
        return false;
    }
    if (!ersetze_datenbank(ordner, alte->kunden, alte->saetze))
        return false;
    for (const std::string_view alter_index : {"KND_STR.IDX", "KND_PF.IDX", "KND_TEL.IDX"})
        loesche_datei(datei_im_ordner(ordner, alter_index));
    return true;
}

bool Serv_init_k_db() {
    return Serv_init_k_db(kundenordner());
}

bool Konvertiere_datenbasis() {
    return Konvertiere_datenbasis(kundenordner());
}
