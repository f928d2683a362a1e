/*
 * Keeps a word list in memory in step with a text file. Opening checks the file, locks it, reads
 * its lines and indexes them for look-ups; adding a word builds a new list, writes it to the file
 * and only then takes it over. The lines are held as read, so a rewrite keeps the other words as
 * they were spelt, while look-ups and comparisons use copies with uniform marks. The index must be
 * rebuilt whenever the lines change.
 */
#include "proofing/user_dictionary.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/file_kinds.h"
#include "base/files.h"
#include "base/messages/proofing.h"
#include "proofing/word_tree.h"

namespace {

constexpr std::size_t c_probenlaenge = 254;

// Both spellings of a mark come out the same, so a line with "|" is recognised as a duplicate of a
// new word with Wb::trennmarke.
std::string mit_trennmarken(std::string_view zeile) {
    std::string wort(zeile.substr(0, Wb::max_wortlaenge));
    std::ranges::replace(wort, '|', Wb::trennmarke);
    return wort;
}

// A line holds 45 bytes; a long word gives up its last hyphenation points rather than letters.
std::string als_zeile(std::string_view wort) {
    std::string zeile = ansi_to_oem(grosschreiben(wort));
    // With 47 bytes and one mark, the first round drops the mark and the second, finding none, the
    // last letter, which leaves 45.
    while (zeile.size() > Wb::max_wortlaenge) {
        const std::size_t marke = zeile.rfind(Wb::trennmarke);
        zeile.erase(marke == zeile.npos ? zeile.size() - 1 : marke, 1);
    }
    return zeile;
}

}  // namespace

bool ist_ascii_wb(const Pfad& datei) {
    if (datei.empty() || !datei_existiert(datei))
        return !datei.empty();
    const Bytes inhalt = lies_datei_falls_moeglich(datei).value_or(Bytes{});
    const std::string_view text = als_text(inhalt);
    // A file that is empty or cannot be read is refused here: find gives npos, which is not below
    // c_probenlaenge.
    return text.find('\n') < c_probenlaenge && text.find('\0') == text.npos &&
           IN_(dateiformat(inhalt), t_dateiformate::dos_text, t_dateiformate::win_text);
}

std::string plain_word(std::string_view wort) {
    using namespace Steuerzeichen;
    std::string ergebnis(wort);
    std::erase_if(ergebnis, [](char c) {
        return IN_(c, trennstrich, system_seitenumbruch, system_leerseite, system_spaltenumbruch);
    });
    return ergebnis;
}

std::optional<Benutzerwoerterbuch> Benutzerwoerterbuch::oeffne(const Pfad& datei) {
    Benutzerwoerterbuch buch;
    if (!ist_ascii_wb(datei)) {
        gib_fehler_aus(Meldung::kein_benutzerwoerterbuch, datei);
        return std::nullopt;
    }
    if (is_read_only(datei) || !zq_teste_und_sperre_datei_dauerhaft(buch.m_sperre, datei)) {
        gib_fehler_aus(Meldung::benutzerwoerterbuch_belegt, datei);
        return std::nullopt;
    }
    buch.m_datei = datei;
    if (datei_existiert(datei)) {
        const std::optional<Bytes> inhalt = lies_datei(datei);
        if (!inhalt)
            return std::nullopt;
        buch.m_zeilen = teile_in_zeilen(als_text(*inhalt));
    }
    buch.indiziere();
    return buch;
}

void Benutzerwoerterbuch::indiziere() {
    m_woerter.clear();
    m_erste.clear();
    for (const std::string& zeile : m_zeilen) {
        m_woerter.push_back(plain_word(mit_trennmarken(zeile)));
        // If two lines give the same word, try_emplace keeps the first. m_woerter takes both, so
        // that its positions go on matching those in m_zeilen.
        m_erste.try_emplace(m_woerter.back(), m_woerter.size() - 1);
    }
}

std::optional<std::string> Benutzerwoerterbuch::suche(const std::string& wort) const {
    if (const auto zeile = m_erste.find(wort); zeile != m_erste.end())
        return mit_trennmarken(m_zeilen[zeile->second]);
    if (wort.find(Wb::joker) == wort.npos)
        return std::nullopt;
    const auto treffer = std::ranges::find_if(m_woerter, [&](const std::string& eintrag) {
        // With the joker written as ?, H?US finds HAUS but ?AUS does not, since the first letters
        // are compared as they are. Equal sizes turn the prefix test into one of the whole word.
        return eintrag.size() == wort.size() && eintrag[0] == wort[0] && beginnt_mit_joker(wort, eintrag);
    });
    if (treffer == m_woerter.end())
        return std::nullopt;
    return mit_trennmarken(m_zeilen[treffer - m_woerter.begin()]);
}

bool Benutzerwoerterbuch::einfuegen(std::string_view wort) {
    if (is_read_only(m_datei)) {
        gib_fehler_aus(Meldung::ist_schreibgeschuetzt, m_datei);
        return false;
    }
    const std::string neu = als_zeile(wort);
    // Changes go into a copy, so a failed write leaves the lines and the index as they were.
    std::vector<std::string> zeilen = m_zeilen;
    // A new word goes before the first line that sorts behind it, or to the end if there is none.
    // A word already present is not added again, though the file is still written.
    if (std::ranges::find(zeilen, neu, mit_trennmarken) == zeilen.end())
        zeilen.insert(std::ranges::find_if(zeilen, [&](auto& zeile) { return mit_trennmarken(zeile) > neu; }), neu);

    std::string inhalt;
    for (const std::string& zeile : zeilen)
        inhalt += zeile + "\r\n";
    // The word is known only once it is in the file, so that the next start knows it too.
    if (!schreibe_datei_sicher(m_datei, als_bytes(inhalt)))
        return false;
    m_zeilen = std::move(zeilen);
    indiziere();
    return true;
}
