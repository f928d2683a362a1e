/*
 * Carries out serial printing and the import of customers from a data file. Both commands let the
 * user choose a file and get its records from lies_steuerdatei, which has already reported the
 * reason when it gives nothing. Printing puts the values of one record after another behind
 * g_selektoren and prints the current document each time. The import first matches the field names
 * with those of a customer, then lets the database fetch the customers one by one.
 */
#include "mailmerge/serial_letters.h"

#include "base/characters.h"
#include "base/files.h"
#include "base/guards.h"
#include "base/messages/dialogs.h"
#include "base/messages/mailmerge.h"
#include "base/progress_box.h"
#include "dialogs/file_dialog.h"
#include "document/open_documents.h"
#include "edit/clipboard.h"
#include "edit/close_document.h"
#include "edit/commands/print.h"
#include "files/snapshot.h"
#include "layout/fields.h"
#include "layout/new_document.h"
#include "layout/print_state.h"
#include "layout/redisplay.h"
#include "mailmerge/customers/database.h"
#include "mailmerge/mailmerge.h"
#include "platform/places.h"

namespace {

// With room for the index entries and their temporary copies.
constexpr i64 c_platzbedarf_je_kunde = 3 * c_kundensatzgroesse;

// The text of a document, by way of a work document that is only formatted.
std::optional<std::string> konvertiere_steuerdatei(const Pfad& datei) {
    const Fortschrittsbox fortschritt(Meldung::steuerdatei_wird_konvertiert, datei);
    const DokumentWechsel zurueck;
    // Noted before the work document is created, so that it is the slot of the document that was
    // current on entry.
    const int vater = g_cur_file;
    if (!ex_neue_datei(t_show::nur_formatieren, arbeitsdatei("$SERIE.TXT")))
        return std::nullopt;
    // Set up only once the work document exists, so a failed creation closes nothing. Being
    // declared after `zurueck`, it runs before it; the text to be returned is taken before either.
    const AmEnde schliessen([] { ex_datei_schliessen(t_show::nur_formatieren); });
    g.dokumentenart = t_dokumentenart::serienbrief;
    g.vater_slot = vater;
    if (!ex_paste(datei, t_show::nur_formatieren))
        return std::nullopt;
    return als_klartext(ganzer_text(), t_dateiformate::win_text, 0, t_absatzende::tabellenzeile);
}

std::optional<std::string> lies_steuertext(const Pfad& datei) {
    // The file on disk lacks the changes made in the open document, so printing from it would use
    // old records. An open document without changes does no harm.
    if (const std::optional<int> slot = datei_schon_geladen(datei); slot && dokument_im_slot(*slot).geaendert) {
        gib_fehler_aus(Meldung::steuerdatei_ungespeichert, datei);
        return std::nullopt;
    }
    const std::optional<Bytes> bytes = lies_datei_falls_moeglich(datei);
    if (!bytes) {
        gib_fehler_aus(datei_existiert(datei) ? Meldung::zugriff_nicht_moeglich : Meldung::steuerdatei_fehlt, datei);
        return std::nullopt;
    }
    // Only a document in the program's own format needs formatting to get at its text; everything
    // else is treated as a text file.
    if (dateiformat(*bytes) != t_dateiformate::morvek)
        return steuertext_aus_bytes(*bytes);
    std::optional<std::string> text = konvertiere_steuerdatei(datei);
    if (!text)
        gib_fehler_aus(Meldung::serienbrief_nicht_druckbar);
    return text;
}

std::optional<std::vector<const t_kundenfeld*>> kundenfelder_fuer(std::span<const std::string> namen) {
    std::vector<const t_kundenfeld*> felder;
    for (const std::string& name : namen) {
        // The result has the order of `namen`, so that a value and its field share an index. The
        // first unknown name ends the search.
        felder.push_back(finde_kundenfeld(name));
        if (!felder.back()) {
            gib_fehler_aus(Meldung::ungueltiger_feldbezeichner, name);
            return std::nullopt;
        }
    }
    return felder;
}

void trage_feld_in_kundensatz_ein(t_kundenstamm& kunde, const t_kundenfeld& feld, std::string wert) {
    std::erase_if(wert, [](char zeichen) { return IN_(zeichen, '?', '*', '"'); });
    // Customers are kept in the DOS code page, while the data file has been converted to that of
    // Windows.
    feld.setze(kunde, ansi_to_oem(wert));
}

void ex_drucke_serienbrief() {
    const std::string gespeichert = g.text_layout.serienbrief_datei.str();
    t_dateidaten wahl{gespeichert.empty() ? Pfad() : finde_gespeicherten_pfad(gespeichert, g.dateiname.ordner())};
    if (!show_ls_pic(wahl, t_laden_speichern::laden, t_ls_modus::steuerdatei_seriendruck, t_dateipfad_typ::serienbrief))
        return;
    // Choosing the stored path again does not mark the document as changed.
    if (wahl.name.utf8() != gespeichert) {
        g.text_layout.serienbrief_datei = wahl.name.utf8();
        Set_file_changed();
    }
    const std::optional<t_steuerdaten> daten = lies_steuerdatei(wahl.name);
    // The data is read first, so a faulty file ends the command before a print is begun.
    // drucken_endinit is reached only after a successful drucken_init.
    if (!daten || !drucken_init(true))
        return;
    drucke_serienbriefe(*daten);
    drucken_endinit();
    format_and_show_all_visible();
}

void ex_importiere_db() {
    t_dateidaten wahl;
    if (!show_ls_pic(wahl, t_laden_speichern::laden, t_ls_modus::datenimport, t_dateipfad_typ::serienbrief))
        return;
    if (const std::optional<t_steuerdaten> daten = lies_steuerdatei(wahl.name)) {
        // Opened only when there are records to enter.
        Kundendatenbank datenbank(kundenordner());
        importiere_datensaetze(*daten, datenbank);
    }
}

}  // namespace

std::optional<t_steuerdaten> lies_steuerdatei(const Pfad& datei) {
    const std::optional<std::string> text = lies_steuertext(datei);
    if (!text)
        return std::nullopt;
    std::optional<t_gepruefte_steuerdatei> geprueft;
    {
        Fortschrittsbox fortschritt(Meldung::steuerdatei_wird_analysiert, datei);
        geprueft = pruefe_steuerdatei(*text, [&] { fortschritt.weiter(); });
    }
    if (!geprueft)
        return std::nullopt;
    // Covers a file with nothing but field names as well as one without any usable line.
    if (geprueft->zeilen.empty()) {
        gib_fehler_aus(Meldung::steuerdatei_ohne_eintraege, datei);
        return std::nullopt;
    }
    Fortschrittsbox fortschritt(Meldung::steuerdatei_wird_angelegt);
    return lege_steuerdaten_an(std::move(*geprueft), [&] { fortschritt.weiter(); });
}

void drucke_serienbriefe(const t_steuerdaten& daten) {
    if (!g.text_layout.folgedokument.empty())
        gib_fehler_aus(Meldung::serienbrief_ohne_verkettung);
    const Voruebergehend ohne_kette(g.text_layout.folgedokument, {});

    std::vector<t_selektor> felder(daten.namen.size());
    // g_selektoren refers to the elements of `felder`, so the loop only has to overwrite them for
    // each record. The vector must not change its size from here on, and must outlive this guard.
    const Voruebergehend mit_feldern(g_selektoren, std::span<const t_selektor>(felder));
    for (std::size_t satz = 0; satz < daten.saetze.size() && !g_druckabbruch; ++satz) {
        const std::vector<std::string>& werte = daten.saetze[satz];
        // With the names ORT and PLZ, a record that has only "Ulm" prints Ulm and ?PLZ?, so the
        // gap shows in the letter. A value that is present but empty prints as empty.
        for (std::size_t i = 0; i < felder.size(); ++i)
            felder[i] = {daten.namen[i], i < werte.size() ? werte[i] : '?' + daten.namen[i] + '?'};
        zeige_druckfortschritt(str1(satz + 1) + " / " + str1(daten.saetze.size()));
        drucke_dokument();
    }
}

void importiere_datensaetze(const t_steuerdaten& daten, Kundendatenbank& datenbank) {
    const i64 frei = zq_diskfree(datenbank.datei());
    // Negative means that the free space is unknown, and the import goes on. Otherwise one
    // customer more than needed must fit: 10 records ask for the room of 33 customer records.
    if (frei >= 0 && frei < (std::ssize(daten.saetze) + 1) * c_platzbedarf_je_kunde) {
        gib_fehler_aus(Meldung::datei_nicht_anlegbar, datenbank.datei());
        return;
    }
    // All names are matched before the first customer is entered, so an unknown one leaves the
    // database as it was.
    const auto felder = kundenfelder_fuer(daten.namen);
    if (!felder)
        return;

    Fortschrittsbox fortschritt(Meldung::kundenfortschritt);
    datenbank.trage_kunden_ein(daten.saetze.size(), [&](std::size_t satz) {
        const std::vector<std::string>& werte = daten.saetze[satz];
        t_kundenstamm kunde;
        // lies_werte gives no more values than there are names, so the index stays within
        // `felder`. Fields without a value keep what a new t_kundenstamm holds.
        for (std::size_t i = 0; i < werte.size(); ++i)
            trage_feld_in_kundensatz_ein(kunde, *(*felder)[i], werte[i]);
        // Comes after the fields, so that a number from the data file cannot replace the new one.
        kunde.nummer = datenbank.serv_liefere_neuen_kundendatensatz().nummer;
        fortschritt.setze_text(Meldung::kundenfortschritt, liefere_kundenstring(kunde, satz + 1, daten.saetze.size()));
        return kunde;
    });
}

void ex_drucke_serienbrief_oder_importiere_db(t_brief_import art) {
    if (art == t_brief_import::serienbrief)
        ex_drucke_serienbrief();
    else
        ex_importiere_db();
}
