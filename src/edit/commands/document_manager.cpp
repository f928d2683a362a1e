/*
 * Loads the document chosen in the dialog and holds its permanent lock; without a choice nothing
 * happens.
 */
#include "edit/commands/document_manager.h"

#include "dialogs/document_manager_dialog.h"
#include "edit/commands/load.h"

void Dateimanager() {
    if (const std::optional<Pfad> datei = oeffne_dokumentenverwaltung())
        ex_laden(*datei, t_block_datei::dokument, t_show::bildschirm, true);
}
