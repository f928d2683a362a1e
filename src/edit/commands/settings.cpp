/*
 * Opens the configuration and view dialogs and passes on only what has really changed. View
 * settings exist twice, as the default in `g_config.ansicht` and in the current document's
 * `g.ansicht`; an accepted change from the view or zoom dialog goes into both. Documents are
 * repaginated or redrawn only where the changed setting calls for it.
 */
#include "edit/commands/settings.h"

#include "dialogs/option_dialogs.h"
#include "dialogs/zoom_dialogs.h"
#include "document/config.h"
#include "document/open_documents.h"
#include "document/view.h"
#include "edit/commands/temp_path.h"
#include "layout/redisplay.h"
#include "layout/viewport.h"

namespace {

void melde_einstellungen() {
    if (g_rahmen)
        g_rahmen->einstellungen_geaendert();
}

// The system options that show in the frame or in a document window.
auto sichtbare_optionen() {
    const t_config& c = g_config;
    // The tuple holds copies, so the state taken before the dialog does not change when the dialog
    // writes to `g_config`.
    return std::tuple(c.funktionsleiste, c.formatleiste, c.statuszeile, c.unterlaengen_unterstreichen, c.monat_als_wort,
                      c.ck_trennung, c.desktop.masseinheit, c.desktop.dezimaltrenner);
}

void konfiguriere_system() {
    const auto vorher = sichtbare_optionen();
    konfigurationsfenster_optionen(g_config);
    if (sichtbare_optionen() != vorher)
        melde_einstellungen();
}

void konfiguriere_ansicht() {
    // Without a document there is only the default to edit and nothing to redraw.
    if (g_number_of_files == 0) {
        konfigurationsfenster_darstellung(g_config.ansicht);
        return;
    }
    t_ansicht ansicht = g.ansicht;
    konfigurationsfenster_darstellung(ansicht);
    if (ansicht == g.ansicht)
        return;
    // Shown hidden text takes room on the pages.
    if (ansicht.versteckter_text != g.ansicht.versteckter_text)
        Set_all_changed_paginierung_ungueltig();
    // The comparison of the hidden text setting has to come before this line, which makes both
    // views equal.
    g_config.ansicht = g.ansicht = ansicht;
    melde_einstellungen();
}

}  // namespace

void Ex_set_configuration(t_kommando dialog) {
    switch (dialog) {
    case t_kommando::optionen_datei:
        konfigurationsfenster_datei(g_config);
        break;
    case t_kommando::optionen_system:
        konfiguriere_system();
        break;
    case t_kommando::optionen_floskeln:
        floskel_definition(g_config.floskeln);
        break;
    case t_kommando::optionen_ansicht:
        konfiguriere_ansicht();
        break;
    case t_kommando::optionen_pfade:
        // The work folder, with the clipboard file in it, stays where it is until the program ends.
        konfigurationsfenster_pfade();
        Teste_tempumgebung();
        break;
    default:
        break;
    }
}

void Ex_toggle_einblenden() {
    // Changes the current document only; the configuration is left as it is.
    g.einblenden = !g.einblenden;
    format_and_show_all_visible();
}

void Ex_zoom() {
    t_zoomdaten zoom{static_cast<i16>(g.ansicht.zoom), g.ansicht.zoom_seitenbreite};
    if (!oeffne_zoomfenster_Mvk(zoom, Berechne_zoomwert_fuer_seitenbreite(false)))
        return;
    if (zoom.prozent == g.ansicht.zoom && zoom.seitenbreite == g.ansicht.zoom_seitenbreite)
        return;
    g_config.ansicht.zoom = g.ansicht.zoom = static_cast<u16>(zoom.prozent);
    g_config.ansicht.zoom_seitenbreite = g.ansicht.zoom_seitenbreite = zoom.seitenbreite;
    // Takes no values, so the new zoom has to be stored first.
    passe_zoom_und_raender_an();
    format_and_show_all_visible();
}
