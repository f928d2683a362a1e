/*
 * Browses and edits the customer database in one modal form. The database does the searching: the
 * form sets a criterion, calls a first, previous, next or last step and shows the record that
 * comes back. Typing only marks the form as changed; update_kunden does the writing, and
 * blaettere, nimm_auf, the exports, the import and done call it first. m_kunde, m_satz and
 * m_geaendert together say what the controls stand for, and zeige_kunden sets them along with the
 * controls.
 */
#include "base/messages/mailmerge.h"
#include "base/retry.h"
#include "dialogs/controls/form.h"
#include "edit/clipboard.h"
#include "mailmerge/customers/database.h"
#include "mailmerge/export.h"
#include "mailmerge/mailmerge.h"
#include "platform/file_system.h"

#include <utility>

namespace {

namespace Hilfe {
constexpr int adressenverwaltung = 1026;
constexpr int suchkriterium = 1027;
}  // namespace Hilfe

// The constructor puts the customer folder in place of the @.
constexpr std::string_view c_nur_lesen =
    "Die Adressdaten im Verzeichnis\n\"@\"\ndürfen nur gelesen werden.\nÄnderungen sind nicht möglich."_t;
constexpr std::string_view c_kunde_nicht_gespeichert = "Der Kunde wurde nicht gespeichert."_t;

// The form keeps one of these as long as it is open, so an accepted criterion is the preset of the
// next question and the one that Zeige_ersten searches by.
struct t_suchkriterium {
    std::string text = "*";  // in the DOS code page
    t_suchvektor_kunde vektor = t_suchvektor_kunde::name;
};

// Changes `kriterium` only at OK; after a cancel it still holds the old text and kind, which the
// form goes on using.
bool erfrage_suchkriterium(t_suchkriterium& kriterium) {
    using enum t_suchvektor_kunde;
    Formular dialog("Suchkriterium eingeben", Hilfe::suchkriterium);
    const auto* text = dialog.inhalt().zeile("&Text", new TOEMEdit(kriterium.text, 30));
    Feldraster rahmen = dialog.inhalt().gruppe("Suchen nach");
    auto* wahl = new Optionsgruppe(&dialog);
    // Only the first pair spells out its type, and the braces after it take that type over. Each
    // option carries its enum value as a number, which is cast back at the end.
    for (const auto& [beschriftung, vektor] :
         {std::pair{"Nu&mmer", nummer}, {"&Name", name}, {"&Ort", ort}, {"&Gruppe", gruppe}})
        rahmen.dazu(wahl->option(beschriftung, static_cast<int>(vektor)));
    // The preset also sees to it that an option is chosen, for the choice is read at OK without a
    // check.
    wahl->setze(static_cast<int>(kriterium.vektor));
    if (!dialog.ausfuehren())
        return false;
    kriterium = {text->GetText(), static_cast<t_suchvektor_kunde>(*wahl->wert())};
    return true;
}

class TAdressenverwaltung : public Formular {
public:
    // The fields must be built before Zeige_ersten runs, because zeige_kunden writes into m_nummer
    // and into the edits listed in m_felder.
    TAdressenverwaltung() : Formular("Adressenverwaltung", Hilfe::adressenverwaltung) {
        auto [links, rechts] = inhalt().spalten<2>();
        baue_felder(links);
        baue_navigation(links);
        baue_knoepfe(rechts);
        ok_knopf()->setText("Beenden");
        hilfe_knopf()->setText("Hilfe");
        abbruch_knopf()->hide();
        if (m_nur_lesen)
            gib_fehler_aus(insert_string_for_a(c_nur_lesen, kundenordner().text()));
        Zeige_ersten();
        ok_knopf()->setFocus();
    }

    // However it is closed, edits are stored.
    void done(int ergebnis) override {
        // The edits are read from the controls, so they are stored before the base class ends the
        // dialog.
        update_kunden();
        Formular::done(ergebnis);
    }

private:
    using Suchschritt = std::optional<t_kunde> (Kundendatenbank::*)();

    void baue_felder(Feldraster ort) {
        using namespace Meldung;
        const std::pair<const char*, t_meldung> zeilen[] = {{"&Gruppe", kundenfeld_gruppe},
                                                            {"Anre&de1", kundenfeld_anrede1},
                                                            {"&Vorname", kundenfeld_vorname},
                                                            {"&Name", kundenfeld_name},
                                                            {"&Zusatz", kundenfeld_zusatz},
                                                            {"&Strasse", kundenfeld_strasse},
                                                            {"&Ort", kundenfeld_ort},
                                                            {"&Telefon", kundenfeld_telefon},
                                                            {"Fa&x", kundenfeld_fax},
                                                            {"&Anrede2", kundenfeld_anrede2},
                                                            {"Sonstiges&1", kundenfeld_sonstiges1},
                                                            {"Sonstiges&2", kundenfeld_sonstiges2},
                                                            {"Sonstiges&3", kundenfeld_sonstiges3}};
        // The number is a mere label without an entry in m_felder, so hole_kunden leaves it as it
        // was read.
        m_nummer = ort.anzeige("Nummer", {});
        for (const auto& [beschriftung, name] : zeilen) {
            // The result of the lookup is used unchecked: a row added to the table needs a name
            // that finde_kundenfeld knows.
            const t_kundenfeld* const feld = finde_kundenfeld(txt(name));
            auto* eingabe = ort.zeile(beschriftung, new TOEMEdit({}, static_cast<int>(feld->kapazitaet)));
            eingabe->setze_breite(50);
            eingabe->bei_eingabe([this] { m_geaendert = true; });
            m_felder.emplace_back(feld, eingabe);
        }
    }

    void baue_navigation(Feldraster ort) {
        const std::pair<const char*, Suchschritt> schritte[] = {
            {"&Erster", &Kundendatenbank::serv_suche_ersten_datensatz_in_k_db},
            {"Vorgänger (&4)", &Kundendatenbank::serv_suche_vorhergehenden_datensatz_in_k_db},
            {"Nächster (&5)", &Kundendatenbank::serv_suche_naechsten_datensatz_in_k_db},
            {"Letzte&r", &Kundendatenbank::serv_suche_letzten_datensatz_in_k_db}};
        ort.abstand();
        // The number of columns follows the table, so a further step takes only a further row.
        auto plaetze = ort.spalten<std::size(schritte)>();
        // The member pointer is copied into the handler, since the table is gone by the time the
        // button is pressed.
        for (std::size_t i = 0; i < plaetze.size(); ++i)
            plaetze[i].knopf(schritte[i].first, [this, schritt = schritte[i].second] { blaettere(schritt); });
    }

    // What would change the database is greyed where it may only be read.
    void baue_knoepfe(Feldraster ort) {
        ort.knopf("Au&fnehmen", [this] { nimm_auf(); })->setEnabled(!m_nur_lesen);
        ort.knopf("&Löschen", [this] { loesche(); })->setEnabled(!m_nur_lesen);
        ort.knopf("S&uchkriterium", [this] { suche_neu(); });
        ort.abstand();
        ort.knopf("Einzelaus&wahl", [this] { exportiere_kunden(); });
        ort.knopf("Gruppenwa&hl", [this] { exportiere_gruppe(); });
        ort.knopf("Daten&import", [this] { importiere(); })->setEnabled(!m_nur_lesen);
        ort.abstand();
        ort.knopf("Alles &merken", [this] { merke_alles(); });
        ort.knopf("Anschrift mer&ken", [this] { merke_anschrift(); });
    }

    // Without a customer the form shows the placeholder and takes no input.
    void zeige_kunden(const std::optional<t_kundenstamm>& kunde, std::optional<Satznummer> satz) {
        // The two arguments give three states: customer and record number for a stored entry, a
        // customer alone for a new one that is not entered yet, and neither for the placeholder.
        m_kunde = kunde;
        m_satz = satz;
        m_geaendert = false;
        const t_kundenstamm gezeigt = kunde.value_or(liefere_unbekannten_kunden());
        m_nummer->setText(zu_qt(gezeigt.nummer));
        for (const auto& [feld, eingabe] : m_felder) {
            eingabe->SetText(feld->lies(gezeigt));
            eingabe->setEnabled(kunde.has_value());
            // A read-only edit stays enabled, so its text can still be selected and copied.
            eingabe->setReadOnly(m_nur_lesen);
        }
    }

    // Needs a customer in m_kunde. It starts from a copy of that record and overwrites only what
    // has an edit, so the number survives.
    t_kundenstamm hole_kunden() const {
        t_kundenstamm kunde = *m_kunde;
        for (const auto& [feld, eingabe] : m_felder)
            feld->setze(kunde, eingabe->GetText());
        return kunde;
    }

    void update_kunden() {
        // The exchange comes first in the condition, so the mark is cleared even if nothing is
        // stored; one round of typing leads to one attempt at writing. A new customer in whom
        // nothing was typed is not entered at all.
        if (!std::exchange(m_geaendert, false) || !m_kunde || m_nur_lesen)
            return;
        const FolgeEinerAblehnung folge(c_kunde_nicht_gespeichert);
        // A new customer gets its record number here. Typing further and storing again then
        // changes that record instead of entering a second one.
        if (m_satz)
            m_datenbank.serv_aendere_kundeneintrag_in_k_db({*m_satz, hole_kunden()});
        else
            m_satz = m_datenbank.serv_trage_neuen_kunden_in_k_db_ein(hole_kunden());
    }

    void blaettere(Suchschritt schritt) {
        // Must come before the step, because zeige_kunden overwrites the controls and the record
        // number.
        update_kunden();
        if (const std::optional<t_kunde> kunde = (m_datenbank.*schritt)()) {
            zeige_kunden(kunde->daten, kunde->satz);
        } else {
            // With no record found, the form falls back to the placeholder, and until another step
            // succeeds there is nothing to edit, export or copy.
            gib_fehler_aus(Meldung::kein_weiterer_eintrag);
            zeige_kunden(std::nullopt, std::nullopt);
        }
    }

    void Zeige_ersten() {
        // The criterion is set anew each time, as it may have changed or, after an import, the
        // database object may be a fresh one.
        m_datenbank.serv_definiere_suchkriterium_in_k_db(m_kriterium.text, m_kriterium.vektor);
        blaettere(&Kundendatenbank::serv_suche_ersten_datensatz_in_k_db);
    }

    void nimm_auf() {
        update_kunden();
        t_kundenstamm kunde = m_datenbank.serv_liefere_neuen_kundendatensatz();
        // Set by the program and not by typing, so it does not mark the form as changed.
        kunde.gruppe = "A";
        zeige_kunden(kunde, std::nullopt);
        ok_knopf()->setFocus();
    }

    void loesche() {
        if (m_kunde && frage_ja_nein(Meldung::eintrag_loeschen)) {
            const FolgeEinerAblehnung folge("Der Eintrag wurde nicht gelöscht."_t);
            // A customer without a record number was never entered, so emptying the form is all
            // there is to do.
            if (m_satz)
                m_datenbank.serv_loesche_kunden_aus_k_db(*m_satz);
            // Without m_kunde, the update_kunden call in blaettere stores nothing; otherwise edits
            // to the deleted entry would still be written.
            m_kunde.reset();
        }
        blaettere(&Kundendatenbank::serv_suche_naechsten_datensatz_in_k_db);
    }

    void suche_neu() {
        update_kunden();
        if (erfrage_suchkriterium(m_kriterium))
            Zeige_ersten();
    }

    void exportiere_kunden() {
        // Stored edits and exported line agree, because both come from hole_kunden.
        update_kunden();
        if (!m_kunde)
            beep();
        else if (m_einzelexport.bereite_vor(c_kundensatzgroesse))
            m_einzelexport.schreibe_satz(liefere_kopfzeile(), liefere_kundenzeile(hole_kunden()));
    }

    void exportiere_gruppe() {
        update_kunden();
        Exportdatei datei;
        // The criterion is asked for only once the file is ready. It replaces that of the form,
        // which therefore shows the new selection afterwards.
        if (!datei.bereite_vor(c_kundensatzgroesse) || !erfrage_suchkriterium(m_kriterium))
            return;
        m_datenbank.serv_definiere_suchkriterium_in_k_db(m_kriterium.text, m_kriterium.vektor);
        datei.schreibe_gruppe(liefere_kopfzeile(), [this] {
            // Called once per line until it returns nothing. The search for the next record
            // follows directly on setting the criterion, with no step to the first one before it.
            const std::optional<t_kunde> kunde = m_datenbank.serv_suche_naechsten_datensatz_in_k_db();
            return kunde ? std::optional(liefere_kundenzeile(kunde->daten)) : std::nullopt;
        });
        // The export has moved the database's position on, so the form starts again at the first
        // match.
        Zeige_ersten();
        ok_knopf()->setFocus();
    }

    void importiere() {
        // Also clears the change mark, so that Zeige_ersten does not write the old form under its
        // old record number into the database opened below.
        update_kunden();
        ex_drucke_serienbrief_oder_importiere_db(t_brief_import::datenimport);
        m_datenbank = Kundendatenbank(kundenordner());
        Zeige_ersten();
    }

    // Copies what the controls hold now, including typing that is not stored yet, and stores
    // nothing itself.
    void merke_alles() const {
        if (!m_kunde)
            return;
        const t_kundenstamm kunde = hole_kunden();
        std::vector<std::string> zeilen;
        for (const t_kundenfeld& feld : kundenfelder())
            zeilen.emplace_back(feld.lies(kunde));
        schreibe_in_die_zwischenablage(zeilen, true);
    }

    void merke_anschrift() const {
        if (!m_kunde)
            return;
        const t_kundenstamm kunde = hole_kunden();
        // The space depends on the first name: "Max" and "Muster" give "Max Muster", while an
        // empty first name gives "Muster" without a leading space. Empty parts are passed on as
        // empty lines, so there are five lines in each case.
        const std::string zeilen[] = {kunde.anrede1.str(),
                                      kunde.vorname.str() + (kunde.vorname.empty() ? "" : " ") + kunde.name.str(),
                                      kunde.zusatz.str(), kunde.strasse.str(), kunde.ort.str()};
        schreibe_in_die_zwischenablage(zeilen, true);
    }

    // Read before the controls are made, which it greys.
    const bool m_nur_lesen = is_read_only(kundendatei(kundenordner()));
    Kundendatenbank m_datenbank{kundenordner()};
    t_suchkriterium m_kriterium;
    // Kept between single exports, whereas exportiere_gruppe makes a new one for each run.
    Exportdatei m_einzelexport;

    std::optional<t_kundenstamm> m_kunde;  // as it was shown
    std::optional<Satznummer> m_satz;      // none for a customer that is not entered yet
    // Set by typing, cleared by update_kunden and zeige_kunden.
    bool m_geaendert = false;

    QLabel* m_nummer;
    // Pairs each field description with its edit; reading and writing the form both run over this
    // list.
    std::vector<std::pair<const t_kundenfeld*, TOEMEdit*>> m_felder;
};

}  // namespace

void Oeffne_addr() {
    TAdressenverwaltung().ausfuehren();
}
