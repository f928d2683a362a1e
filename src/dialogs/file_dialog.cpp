#include "dialogs/file_dialog.h"

#include "base/locks.h"
#include "base/messages/dialogs.h"
#include "base/wildcard.h"
#include "dialogs/controls/file_chooser.h"
#include "dialogs/input_dialogs.h"
#include "document/open_documents.h"
#include "platform/file_system.h"
#include "platform/qt_text.h"

#include <utility>

namespace {

constexpr int c_hilfe_zeilenumbruch = 1115;

struct t_dateiart {
    t_ls_modus art;
    t_meldung titel;
    bool titel_mit_richtung;
    const char* endung;
};

constexpr t_dateiart c_dateiarten[] = {
    {t_ls_modus::grafik, Meldung::dateiart_grafik, true, "GRA"},
    {t_ls_modus::datei, Meldung::dateiart_datei, true, "MVK"},
    {t_ls_modus::absatzlayout, Meldung::dateiart_absatzlayout, true, "MVK"},
    {t_ls_modus::steuerdatei_erzeugen, Meldung::dateiart_steuerdatei_erzeugen, false, "DB"},
    {t_ls_modus::benutzerwoerterbuch, Meldung::dateiart_benutzerwoerterbuch, true, "WBU"},
    {t_ls_modus::textbaustein, Meldung::dateiart_textbaustein, true, "MVK"},
    {t_ls_modus::steuerdatei_seriendruck, Meldung::dateiart_steuerdatei_seriendruck, false, "MVK"},
    {t_ls_modus::naechste_datei, Meldung::dateiart_naechste_datei, false, "MVK"},
    {t_ls_modus::datenimport, Meldung::dateiart_datenimport, false, "INF"},
    {t_ls_modus::dbase, Meldung::dateiart_dbase, false, "DBF"},
    {t_ls_modus::chemie, Meldung::dateiart_chemie, true, "CHM"},
};

const Dateifilter c_morvekfilter{"Morvek (*.mvk)", "*.MVK"};
const Dateifilter c_grafikfilter{"MORVEK-Grafik (*.gra)", "*.GRA"};

// Row by row, these two belong together.
const std::vector<Dateifilter> c_speicherfilter = {c_morvekfilter,
                                                   {"Win-Text (*.txt)", "*.TXT", "TXT"},
                                                   {"Win-Text + Zeilenwechsel", "*.TXT", "TXT"},
                                                   {"Dos-Text (*.txt)", "*.TXT", "TXT"},
                                                   {"Dos-Text + Zeilenwechsel", "*.TXT", "TXT"}};
constexpr std::array c_speicherformate = {t_dateiformate::morvek, t_dateiformate::win_text,
                                          t_dateiformate::win_text_mit_umbruch, t_dateiformate::dos_text,
                                          t_dateiformate::dos_text_mit_umbruch};

bool waehlt_das_format(t_laden_speichern richtung, t_ls_modus art) {
    return richtung == t_laden_speichern::speichern && (art == t_ls_modus::datei || art == t_ls_modus::textbaustein);
}

std::vector<Dateifilter> filter_fuer(t_laden_speichern richtung, t_ls_modus art, const Pfad& maske) {
    if (waehlt_das_format(richtung, art))
        return c_speicherfilter;
    const bool laden = richtung == t_laden_speichern::laden;
    if (!laden && art == t_ls_modus::grafik)
        return {c_grafikfilter};

    std::vector<Dateifilter> filter;
    if (!maske.hat_endung(".MVK")) {
        const QString muster = u'*' + QString::fromStdString(maske.endung());
        filter.push_back({u'(' + muster + u')', muster == "*.*" ? "*" : muster});
    }
    if (laden && (art == t_ls_modus::datei || art == t_ls_modus::absatzlayout))
        filter.insert(
            filter.end(),
            {c_morvekfilter, {"Text (*.txt)", "*.TXT"}, {"Word für DOS (*.txt)", "*.TXT"}, {"Write (*.wri)", "*.WRI"}});
    if (laden && art == t_ls_modus::grafik)
        filter.insert(filter.end(), {c_grafikfilter,
                                     {"Windows-Bitmap (*.bmp)", "*.BMP"},
                                     {"Windows-Metafile (*.wmf)", "*.WMF"},
                                     {"PCX-Grafik (*.pcx)", "*.PCX"},
                                     {"GIF-Grafik (*.gif)", "*.GIF"},
                                     {"HPGL-Grafik (*.hpg;*.plt;*.pgl)", "*.HPG *.PLT *.PGL"}});
    return filter;
}

QString titel_fuer(const t_dateiart& art, t_laden_speichern richtung) {
    std::string titel = txt(art.titel);
    if (art.titel_mit_richtung)
        titel += txt(richtung == t_laden_speichern::laden ? Meldung::titel_laden : Meldung::titel_speichern);
    return zu_qt(titel).simplified();
}

bool erfrage_zeilenbreite(t_dateidaten& daten) {
    if (daten.format != t_dateiformate::win_text_mit_umbruch && daten.format != t_dateiformate::dos_text_mit_umbruch)
        return true;
    u16 breite = 80;
    if (!num_dialog(breite, 10, 255, Meldung::zeilenumbruch_nach, c_hilfe_zeilenumbruch))
        return false;
    daten.zeilenbreite = breite;
    return true;
}

bool datei_nicht_zugreifbar(const Pfad& datei) {
    return datei_existiert(datei) ? !ist_normale_datei(datei) || !ist_lesbar(datei)
                                  : !ist_beschreibbarer_ordner(datei.ordner());
}

bool ist_fremd_gesperrt(const Pfad& datei, const Pfad& vorschlag, t_ls_modus art) {
    return !zq_teste_datei_dauerhaft(datei) && !ist_dieselbe_datei(datei, vorschlag) &&
           !(art == t_ls_modus::datei && datei_schon_geladen(datei));
}

bool darf_gespeichert_werden(const Pfad& datei, const Pfad& vorschlag, t_ls_modus art) {
    if (ist_fremd_gesperrt(datei, vorschlag, art))
        gib_fehler_aus(Meldung::datei_in_bearbeitung, datei);
    else if (ist_interner_name(datei))
        gib_fehler_aus(Meldung::dateiname_reserviert, "NEU_");
    else if (is_read_only(datei))
        gib_fehler_aus(Meldung::datei_schreibgeschuetzt, datei);
    else if (datei_nicht_zugreifbar(datei))
        gib_fehler_aus(Meldung::zugriff_nicht_moeglich, datei);
    else
        return true;
    return false;
}

bool ist_speicherbarer_name(const Pfad& datei) {
    if (passt_in_konfiguration(datei))
        return true;
    gib_fehler_aus(Meldung::zugriff_nicht_moeglich, datei);
    return false;
}

}  // namespace

bool show_ls_pic(t_dateidaten& daten, t_laden_speichern richtung, t_ls_modus art, t_dateipfad_typ maskentyp) {
    const Pfad vorschlag = std::exchange(daten.name, {});
    Pfad& maske = g_config.dateimaske(maskentyp);
    const t_dateiart& dateiart = *std::ranges::find(c_dateiarten, art, &t_dateiart::art);
    const bool speichern = richtung == t_laden_speichern::speichern;

    Dateiwaehler dialog(titel_fuer(dateiart, richtung), speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                        filter_fuer(richtung, art, maske), dateiart.endung);
    // An export asks for itself whether to append, and a dictionary is only named here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     art == t_ls_modus::steuerdatei_erzeugen || art == t_ls_modus::benutzerwoerterbuch);
    const auto format = std::ranges::find(c_speicherformate, daten.format);
    if (waehlt_das_format(richtung, art) && format != c_speicherformate.end())
        dialog.waehle_filter(static_cast<int>(format - c_speicherformate.begin()));

    const std::optional<Pfad> datei =
        dialog.erfrage(maske.ordner(), wildcard_enthalten(vorschlag.utf8()) ? Pfad() : vorschlag);
    if (!datei || !ist_speicherbarer_name(*datei))
        return false;
    if (waehlt_das_format(richtung, art)) {
        daten.format = c_speicherformate.at(dialog.gewaehlter_filter());
        if (!erfrage_zeilenbreite(daten))
            return false;
    }
    maske = *datei;
    if (speichern && !darf_gespeichert_werden(*datei, vorschlag, art))
        return false;
    daten.name = *datei;
    return true;
}

std::optional<Pfad> waehle_pfad_und_maske(const Pfad& verzeichnis, const Pfad& maske) {
    Dateiwaehler dialog("Pfadauswahl", QFileDialog::AcceptSave, {c_morvekfilter}, {});
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept, "OK");
    dialog.nimmt_masken = true;
    return dialog.erfrage(verzeichnis, maske);
}

std::optional<Pfad> waehle_naechste_datei(const Pfad& vorschlag) {
    Dateiwaehler dialog(zu_qt(txt(Meldung::dateiart_naechste_datei)), QFileDialog::AcceptOpen, {c_morvekfilter}, "MVK");
    const std::optional<Pfad> datei =
        dialog.erfrage(g_config.dateimaske(t_dateipfad_typ::dokument).ordner(), vorschlag);
    return datei && ist_speicherbarer_name(*datei) ? datei : std::nullopt;
}
