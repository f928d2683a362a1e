/*
 * Edits profile files as lists of lines: the file is read whole, a line is replaced or inserted,
 * and the list is written back with CR LF. Searches compare normal forms, while the lines
 * themselves keep their spelling. A file that does not exist counts as empty, so the first write
 * creates it. erzeuge_eintrag_in_system_ini leaves the first DEVICE line to schreibe_profil and
 * inserts further ones itself.
 */
#include "setup/profile.h"

#include "base/characters.h"
#include "base/files.h"
#include "base/string_editing.h"
#include "base/strings.h"

namespace {

using Zeilen = std::vector<std::string>;

// Nothing if the file is there but may not be read, which has been told; it is then left as it is.
std::optional<Zeilen> lies_zeilen(const Pfad& datei) {
    if (!datei_existiert(datei))
        return Zeilen{};
    const std::optional<Bytes> inhalt = lies_datei(datei);
    return inhalt ? std::optional(teile_in_zeilen(als_text(*inhalt))) : std::nullopt;
}

void schreibe_zeilen(const Pfad& datei, const Zeilen& zeilen) {
    std::string inhalt;
    for (const std::string& zeile : zeilen)
        inhalt += zeile + "\r\n";
    std::ignore = schreibe_datei_sicher(datei, als_bytes(inhalt));  // a refusal has been told
}

// For comparing only, since blanks within a value go too: "[386 Enh]" and "[386enh]" both become
// "[386ENH]".
std::string normalisiert(std::string zeile) {
    loesche_zeichen(zeile, ' ');
    return grosschreiben(zeile);
}

std::string kopfzeile(std::string_view abschnitt) {
    return "[" + abschnitt + "]";
}

// The first line within any such section whose normal form fits.
Zeilen::iterator suche(Zeilen& zeilen, std::string_view abschnitt, const auto& passt) {
    const std::string kopf = normalisiert(kopfzeile(abschnitt));
    bool im_abschnitt = false;
    for (auto zeile = zeilen.begin(); zeile != zeilen.end(); ++zeile) {
        const std::string text = normalisiert(*zeile);
        // The header line is itself offered to `passt`. schreibe_profil relies on this: its
        // condition that accepts everything finds the header.
        if (text.starts_with('['))
            im_abschnitt = text == kopf;
        if (im_abschnitt && passt(text))
            return zeile;
    }
    return zeilen.end();
}

Zeilen::iterator suche_schluessel(Zeilen& zeilen, std::string_view abschnitt, std::string_view schluessel) {
    // With the "=" in the prefix, a search for "MV" does not stop at "MVK=".
    const std::string anfang = normalisiert(schluessel + "=");
    return suche(zeilen, abschnitt, [&](const std::string& text) { return text.starts_with(anfang); });
}

}  // namespace

std::optional<std::string> lies_profil(const Pfad& datei, std::string_view abschnitt, std::string_view schluessel) {
    Zeilen zeilen = lies_zeilen(datei).value_or(Zeilen{});
    const auto zeile = suche_schluessel(zeilen, abschnitt, schluessel);
    if (zeile == zeilen.end())
        return std::nullopt;
    // Cut from the line as it was written, at the first "=": "Key = a=b" gives "a=b". The match
    // guarantees that there is one.
    std::string wert = zeile->substr(zeile->find('=') + 1);
    delete_leading_zeichen(wert, ' ');
    return wert;
}

void schreibe_profil(const Pfad& datei, std::string_view abschnitt, std::string_view schluessel,
                     std::string_view wert) {
    std::optional<Zeilen> gelesen = lies_zeilen(datei);
    if (!gelesen)
        return;
    Zeilen& zeilen = *gelesen;
    const std::string eintrag = schluessel + "=" + wert;
    // Three cases: the key exists and its line is replaced; only the section exists and the entry
    // goes right below its header; or neither does and both are added at the end.
    if (const auto zeile = suche_schluessel(zeilen, abschnitt, schluessel); zeile != zeilen.end())
        *zeile = eintrag;
    else if (const auto kopf = suche(zeilen, abschnitt, [](const auto&) { return true; }); kopf != zeilen.end())
        zeilen.insert(kopf + 1, eintrag);
    else
        zeilen.insert(zeilen.end(), {kopfzeile(abschnitt), eintrag});
    schreibe_zeilen(datei, zeilen);
}

// The section has many DEVICE keys, which schreibe_profil would take for one.
void erzeuge_eintrag_in_system_ini(const Pfad& windows_ordner, const Pfad& system_ordner) {
    constexpr std::string_view abschnitt = "386Enh", schluessel = "DEVICE";
    const Pfad datei = datei_im_ordner(windows_ordner, "SYSTEM.INI");
    const std::string treiber = (system_ordner / "WIN32S/W32S.386").utf8();
    // With no DEVICE line yet, the plain write is enough and adds the section or the file if need
    // be. An unreadable file comes this way too, and schreibe_profil then leaves it alone.
    if (!lies_profil(datei, abschnitt, schluessel))
        return schreibe_profil(datei, abschnitt, schluessel, treiber);

    const std::string eintrag = schluessel + "=" + treiber;
    std::optional<Zeilen> gelesen = lies_zeilen(datei);
    if (!gelesen)
        return;
    Zeilen& zeilen = *gelesen;
    // The whole line is compared, so a second installation with the same path adds nothing and
    // does not overwrite SYSTEM.OLD.
    if (suche(zeilen, abschnitt, [&](const std::string& text) { return text == normalisiert(eintrag); }) !=
        zeilen.end())
        return;
    if (!datei_kopieren(datei, datei_im_ordner(windows_ordner, "SYSTEM.OLD")))
        return;  // without the copy of what it was, the file stays as it is
    // Inserting invalidates the iterator, so it is replaced by the one returned. That points to
    // the new line, and the loop goes on behind it.
    for (auto zeile = zeilen.begin(); zeile != zeilen.end(); ++zeile)
        if (normalisiert(*zeile) == normalisiert(kopfzeile(abschnitt)))
            zeile = zeilen.insert(zeile + 1, eintrag);
    schreibe_zeilen(datei, zeilen);
}
