/*
 * Opens a new document in two halves, with the paragraphs created in between. The prologue
 * replaces the shared state `g`, then gives it a name, a drawing layer and possibly a window; the
 * epilogue needs the paragraphs in place. The limit is tested before either half, so a refusal
 * leaves `g` as it was.
 */
#include "layout/new_document.h"

#include "base/file_kinds.h"
#include "base/messages/document.h"
#include "document/config.h"
#include "document/open_documents.h"
#include "document/view.h"
#include "layout/gdi.h"
#include "layout/paragraph_format.h"
#include "platform/file_system.h"

namespace {

// A file or backup that already has the name is somebody's work: the new document must not pass for it.
Pfad freier_neuer_name() {
    // The lowest free number wins: with NEU_1.MVK open and only a backup of NEU_2.MVK on disk, the
    // result is NEU_3.MVK.
    for (int nummer = 1;; ++nummer)
        if (Pfad name = g_config.pfad_texte / ("NEU_" + str1(nummer) + ".MVK");
            !datei_schon_geladen(name) && !datei_existiert(name) && !datei_existiert(backup_name(name)))
            return name;
}

}  // namespace

bool weiteres_dokument_erlaubt(t_show anzeige) {
    const int grenze = anzeige == t_show::nur_formatieren ? c_max_dokumente : c_max_benutzer_dokumente;
    if (g_number_of_files < grenze)
        return true;
    gib_fehler_aus(Meldung::zu_viele_textfenster, grenze);
    return false;
}

void oeffne_MDI_window_mit_prolog(t_show anzeige, const Pfad& name) {
    const Pfad dateiname = name;  // may be a member of `g`, which is about to change
    init_globals_prolog(nullptr);
    g.dateiname = dateiname;
    g.gdi = std::make_shared<TGdi>(g.ansicht.zoom);
    if (anzeige != t_show::nur_formatieren && g_rahmen)
        g_rahmen->oeffne_dokumentfenster(dateiname);
}

void init_globals_epilog(t_show anzeige) {
    setze_dokument_an_den_anfang();
    // A screen document that got no window takes the second branch too and is laid out without
    // being shown.
    if (anzeige == t_show::bildschirm && g.fenster) {
        g.merk_x_uebernehmen = true;
        g.fenster->zeige_erstmals();
        g.fenster_bereit = true;
    } else {
        format_and_show_para(t_show::nur_formatieren);
    }
}

bool ex_neue_datei(t_show anzeige, const Pfad& name) {
    if (!weiteres_dokument_erlaubt(anzeige))
        return false;
    oeffne_MDI_window_mit_prolog(anzeige, name.empty() ? freier_neuer_name() : name);
    g.neu_angelegt = name.empty();
    create_chain(liefere_normal_para());
    init_globals_epilog(anzeige);
    return true;
}
