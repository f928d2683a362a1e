/*
 * Looks words up in a main dictionary of two files, loaded once into globals, and in an optional
 * user dictionary held by the Woerterbuecher object. oeffne has to succeed first, because the
 * lookups dereference the loaded data without testing it. A word is turned into its search form
 * and tried in the word list, the word tree and the user dictionary, in that order; suggestions
 * pass over the word list. The answer is then carried over to the spelling that was typed.
 */
#include "proofing/dictionaries.h"

#include "base/characters.h"
#include "base/files.h"
#include "base/messages/proofing.h"
#include "base/progress_box.h"
#include "document/config.h"
#include "platform/places.h"
#include "proofing/proofing.h"
#include "proofing/word_tree.h"

namespace {

constexpr std::string_view c_wb_dat = "WB.DAT";
constexpr std::string_view c_fast_wb = "FAST.WB";

// Empty until a run that wants the main dictionary loads them, then shared by later runs until
// Loesche_wb_daten.
std::optional<Wortbaum> l_wortbaum;
std::optional<Wortliste> l_wortliste;

Pfad wb_datei(std::string_view name) {
    return datei_im_ordner(pfad_morvek(), name);
}

bool melde_fehlende_datei(t_pruefung pruefung, std::string_view name) {
    gib_fehler_aus(
        pruefung == t_pruefung::trennen ? Meldung::trennen_ohne_woerterbuch : Meldung::korrektur_ohne_woerterbuch,
        wb_datei(name));
    return false;
}

bool melde_beschaedigte_datei(t_pruefung pruefung, std::string_view name) {
    gib_fehler_aus(pruefung == t_pruefung::trennen ? Meldung::trennen_mit_beschaedigtem_woerterbuch
                                                   : Meldung::korrektur_mit_beschaedigtem_woerterbuch,
                   wb_datei(name));
    return false;
}

// A failure leaves `buch` empty, so the next call tries the file again; once it is filled, the
// disk is not touched.
template <typename Buch>
bool lade(std::optional<Buch>& buch, std::string_view name, t_pruefung pruefung) {
    if (buch)
        return true;
    const Pfad datei = wb_datei(name);
    // A folder, pipe or device of that name is no dictionary either.
    if (!ist_normale_datei(datei))
        return melde_fehlende_datei(pruefung, name);
    {
        // A dictionary that is there but cannot be read is refused or retried as any other file is.
        Fortschrittsbox fortschritt(Meldung::woerterbuch_wird_geladen);
        const std::optional<Bytes> inhalt = lies_datei(datei);
        if (!inhalt)
            return false;
        buch = Buch::aus_abbild(std::string(als_text(*inhalt)));
    }
    // The block above has ended, so the progress box is destroyed before a message about damage
    // comes up.
    return buch || melde_beschaedigte_datei(pruefung, name);
}

// If the second file fails, the first stays loaded, and the next attempt goes straight to the
// second.
bool Lade_trenndaten(t_pruefung pruefung) {
    return lade(l_wortbaum, c_wb_dat, pruefung) && lade(l_wortliste, c_fast_wb, pruefung);
}

// Capitals are formed while the word is still in the Windows code page, and only then is it
// converted.
std::string als_suchwort(std::string_view wort) {
    return ansi_to_oem(grosschreiben(wort));
}

// Puts the marks of a dictionary's answer between the letters of the word as it was typed.
std::string uebertrage_trennstellen(std::string_view wort, std::string_view silben) {
    // The answer's letters are counted, not compared: "Wagen" with WA, mark, GEN gives "Wa", mark,
    // "gen". A mark before the first letter, a second one in a row and one behind the last letter
    // are dropped.
    std::string ergebnis;
    for (const char c : silben) {
        if (wort.empty())
            break;
        if (c != Wb::trennmarke) {
            ergebnis += wort.front();
            wort.remove_prefix(1);
        } else if (!ergebnis.empty() && ergebnis.back() != Wb::trennmarke) {
            ergebnis += c;
        }
    }
    return ergebnis;
}

// A dictionary's word in small letters, with a capital at its start if `vorbild` has one.
std::string in_schreibweise_von(std::string_view vorbild, std::string_view silben) {
    std::string wort = kleinschreiben(oem_to_ansi(plain_word(silben)));
    // A character that is its own capital counts as one. Neither word may be empty here;
    // erzeuge_vorschlaege gives up on short words before it gets this far.
    if (c_grossbuchstabe[vorbild.front()] == vorbild.front())
        wort.front() = c_grossbuchstabe[wort.front()];
    return wort;
}

}  // namespace

bool wb_dateien_vorhanden(t_pruefung pruefung) {
    // Stops at the first missing file, so the user sees one message even if both are gone.
    return std::ranges::all_of(std::array{c_wb_dat, c_fast_wb}, [&](std::string_view name) {
        return datei_existiert(wb_datei(name)) || melde_fehlende_datei(pruefung, name);
    });
}

// Not to be called while a Woerterbuecher object with the main dictionary is still in use, since
// its lookups rely on both being loaded.
void Loesche_wb_daten() {
    l_wortbaum.reset();
    l_wortliste.reset();
}

bool ist_ignoriertes_grosswort(std::string_view wort) {
    return g_config.grosswoerter_ignorieren &&
           std::ranges::all_of(wort, [](char c) { return c_grossbuchstabe[c] == c; });
}

std::optional<Woerterbuecher> Woerterbuecher::oeffne(t_pruefung pruefung) {
    Woerterbuecher buecher;
    buecher.m_mit_hauptwoerterbuch = g_config.hauptwoerterbuch;
    if (buecher.m_mit_hauptwoerterbuch && !Lade_trenndaten(pruefung))
        return std::nullopt;
    if (const Pfad datei = g_config.benutzerwoerterbuch; !datei.empty())
        buecher.verwende_benutzerwoerterbuch(datei);
    return buecher;
}

void Woerterbuecher::verwende_benutzerwoerterbuch(const Pfad& datei) {
    m_benutzer = Benutzerwoerterbuch::oeffne(datei);
    // On failure the path is emptied, so the next oeffne does not try the same file again.
    g_config.benutzerwoerterbuch = m_benutzer ? datei : Pfad();
}

std::optional<std::string> Woerterbuecher::suche_silben(const std::string& gesucht) const {
    std::optional<std::string> silben;
    if (m_mit_hauptwoerterbuch)
        silben = l_wortbaum->suche(gesucht);
    // The user dictionary is asked only when the main one has no answer, so the main one's
    // hyphenation wins.
    if (!silben && m_benutzer)
        silben = m_benutzer->suche(gesucht);
    return silben;
}

bool Woerterbuecher::kennt(std::string_view wort) const {
    const std::string gesucht = als_suchwort(wort);
    return (m_mit_hauptwoerterbuch && l_wortliste->enthaelt(gesucht)) || suche_silben(gesucht);
}

std::optional<std::string> Woerterbuecher::trenne_wort(std::string_view wort) const {
    const std::string gesucht = als_suchwort(wort);
    // A word in this list comes back without points: known, but with no place to divide it.
    if (m_mit_hauptwoerterbuch && l_wortliste->enthaelt(gesucht))
        return std::string(wort);
    const std::optional<std::string> silben = suche_silben(gesucht);
    if (!silben)
        return std::nullopt;
    return uebertrage_trennstellen(wort, *silben);
}

std::vector<std::string> Woerterbuecher::erzeuge_vorschlaege(std::string_view wort) const {
    constexpr std::size_t fest = 2;
    std::vector<std::string> vorschlaege;
    const std::string gesucht = als_suchwort(wort.substr(0, Wb::max_wortlaenge));
    if (gesucht.size() <= fest)
        return vorschlaege;

    // With "HAUS" and the joker written as ?, the three passes try HA?S and HAU?, then HA?US,
    // HAU?S and HAUS?, then HAS and HAU. Each pattern yields one suggestion at most, and one
    // already found is not added twice.
    const auto versuche_ueberall = [&](std::size_t entfernen, std::size_t joker) {
        for (std::size_t pos = fest; pos + entfernen <= gesucht.size(); ++pos) {
            const auto silben = suche_silben(std::string(gesucht).replace(pos, entfernen, joker, Wb::joker));
            if (!silben)
                continue;
            std::string vorschlag = in_schreibweise_von(wort, *silben);
            if (std::ranges::find(vorschlaege, vorschlag) == vorschlaege.end())
                vorschlaege.push_back(std::move(vorschlag));
        }
    };
    versuche_ueberall(1, 1);  // a wrong letter
    versuche_ueberall(0, 1);  // a missing one
    versuche_ueberall(1, 0);  // one too many
    return vorschlaege;
}
