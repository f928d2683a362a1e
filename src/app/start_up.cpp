/*
 * Runs the program's start and end as fixed sequences. init_basis() notes the count of open files
 * and reads the configuration, which Init_morvek() relies on when it sets up the modules and opens
 * the first documents. End_init_morvek() writes the configuration back, clears up and compares
 * what is left with the count noted at the start.
 */
#include "app/start_up.h"

#include "app/main_window.h"
#include "app/operation.h"
#include "app/recent_files.h"
#include "base/fatal.h"
#include "base/files.h"
#include "base/memory_count.h"
#include "base/messages/commands.h"
#include "chemistry/chemistry.h"
#include "document/config.h"
#include "document/graphic_cache.h"
#include "document/open_documents.h"
#include "edit/clipboard.h"
#include "edit/commands/temp_path.h"
#include "edit/dispatcher.h"
#include "edit/macro.h"
#include "edit/sub_documents.h"
#include "formula/formula.h"
#include "graphics/graphics.h"
#include "layout/paper.h"
#include "platform/places.h"
#include "proofing/proofing.h"

namespace {

// Set before the configuration is read; pruefe_auf_reste() expects the same count at the end.
int l_files_to_open_start = 0;

// The configured folder may refuse the private folder, in which case it goes below the system's.
void lege_ablage_an() {
    lege_arbeitsordner_an(g_config.pfad_temp);
    // Without it a paste finds nothing, which is all that it is for; the user has been told.
    std::ignore = schreibe_datei(liefere_arbeitsdateiname(t_kind_of_xcv::ablage), als_bytes("Ablage"));
}

void initialisiere_module() {
    ermittle_seitengroesse(g_PrinterObjekt().papier());
    Teste_tempumgebung();
    lege_ablage_an();
    Init_makros();
    Init_nebentexte();
    Init_graphik();
    Init_formeln();
    Init_chemie();
}

void oeffne_erste_dokumente(const Pfad& argument) {
    if (!argument.empty()) {
        // A missing file named on the command line is reported here, whereas the loop below passes
        // over missing ones silently.
        if (const Pfad name = vervollstaendige_dateinamen(argument); dokument_vorhanden(name))
            lade_dokument(name);
    } else if (g_config.dokumente_wieder_oeffnen) {
        // Goes over a copy, so the loop stays valid even if loading changes the configured list.
        for (const Pfad& name : std::vector(g_config.offene_dokumente))
            if (datei_existiert(name))
                lade_dokument(name);
    }
    // Also reached when the argument named no file or each load failed, so the user gets a new
    // document instead of none.
    if (g_number_of_files == 0)
        ex(t_kommando::neu);
}

void pruefe_auf_reste() {
    if (bitmap_anzahl() != 0)
        interner_fehler_(Meldung::bitmaps_nicht_freigegeben, static_cast<i64>(bitmap_anzahl()));
    if (Files_to_open() != l_files_to_open_start)
        interner_fehler_(Meldung::dateien_noch_offen, Files_to_open());
    if (g_malloc_speicher != 0)
        gib_fehler_aus("Nichtfreigegebener Speicher: " + str1(g_malloc_speicher) + " Bytes.");
}

}  // namespace

void init_basis() {
    l_files_to_open_start = Files_to_open();
    lies_konfiguration();
}

void Init_morvek(Hauptfenster& fenster, const Pfad& argument) {
    fuehre_vorgang_aus([&] {
        initialisiere_module();
        oeffne_erste_dokumente(argument);
    });
    fenster.gib_frei();
}

// The settings are safe before anything is checked.
void End_init_morvek() {
    schreibe_konfiguration();
    // Clearing up has to precede pruefe_auf_reste(), which would report what is still held.
    Loesche_wb_daten();
    entferne_arbeitsordner();
    pruefe_auf_reste();
}

Pfad vervollstaendige_dateinamen(const Pfad& name) {
    Pfad voll = name.absolut();
    if (!voll.endung().empty())
        return voll;
    const Pfad gross = voll.mit_endung(".MVK");
    const Pfad klein = voll.mit_endung(".mvk");
    // A bare "brief" becomes brief.mvk if that alone exists; if both or neither exist, it becomes
    // brief.MVK.
    return !datei_existiert(gross) && datei_existiert(klein) ? klein : gross;
}
