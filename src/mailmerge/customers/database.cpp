/*
 * Stores customers as fixed-size records in one data file and keeps an index file for each search
 * criterion, loaded whole when the database is opened. Records are addressed by their number in
 * the file, and deleted ones are only marked free and used again later. Adding writes the records
 * first and the indexes after them, whereas deleting does it the other way round, so an
 * interruption leaves no index entry without its customer. The search position consists of two
 * bounds in the index searched, and single insertions and removals shift them along.
 */
#include "mailmerge/customers/database.h"

#include "base/files.h"
#include "base/messages/mailmerge.h"
#include "base/wildcard.h"
#include "document/config.h"

Pfad kundenordner() {
    return g_config.pfad_datenbank;
}

Pfad kundendatei(const Pfad& ordner) {
    return datei_im_ordner(ordner, "KUNDEN.DAT");
}

Kundendatenbank::Kundendatenbank(const Pfad& ordner) : m_ordner(ordner), m_datei(kundendatei(ordner)) {
    for (Kundenindex& index : m_indizes) {
        const std::optional<Bytes> bytes = lies_datei(datei_im_ordner(m_ordner, index.dateiname()));
        // One unreadable index file is enough to turn this off for good. Writing is then refused,
        // since saving the empty index that takes its place would destroy the old one.
        m_indizes_gelesen = m_indizes_gelesen && bytes;
        index.lies(bytes.value_or(Bytes{}));
    }
    // New numbers continue from the highest one in use, so the index by number has to be loaded
    // before this.
    for (const Kundenindex::Eintrag& eintrag : index(t_suchvektor_kunde::nummer).eintraege())
        m_hoechste_kundennummer = std::max<i64>(m_hoechste_kundennummer, hauptnummer(eintrag.schluessel.front()));
}

t_kundenstamm Kundendatenbank::serv_liefere_datensatz_aus_k_db(Satznummer satz) const {
    file daten;
    Bytes bytes;
    if (daten.reset(m_datei, c_kundensatzgroesse)) {
        daten.seek(satz);
        bytes = daten.blockread(1);
    }
    // If the file could not be opened, this makes a record of zero bytes, which decodes as one not
    // in use.
    bytes.resize(c_kundensatzgroesse);  // in case the file was cut short behind our back
    return dekodiere<t_kundenstamm>(bytes);
}

t_kundenstamm Kundendatenbank::serv_liefere_neuen_kundendatensatz() {
    t_kundenstamm kunde;
    // Counts up even if the customer is never saved, so two forms opened one after the other get
    // different numbers.
    kunde.nummer = str1(++m_hoechste_kundennummer);
    return kunde;
}

// The places of deleted customers first, then new ones at the end; fewer than asked for if the file is full. Nothing
// if the file cannot be read, which has been told: a guess would overwrite a customer.
std::optional<std::vector<Satznummer>> Kundendatenbank::freie_saetze(std::size_t anzahl) const {
    const std::optional<i64> groesse = dateigroesse(m_datei);
    if (!groesse)
        return std::nullopt;
    // An incomplete record at the end is not counted, so its place is given to the next new
    // customer.
    const std::size_t vorhandene = *groesse / c_kundensatzgroesse;
    std::vector<Satznummer> freie;
    // When the file holds just as many records as there are customers, no place inside it is free
    // and reading it all is spared.
    if (vorhandene != F_kundenzahl()) {
        const std::optional<Bytes> gelesen = lies_datei(m_datei, c_hoechstzahl_kunden * c_kundensatzgroesse);
        if (!gelesen)
            return std::nullopt;
        const Bytes& daten = *gelesen;
        for (std::size_t satz = 0; satz < daten.size() / c_kundensatzgroesse && freie.size() < anzahl; ++satz) {
            // The in-use mark is the last byte of a record, for record 0 the byte at 459.
            const bool belegt = daten[(satz + 1) * c_kundensatzgroesse - 1] != 0;
            if (!belegt)
                freie.push_back(static_cast<Satznummer>(satz));
        }
    }
    // With five records of which number 2 is free, a request for three places gives 2, 5 and 6.
    for (std::size_t satz = vorhandene; satz < c_hoechstzahl_kunden && freie.size() < anzahl; ++satz)
        freie.push_back(static_cast<Satznummer>(satz));
    return freie;
}

bool Kundendatenbank::schreibe_saetze(std::span<const t_kunde> kunden) const {
    if (!m_indizes_gelesen)
        return false;
    file daten;
    if (!daten.reset_rewrite(m_datei, c_kundensatzgroesse))
        return false;
    for (const t_kunde& kunde : kunden) {
        daten.seek(kunde.satz);
        if (!daten.blockwrite(kodiere(kunde.daten)))
            return false;
    }
    return daten.flush();
}

std::optional<std::vector<t_kunde>> Kundendatenbank::schreibe_in_freie_saetze(
    std::size_t anzahl, const std::function<t_kundenstamm(std::size_t)>& kunde) {
    if (!m_indizes_gelesen)
        return std::nullopt;
    const std::optional<std::vector<Satznummer>> gefunden = freie_saetze(anzahl);
    if (!gefunden)
        return std::nullopt;
    const std::vector<Satznummer>& freie = *gefunden;
    // Checked before the file is opened for writing, so a lack of space leaves it untouched
    // instead of half filled.
    if (freie.size() < anzahl) {
        gib_fehler_aus(Meldung::speichermedium_voll);
        return std::nullopt;
    }
    file daten;
    if (!daten.reset_rewrite(m_datei, c_kundensatzgroesse))
        return std::nullopt;
    std::vector<t_kunde> neue;
    neue.reserve(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The customers are fetched one at a time, each just before it is written, and kept with
        // their places for the caller to index.
        t_kunde& neuer = neue.emplace_back(freie[i], kunde(i));
        neuer.daten.belegt = true;
        daten.seek(neuer.satz);
        if (!daten.blockwrite(kodiere(neuer.daten)))
            return std::nullopt;  // the check at opening finds those written so far
    }
    if (!daten.flush())
        return std::nullopt;
    return neue;
}

bool Kundendatenbank::speichere(const Kundenindex& index) const {
    return m_indizes_gelesen && schreibe_datei_sicher(datei_im_ordner(m_ordner, index.dateiname()), index.bytes());
}

void Kundendatenbank::trage_ein(Kundenindex& index, const t_kunde& kunde) {
    const std::size_t position = index.fuege_ein(kunde);
    if (index.kriterium() != m_suche.kriterium)
        return;
    // Both bounds are equal when the search stands between entries. The new entry then becomes the
    // current one, which keeps a changed customer current if it returns to its old position.
    if (position == m_suche.davor && position == m_suche.dahinter) {
        ++m_suche.dahinter;  // it fills the gap at which the search stands
    } else if (position < m_suche.dahinter) {
        // With the current hit at 4 the bounds are 4 and 5. An entry inserted at 4 or before moves
        // them to 5 and 6, while one inserted at 5 leaves them and is found next.
        ++m_suche.davor;
        ++m_suche.dahinter;
    }
}

void Kundendatenbank::trage_aus(Kundenindex& index, Satznummer satz) {
    const std::optional<std::size_t> position = index.entferne(satz);
    if (index.kriterium() != m_suche.kriterium || !position)
        return;
    // Removing the hit at 4 turns the bounds 4 and 5 into 4 and 4, a gap that trage_ein can fill
    // again.
    for (std::size_t* grenze : {&m_suche.davor, &m_suche.dahinter})
        if (*position < *grenze)
            --*grenze;
}

std::optional<Satznummer> Kundendatenbank::serv_trage_neuen_kunden_in_k_db_ein(const t_kundenstamm& kunde) {
    const auto neue = schreibe_in_freie_saetze(1, [&](std::size_t) { return kunde; });
    if (!neue)
        return std::nullopt;
    for (Kundenindex& index : m_indizes) {
        trage_ein(index, neue->front());
        if (!speichere(index))
            return std::nullopt;
    }
    return neue->front().satz;
}

bool Kundendatenbank::trage_kunden_ein(std::span<const t_kundenstamm> kunden) {
    return trage_kunden_ein(kunden.size(), [&](std::size_t i) { return kunden[i]; });
}

bool Kundendatenbank::trage_kunden_ein(std::size_t anzahl, const std::function<t_kundenstamm(std::size_t)>& kunde) {
    const auto neue = schreibe_in_freie_saetze(anzahl, kunde);
    if (!neue)
        return false;
    for (Kundenindex& index : m_indizes) {
        // Inserts all customers at once, so each index file is written only once however many
        // there are.
        index.fuege_ein(*neue);
        if (!speichere(index))
            return false;
    }
    // The bounds cannot follow many insertions at once, so the search starts afresh: forwards from
    // the first entry, backwards from the last.
    m_suche.davor = c_hinter_allen;
    m_suche.dahinter = 0;
    return true;
}

bool Kundendatenbank::serv_aendere_kundeneintrag_in_k_db(const t_kunde& kunde) {
    t_kunde geaendert = kunde;
    geaendert.daten.belegt = true;
    if (!schreibe_saetze({&geaendert, 1}))
        return false;
    for (Kundenindex& index : m_indizes) {
        // An index whose entry for this customer would not change is neither touched nor saved.
        if (index.ist_aktuell(geaendert))
            continue;
        trage_aus(index, geaendert.satz);
        trage_ein(index, geaendert);
        if (!speichere(index))
            return false;
    }
    return true;
}

// The indexes go first, so that a crash in between leaves no entry that points at a free place.
bool Kundendatenbank::serv_loesche_kunden_aus_k_db(Satznummer satz) {
    for (Kundenindex& index : m_indizes) {
        trage_aus(index, satz);
        if (!speichere(index))
            return false;
    }
    // The record is read back so that only the in-use mark changes and its texts stay in the file.
    t_kunde kunde{satz, serv_liefere_datensatz_aus_k_db(satz)};
    kunde.daten.belegt = false;
    return schreibe_saetze({&kunde, 1});
}

void Kundendatenbank::serv_definiere_suchkriterium_in_k_db(std::string_view muster, t_suchvektor_kunde kriterium) {
    // The pattern is cut to the length of the index's keys, as a longer one would ask for
    // characters that no key holds.
    m_suche = {kriterium, std::string(muster.substr(0, index(kriterium).schluesselkapazitaet()))};
}

std::optional<t_kunde> Kundendatenbank::treffer_bei(std::size_t position) {
    const Kundenindex::Eintrag& eintrag = index(m_suche.kriterium).eintraege()[position];
    const auto passt = [this](const std::string& teil) { return wildcard_string_compare(m_suche.muster, teil); };
    // An entry can have several key parts, and a match in one of them is enough.
    if (std::ranges::none_of(eintrag.schluessel, passt))
        return std::nullopt;
    // The hit lies between the bounds, so a search in either direction goes on beside it and does
    // not find it again.
    m_suche.davor = position;
    m_suche.dahinter = position + 1;
    return t_kunde{eintrag.satz, serv_liefere_datensatz_aus_k_db(eintrag.satz)};
}

std::optional<t_kunde> Kundendatenbank::serv_suche_naechsten_datensatz_in_k_db() {
    const std::size_t anzahl = index(m_suche.kriterium).eintraege().size();
    for (std::size_t position = m_suche.dahinter; position < anzahl; ++position)
        if (auto kunde = treffer_bei(position))
            return kunde;
    // Without a hit the search stands behind the last entry, so searching backwards next begins
    // with that one.
    m_suche.davor = m_suche.dahinter = anzahl;
    return std::nullopt;
}

std::optional<t_kunde> Kundendatenbank::serv_suche_vorhergehenden_datensatz_in_k_db() {
    const std::size_t anzahl = index(m_suche.kriterium).eintraege().size();
    // davor may be c_hinter_allen, hence the minimum. The loop looks at position - 1 because an
    // unsigned counter could not go below 0 to end it.
    for (std::size_t position = std::min(m_suche.davor, anzahl); position > 0; --position)
        if (auto kunde = treffer_bei(position - 1))
            return kunde;
    m_suche.davor = m_suche.dahinter = 0;
    return std::nullopt;
}

std::optional<t_kunde> Kundendatenbank::serv_suche_ersten_datensatz_in_k_db() {
    // davor needs no reset, as the search sets both bounds whether it finds something or not.
    m_suche.dahinter = 0;
    return serv_suche_naechsten_datensatz_in_k_db();
}

std::optional<t_kunde> Kundendatenbank::serv_suche_letzten_datensatz_in_k_db() {
    m_suche.davor = c_hinter_allen;
    return serv_suche_vorhergehenden_datensatz_in_k_db();
}
