/*
 * Converts between the lines of a data file and lists of values. For reading, steuertext_aus_bytes
 * settles the code page, pruefe_steuerdatei cleans the lines and takes the first usable one as
 * field names, and lege_steuerdaten_an cuts the others into values. Names and values come off a
 * line through the same liefere_naechsten_wert, which shortens the line it is given. For writing,
 * datenzeile quotes by the rules of that function, so a change to the separators or quotation
 * marks concerns both directions. Nothing is kept between calls.
 */
#include "mailmerge/data_file.h"

#include "base/characters.h"
#include "base/file_kinds.h"
#include "base/files.h"
#include "base/messages/mailmerge.h"
#include "base/string_editing.h"

namespace {

constexpr std::size_t c_wertlaenge = 64;
constexpr std::size_t c_namenslaenge = 16;
constexpr std::string_view c_trenner = "\t;,";
constexpr char c_kommentar = '!';
constexpr char c_trennstelle = 5;
constexpr char c_dos_dateiende = 26;
constexpr zeichenmenge c_anfuehrungszeichen("\"„“”"_t);
constexpr zeichenmenge c_haeufige_akzente("äöüÄÖÜßéèêàâçñ"_t);

std::size_t naechster_trenner(std::string_view zeile) {
    return zeile.find_first_of(c_trenner);
}

// Gives the text in front of `ende`, and removes it together with the character at `ende`.
std::string_view nimm_bis(std::string_view& zeile, std::size_t ende) {
    const std::string_view text = zeile.substr(0, ende);
    // `ende` may be npos: the text is then the whole line, and the limit leaves the line empty.
    // Otherwise "Meier;Ulm" with 5 gives "Meier" and leaves "Ulm".
    zeile.remove_prefix(std::min(text.size() + 1, zeile.size()));
    return text;
}

std::optional<std::vector<std::string>> lies_feldnamen(std::string_view zeile) {
    std::vector<std::string> namen;
    // A separator at the end of the line adds no empty name, since nothing is left to read after
    // it; "A;;B" does fail.
    while (!zeile.empty()) {
        if (namen.size() == c_hoechstzahl_felder) {
            gib_fehler_aus(Meldung::zu_viele_selektoren, c_hoechstzahl_felder);
            return std::nullopt;
        }
        std::string name = grosschreiben(liefere_naechsten_wert(zeile));
        entferne_schlabber(name);
        if (name.empty()) {
            gib_fehler_aus(Meldung::leerer_feldname);
            return std::nullopt;
        }
        // Names are compared in their shortened form, so two that agree in their first 16
        // characters count as the same.
        if (std::ranges::count(namen, name.substr(0, c_namenslaenge)) > 0) {
            gib_fehler_aus(Meldung::doppelter_feldname, name);
            return std::nullopt;
        }
        namen.push_back(name.substr(0, c_namenslaenge));
    }
    return namen;
}

std::vector<std::string> lies_werte(std::string_view zeile, std::size_t felder) {
    std::vector<std::string> werte;
    // Values beyond the last field are ignored, and a short line gives a short record.
    while (!zeile.empty() && werte.size() < felder)
        werte.push_back(liefere_naechsten_wert(zeile));
    return werte;
}

std::string entschaerft(std::string wert) {
    for (char& zeichen : wert) {
        // A quoted value ends at the next quotation mark and has no way to contain one. The
        // typographic marks have to go too, because pruefe_steuerdatei turns them into straight
        // ones.
        if (c_anfuehrungszeichen[zeichen])
            zeichen = '\'';
        else if (zeichen < ' ' && zeichen != '\t')
            zeichen = ' ';
    }
    return wert;
}

}  // namespace

std::string steuertext_aus_bytes(Bytesicht datei) {
    std::string text(als_text(datei));
    // Left in a line of its own, this mark would become a blank and be read as one more record.
    delete_closing_zeichen(text, c_dos_dateiende);
    if (dateiformat(datei) != t_dateiformate::dos_text)
        return text;
    // A short export may have none of the umlauts that the general test counts.
    std::string aus_dos = oem_to_ansi(text);
    const auto akzente = [](std::string_view lesart) {
        return std::ranges::count_if(lesart, [](char zeichen) { return c_haeufige_akzente[zeichen]; });
    };
    // A tie, as in a text without accents, goes to the DOS reading that the general test
    // suggested.
    return akzente(text) > akzente(aus_dos) ? text : aus_dos;
}

std::string liefere_naechsten_wert(std::string_view& zeile) {
    zeile.remove_prefix(std::min(zeile.find_first_not_of(' '), zeile.size()));
    std::string_view wert;
    if (zeile.starts_with('"')) {
        zeile.remove_prefix(1);
        // Separators inside the quotation marks belong to the value: "Ulm; Donau";7 gives Ulm;
        // Donau and leaves 7. Without a closing mark the value runs to the end of the line.
        wert = nimm_bis(zeile, zeile.find('"'));
        if (const std::size_t trenner = naechster_trenner(zeile); trenner != zeile.npos)
            zeile.remove_prefix(trenner + 1);
    } else {
        wert = nimm_bis(zeile, naechster_trenner(zeile));
    }
    // Shortened only after the whole value has left the line, so that its tail is not taken for
    // the next value.
    return std::string(wert.substr(0, c_wertlaenge));
}

std::optional<t_gepruefte_steuerdatei> pruefe_steuerdatei(std::string_view text, const std::function<void()>& weiter) {
    t_gepruefte_steuerdatei datei;
    for (std::string& zeile : teile_in_zeilen(text)) {
        if (weiter)
            weiter();
        if (zeile.empty() || zeile.front() == c_kommentar)
            continue;
        // Values end up in a document's lines, where a control code would be a formatting code.
        std::ranges::replace_if(
            zeile, [](char zeichen) { return zeichen < ' ' && zeichen != '\t' && zeichen != c_trennstelle; }, ' ');
        std::ranges::replace_if(
            zeile, [](char zeichen) { return c_anfuehrungszeichen[zeichen]; }, '"');
        // A line that is not empty gives at least one name or an error, so a filled list shows
        // that the names have been read. A text of comments alone passes, with neither names nor
        // lines.
        if (!datei.namen.empty()) {
            datei.zeilen.push_back(std::move(zeile));
        } else if (auto namen = lies_feldnamen(zeile)) {
            datei.namen = std::move(*namen);
        } else {
            return std::nullopt;
        }
    }
    return datei;
}

t_steuerdaten lege_steuerdaten_an(t_gepruefte_steuerdatei datei, const std::function<void()>& weiter) {
    t_steuerdaten daten{std::move(datei.namen), {}};
    daten.saetze.reserve(datei.zeilen.size());
    for (const std::string& zeile : datei.zeilen) {
        if (weiter)
            weiter();
        // The names have been moved out of `datei`, so their number must come from `daten`.
        daten.saetze.push_back(lies_werte(zeile, daten.namen.size()));
    }
    return daten;
}

std::optional<t_steuerdaten> analysiere_steuerdatei(std::string_view text) {
    std::optional<t_gepruefte_steuerdatei> datei = pruefe_steuerdatei(text);
    if (!datei)
        return std::nullopt;
    return lege_steuerdaten_an(std::move(*datei));
}

std::string datenzeile(std::span<const std::string> werte, Anfuehrung anfuehrung) {
    std::string zeile;
    for (const std::string& roh : werte) {
        const std::string wert = entschaerft(roh);
        // Compared by address, since an earlier value may have the same text as the last.
        const bool letzter = &roh == &werte.back();
        // An empty last value would count as missing.
        const bool noetig =
            naechster_trenner(wert) != wert.npos || wert.starts_with(c_kommentar) || (letzter && wert.empty());
        zeile += anfuehrung == Anfuehrung::immer || noetig ? '"' + wert + '"' : wert;
        if (anfuehrung == Anfuehrung::immer || !letzter)
            zeile += '\t';
    }
    return zeile + "\r\n";
}
