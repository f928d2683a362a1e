/*
 * Lists, filters and edits the information fields that documents carry in their text layout.
 * Reading and writing share dekodiere_info, which finds the place of the fields from the file's
 * version, and fuer_jedes_feld, which fixes their order. A directory search walks the folders
 * recursively if asked to, reads the information of each file that fits the mask and keeps those
 * that pass the filter.
 */
#include "files/document_list.h"

#include "base/characters.h"
#include "base/files.h"
#include "base/locks.h"
#include "base/messages/document_manager.h"
#include "base/wildcard.h"
#include "document/codecs.h"
#include "files/native_format.h"
#include "files/versions.h"

namespace {

struct t_gespeicherte_info {
    t_dateidokument info;
    std::size_t offset = 0;  // in the file
};

// Calls `aktion` with the same field of both records, in their stored order.
void fuer_jedes_feld(auto& a, auto& b, auto aktion) {
    aktion(a.titel, b.titel);
    aktion(a.autor, b.autor);
    aktion(a.thema, b.thema);
    aktion(a.erstelldatum, b.erstelldatum);
    aktion(a.reserviert, b.reserviert);
}

std::optional<t_gespeicherte_info> dekodiere_info(Bytesicht datei) {
    try {
        ByteLeser leser(datei);
        const t_dateiversion version = lies_header_nach_version(leser).code;
        // position() is now the end of the header; if that is 200 and the version's offset 50, the
        // fields start at byte 250.
        t_gespeicherte_info gespeichert{{}, leser.position() + dokumentinfo_offset(version)};
        leser.frei(text_layout_groesse(version));
        leser.gehe_zu(gespeichert.offset);
        // Without the magic the fields stay empty but a result is still returned, so
        // schreibe_dokumenteninfo tests the magic itself before it writes.
        if (hat_native_magie(datei))
            fuer_jedes_feld(gespeichert.info, gespeichert.info, [&](auto& feld, auto&) { leser.text(feld); });
        return gespeichert;
    } catch (const Formatfehler&) {
        return std::nullopt;
    }
}

// False once the search has been stopped.
bool xlies_directory(const Pfad& ordner, const t_dokumentsuche& suche, const std::function<bool()>& weiter,
                     std::vector<t_listenzeile>& liste) {
    liste.push_back({ordner, std::nullopt});
    const std::vector<Ordnereintrag> eintraege = liste_ordner(ordner);
    for (const Ordnereintrag& eintrag : eintraege) {
        if (eintrag.ist_ordner || !passt_zur_maske(eintrag.pfad.dateiname(), suche.maske))
            continue;
        if (const auto info = lies_dokumenteninfo(eintrag.pfad); info && passt_zum_filter(*info, suche.filter))
            liste.push_back({eintrag.pfad, info});
    }

    // At the root the parent is the folder itself, and no way up is listed.
    if (!suche.mit_unterverzeichnissen && !ist_dieselbe_datei(ordner, ordner / ".."))
        liste.push_back({ordner / "..", std::nullopt});
    for (const Ordnereintrag& eintrag : eintraege) {
        if (!eintrag.ist_ordner || eintrag.ist_link)
            continue;
        // A flat search lists the subfolder here; in a recursive one the nested call adds that
        // line itself.
        if (!suche.mit_unterverzeichnissen)
            liste.push_back({eintrag.pfad, std::nullopt});
        else if (!weiter() || !xlies_directory(eintrag.pfad, suche, weiter, liste))
            return false;
    }
    return true;
}

}  // namespace

std::optional<t_dateidokument> lies_dokumenteninfo(const Pfad& datei) {
    const std::optional<Bytes> anfang = lies_datei_falls_moeglich(datei, c_header_bytes + c_text_layout_bytes);
    const std::optional<t_gespeicherte_info> gespeichert = anfang ? dekodiere_info(*anfang) : std::nullopt;
    // A locked file is left out as well, and the lock is asked for only after the contents have
    // proved readable.
    if (!gespeichert || ist_file_gelockt(datei))
        return std::nullopt;
    return gespeichert->info;
}

bool schreibe_dokumenteninfo(const Pfad& datei, const t_dateidokument& info) {
    // Held until the return, so the image read and the image written back belong together.
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(datei);
    Bytes inhalt = lies_datei_falls_moeglich(datei).value_or(Bytes{});
    const std::optional<t_gespeicherte_info> gespeichert = dekodiere_info(inhalt);
    if (!gespeichert || !hat_native_magie(inhalt)) {
        gib_fehler_aus(Meldung::keine_morvek_datei, datei);
        return false;
    }

    auto ziel = inhalt.begin() + static_cast<std::ptrdiff_t>(gespeichert->offset);
    fuer_jedes_feld(gespeichert->info, info, [&](const auto& alt, const auto& neu) {
        // Each new field is encoded even if unchanged, because its length moves ziel on to the
        // next one. Overwriting in place needs the old and the new field to be equally long.
        ByteSchreiber feld;
        feld.text(neu);
        if (alt != neu)
            std::ranges::copy(feld.bytes, ziel);
        ziel += std::ssize(feld.bytes);
    });
    return schreibe_datei_sicher(datei, inhalt);
}

bool passt_zum_filter(const t_dateidokument& info, const t_dateidokument& filter) {
    const auto passt = [](std::string_view text, std::string_view muster) {
        return text_ist_enthalten(grosschreiben(oem_to_ansi(muster)), oem_to_ansi(text));
    };
    return passt(info.titel, filter.titel) && passt(info.autor, filter.autor) && passt(info.thema, filter.thema);
}

std::vector<t_listenzeile> lies_directory(const t_dokumentsuche& suche, const std::function<bool()>& weiter) {
    std::vector<t_listenzeile> liste;
    // The result is not needed: after a stop the list holds what was found so far.
    xlies_directory(suche.ordner, suche, weiter, liste);
    return liste;
}

std::string liste_als_text(const std::vector<t_listenzeile>& liste) {
    std::string text;
    for (const auto& [pfad, info] : liste)
        if (info)
            text += pfad.text() + "\t " + oem_to_ansi(info->thema) + "\t " + oem_to_ansi(info->titel) + "\t " +
                    oem_to_ansi(info->autor) + "\r\n";
    return text;
}
