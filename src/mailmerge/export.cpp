/*
 * Collects lines of records and writes them to a data file, and makes such lines from customers.
 * bereite_vor has to come first, since it sets m_datei. Single records and groups both end in
 * schreibe, which builds the whole new content in memory before it writes the file. m_begonnen
 * then spares the user the question about overwriting.
 */
#include "mailmerge/export.h"

#include "base/characters.h"
#include "base/files.h"
#include "base/messages/mailmerge.h"
#include "dialogs/file_dialog.h"
#include "mailmerge/data_file.h"

namespace {

constexpr i64 c_platzreserve = 65536;

}  // namespace

i64 Exportdatei::freier_platz() const {
    const i64 frei = zq_diskfree(m_datei);
    // A negative answer counts as unlimited room, so that the export is at least tried.
    return frei < 0 ? INT64_MAX : frei - c_platzreserve;
}

bool Exportdatei::bereite_vor(i64 platzbedarf) {
    if (m_datei.empty()) {
        t_dateidaten wahl;
        if (!show_ls_pic(wahl, t_laden_speichern::speichern, t_ls_modus::steuerdatei_erzeugen,
                         t_dateipfad_typ::serienbrief))
            return false;
        m_datei = wahl.name;
    }
    if (freier_platz() >= platzbedarf)
        return true;
    gib_fehler_aus(Meldung::speichermedium_voll);
    return false;
}

bool Exportdatei::schreibe(std::string_view kopfzeile, std::string_view zeilen) {
    const bool anfuegen =
        datei_existiert(m_datei) && (m_begonnen || !frage_ja_nein(Meldung::ueberschreiben_oder_anfuegen));
    std::string inhalt;
    if (anfuegen) {
        const std::optional<Bytes> bisher = lies_datei(m_datei);
        if (!bisher)
            return false;
        inhalt = als_text(*bisher);
    }
    // The header line goes only into an empty content; a file that is appended to keeps its own.
    // If its last line has no end, the first new record would otherwise run into it.
    if (inhalt.empty())
        inhalt = kopfzeile;
    else if (!inhalt.ends_with('\n'))
        inhalt += "\r\n";
    inhalt += zeilen;
    if (!schreibe_datei_sicher(m_datei, als_bytes(inhalt)))
        return false;
    m_begonnen = true;
    return true;
}

void Exportdatei::schreibe_satz(std::string_view kopfzeile, std::string_view zeile) {
    if (schreibe(kopfzeile, zeile))
        gib_fehler_aus(Meldung::datensatz_gesichert);
}

void Exportdatei::schreibe_gruppe(std::string_view kopfzeile,
                                  const std::function<std::optional<std::string>()>& naechste_zeile) {
    const i64 platz = freier_platz();
    std::string zeilen;
    i64 anzahl = 0;
    std::optional<std::string> zeile;
    {
        const Sanduhr warten;
        // The line is fetched before the room is tested. If the room runs out, `zeile` therefore
        // still holds the line left over, which is how the code below knows that records are
        // missing.
        for (; (zeile = naechste_zeile()) && std::ssize(zeilen) < platz; ++anzahl)
            zeilen += *zeile;
    }
    if (!schreibe(kopfzeile, zeilen))
        return;
    if (zeile)
        gib_fehler_aus(Meldung::datei_unvollstaendig, m_datei);
    gib_fehler_aus(Meldung::datensaetze_geschrieben, anzahl);
}

std::string liefere_kopfzeile() {
    std::vector<std::string> namen;
    // liefere_kundenzeile goes through the same list, which keeps names and values in step.
    for (const t_kundenfeld& feld : kundenfelder())
        namen.push_back(txt(feld.name));
    return datenzeile(namen, Anfuehrung::falls_noetig);
}

std::string liefere_kundenzeile(const t_kundenstamm& kunde) {
    std::vector<std::string> werte;
    for (const t_kundenfeld& feld : kundenfelder())
        werte.push_back(oem_to_ansi(feld.lies(kunde)));
    // datenzeile looks for quotation marks of the Windows code page, hence the conversion of each
    // value before it and of the whole line after it.
    return ansi_to_oem(datenzeile(werte, Anfuehrung::immer));
}
