/*
 * Shows the settings dialogs for files, view, system, phrases and paths. Most of them follow one
 * pattern: the fields start with the stored values, the user edits the fields alone, and the
 * settings are written after ausfuehren() reports success. Flags go through a Schalterliste, which
 * remembers the setting each check box belongs to. The paths are the exception: they are checked
 * and stored while OK is being handled.
 */
#include "dialogs/option_dialogs.h"

#include "base/messages/dialogs.h"
#include "dialogs/controls/form.h"
#include "platform/file_system.h"

#include <QGridLayout>

namespace {

namespace Hilfe {
constexpr int ansicht = 1007;
constexpr int floskeln = 1067;
constexpr int dateioptionen = 1082;
constexpr int systemoptionen = 1083;
constexpr int pfade = 1113;
}  // namespace Hilfe

// Check boxes that each stand for a flag.
class Schalterliste {
public:
    // `wert` refers to the setting itself, so only a real bool can be listed, not a bit-field.
    struct Schalter {
        const char* beschriftung;
        bool& wert;
    };

    // May be called several times for different places in the form; the boxes all end up in one
    // list. The flag's address is kept, not the short-lived Schalter, so the settings must outlive
    // this object.
    void dazu(Feldraster ort, std::initializer_list<Schalter> schalter) {
        for (const auto& [beschriftung, wert] : schalter)
            m_kaestchen.emplace_back(ort.kaestchen(beschriftung, wert), &wert);
    }

    // Must run while the form still exists, since it reads the boxes. Without this call no flag
    // changes, which is how cancelling works.
    void uebernimm() const {
        for (const auto& [kaestchen, wert] : m_kaestchen)
            *wert = kaestchen->an();
    }

private:
    std::vector<std::pair<Kaestchen*, bool*>> m_kaestchen;
};

enum class Zugriff { lesen, schreiben };

// Stores the folder in `ziel` as an absolute path with a slash at the end, but only after all
// checks. On a failure `ziel` keeps its value, the user gets a message, and weise_zurueck deals
// with the field.
bool uebernimm_pfad(QLineEdit* feld, Pfad& ziel, Zugriff zugriff) {
    const Pfad eingabe = pfad_von_qt(feld->text());
    // An empty field counts as a missing folder, so a path cannot be cleared here.
    if (eingabe.empty() || !ist_ordner(eingabe)) {
        gib_fehler_aus(Meldung::pfad_existiert_nicht, eingabe);
        return weise_zurueck(feld);
    }
    const std::string absolut = eingabe.absolut().utf8();
    // "/home/texte" becomes "/home/texte/", while "/" stays as it is. The length is tested
    // afterwards on this final form, because the added slash counts too.
    const Pfad ordner(absolut.ends_with('/') ? absolut : absolut + '/');
    if (!passt_in_konfiguration(ordner) || (zugriff == Zugriff::schreiben && !ist_beschreibbarer_ordner(ordner))) {
        gib_fehler_aus(Meldung::zugriff_nicht_moeglich, eingabe);
        return weise_zurueck(feld);
    }
    ziel = ordner;
    return true;
}

}  // namespace

void konfigurationsfenster_datei(t_config& konfiguration) {
    Formular dialog("Dateioptionen", Hilfe::dateioptionen);
    Schalterliste schalter;
    schalter.dazu(dialog.inhalt(), {{"&Dokumentenverwaltung", konfiguration.dokumentinfo_erfragen},
                                    {"&Sicherungsdatei anlegen (.BAK)", konfiguration.backup},
                                    {"&Alte Dateien laden", konfiguration.dokumente_wieder_oeffnen}});
    dialog.inhalt().abstand();
    auto* minuten = dialog.inhalt().zeile(
        "Speicher&zeit (min)", new Zahlfeld(konfiguration.autosave_minuten, Bereichsmeldung::tragen_sie_ein));
    // A second call, so that this box stands below the minutes it belongs to.
    schalter.dazu(dialog.inhalt(), {{"&Mit Nachfrage", konfiguration.autosave_nachfragen}});
    // An empty field is accepted and means no change. Otherwise 0 to 999 is allowed, which fits
    // into the u16 below.
    dialog.bei_ok([&] { return minuten->text().isEmpty() || minuten->lies(0, 999); });
    if (!dialog.ausfuehren())
        return;
    schalter.uebernimm();
    // With 10 stored, an empty field leaves 10 and an entry of 5 gives 5.
    konfiguration.autosave_minuten = static_cast<u16>(minuten->zahl().value_or(konfiguration.autosave_minuten));
}

void konfigurationsfenster_darstellung(t_ansicht& ansicht) {
    Formular dialog("Ansicht", Hilfe::ansicht);
    // The H is taken by "Stichwort / Inhalt".
    dialog.hilfe_knopf()->setText("H&ilfe");
    Schalterliste schalter;
    auto [oben_links, oben_rechts] = dialog.inhalt().gruppen<2>({"Textobjekte", "Textzeichen"});
    auto [unten_links, unten_rechts] = dialog.inhalt().gruppen<2>({"Attribute", "Fensterelemente"});
    schalter.dazu(oben_links, {{"&Grafiken", ansicht.graphiken},
                               {"&Formeln", ansicht.formeln},
                               {"&Chemische Formeln", ansicht.chemieformeln},
                               {"F&unktionsplot", ansicht.funktionsplots},
                               {"&Versteckten Text zeigen", ansicht.versteckter_text}});
    schalter.dazu(oben_rechts, {{"&Leerzeichen", ansicht.leerzeichen},
                                {"&Tabulator", ansicht.tabulatoren},
                                {"&Absatz- / Zeilenende", ansicht.absatz_zeilenenden},
                                {"&Seiten- / Spaltenumbruch", ansicht.umbrueche},
                                {"&Bereichsgrenzen", ansicht.bereichsgrenzen},
                                {"Silbe&ntrenner", ansicht.trennstellen}});
    schalter.dazu(unten_links, {{"Stic&hwort / Inhalt", ansicht.stichwort_inhalt_marken},
                                {"Feldeintrag-Rah&men", ansicht.feldrahmen},
                                {"Tab&ellen-Gitternetzlinien", ansicht.gitternetzlinien},
                                {"Ve&rweistextlinien", ansicht.verweistextlinien}});
    schalter.dazu(unten_rechts, {{"&Zeilenlineal", ansicht.lineal},
                                 {"Bildlaufleiste horiz&ontal", ansicht.horizontaler_rollbalken},
                                 {"Bil&dlaufleiste vertikal", ansicht.vertikaler_rollbalken}});
    if (dialog.ausfuehren())
        schalter.uebernimm();
}

void konfigurationsfenster_optionen(t_config& konfiguration) {
    // A reference into `konfiguration`, so the assignments at the end change the caller's settings
    // directly.
    t_desktop& desktop = konfiguration.desktop;
    Formular dialog("Systemoptionen", Hilfe::systemoptionen);
    auto [masse, dezimal, leisten] = dialog.inhalt().gruppen<3>({"Maßeinheit", "Dezimalzeichen", "Leisten"});

    // The options carry the enum values as their numbers, so the choice can be cast back without a
    // table. Only cm and zoll are offered, though t_masseinheit has more units.
    auto* einheit = new Optionsgruppe(&dialog);
    masse.dazu(einheit->option("c&m", static_cast<int>(t_masseinheit::cm)));
    masse.dazu(einheit->option("&Zoll", static_cast<int>(t_masseinheit::zoll)));
    einheit->setze(static_cast<int>(desktop.masseinheit));
    // Option 0 is the comma and option 1 the point; a separator other than the comma is shown as
    // the point.
    const Optionsgruppe* const trenner = dezimal.optionen({"Komm&a", "Pun&kt"}, desktop.dezimaltrenner == ',' ? 0 : 1);

    Schalterliste schalter;
    schalter.dazu(leisten, {{"&Funktionsleiste zeigen", konfiguration.funktionsleiste},
                            {"F&ormatleiste zeigen", konfiguration.formatleiste},
                            {"Stat&uszeile zeigen", konfiguration.statuszeile}});
    auto [links, rechts] = dialog.inhalt().spalten<2>();
    schalter.dazu(links, {{"&ck Trennung", konfiguration.ck_trennung},
                          {"Mo&nat als Wort", konfiguration.monat_als_wort},
                          {"Un&terlängen unterstreichen", konfiguration.unterlaengen_unterstreichen}});
    schalter.dazu(rechts, {{"&Blockmarkierung nach Einfügen", konfiguration.block_nach_einfuegen},
                           {"Typografische Anf&ührungszeichen", konfiguration.typographische_anfuehrungszeichen}});
    // Not in `schalter`, so the box shows the flag but never writes it.
    rechts.kaestchen("3&D-Effekte", konfiguration.controls_3d)->setEnabled(false);  // the desktop decides that
    if (!dialog.ausfuehren())
        return;

    schalter.uebernimm();
    // Without a choice the configured unit stays.
    if (einheit->wert())
        desktop.masseinheit = static_cast<t_masseinheit>(*einheit->wert());
    desktop.dezimaltrenner = trenner->wert() == 0 ? ',' : '.';
}

void floskel_definition(std::span<t_floskeleintrag> floskeln) {
    constexpr int textlaenge = 34;
    Formular dialog("Floskeldefinition", Hilfe::floskeln);
    QGridLayout* const raster = dialog.inhalt().raster();
    raster->addWidget(new QLabel("Kürzel"), 0, 0);
    raster->addWidget(new QLabel("Floskel"), 0, 1);

    std::vector<std::pair<Textfeld*, Textfeld*>> felder;
    for (const t_floskeleintrag& floskel : floskeln) {
        // The field takes no more characters than the entry can store.
        auto* kuerzel = (new Textfeld(floskel.kuerzel, floskel.kuerzel.kapazitaet))->nur_grossbuchstaben();
        auto* text = new Textfeld(floskel.text, textlaenge);
        felder.emplace_back(kuerzel, text);
        // Taken after the pair was added, so the first phrase gets row 1; row 0 holds the
        // headings.
        const int zeile = static_cast<int>(felder.size());
        kuerzel->setze_breite(6);
        // The fields have no labels of their own, only column headings, so a screen reader needs a
        // numbered name.
        kuerzel->setAccessibleName(QString("Kürzel %1").arg(zeile));
        text->setze_breite(textlaenge + 4);
        text->setAccessibleName(QString("Floskel %1").arg(zeile));
        raster->addWidget(kuerzel, zeile, 0);
        raster->addWidget(text, zeile, 1);
    }
    if (!dialog.ausfuehren())
        return;
    // Pair i was built from phrase i, so the index is enough to write each one back. The number of
    // phrases is fixed; the dialog changes only their contents.
    for (std::size_t i = 0; i < floskeln.size(); ++i)
        floskeln[i] = {felder[i].first->wert(), felder[i].second->wert()};
}

void konfigurationsfenster_pfade() {
    Formular dialog("Pfade", Hilfe::pfade);
    auto* texte = dialog.inhalt().zeile("&Neue Dokumente:", new QLineEdit(zu_qt(g_config.pfad_texte)));
    auto* temp = dialog.inhalt().zeile("&Temporärdateien:", new QLineEdit(zu_qt(g_config.pfad_temp)));
    auto* adressen = dialog.inhalt().zeile("&Adressenverwaltung:", new QLineEdit(zu_qt(g_config.pfad_datenbank)));
    // Room for 52 digits in the current font.
    texte->setMinimumWidth(52 * texte->fontMetrics().horizontalAdvance(u'0'));
    dialog.bei_ok([&] {
        // Checked from top to bottom, and the first rejected path ends the chain, so there is one
        // message at a time. Only the folder for temporary files must be writable.
        return uebernimm_pfad(texte, g_config.pfad_texte, Zugriff::lesen) &&
               uebernimm_pfad(temp, g_config.pfad_temp, Zugriff::schreiben) &&
               uebernimm_pfad(adressen, g_config.pfad_datenbank, Zugriff::lesen);
    });
    // The result is not needed, as the accepted paths are already in g_config.
    dialog.ausfuehren();
}
