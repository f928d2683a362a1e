// What the dispatcher knows of the last command, for undo and repeat. It belongs to one document: when another
// becomes current, or pagination has changed the text, there is nothing to take back.
#pragma once

#include <optional>

#include "edit/command.h"

// Whether and since when the document differs from its file.
struct t_aenderungsstand {
    bool geaendert = false;
    int stunde = 0;
    int minute = 0;
};

struct t_verlauf {
    t_kommando again_command = t_kommando::keines;  // the last that was not cancelled
    t_kommando undo_command = t_kommando::keines;   // the same, if it can be undone
    bool again_flag = false;                        // the typing run was a repetition
    bool block_entfernt = false;                    // the command removed a block or graphic into the undo file
    std::optional<t_aenderungsstand> stand_vorher;  // nothing once the document has been saved since
    int slot = 0;
    unsigned paginierungslaeufe = 0;
};

// For the dispatcher: the record, cleared of what has gone stale.
t_verlauf& verlauf();

t_aenderungsstand liefere_aenderungsstand();

// A command has run and was not cancelled.
void vermerke_kommando(t_kommando kommando, bool umkehrbar);
void vergiss_verlauf();

bool undo_moeglich();
bool wiederholung_moeglich();

// The command that repeats the last one: a dialog's result is applied again without the dialog.
t_kommando wiederholungskommando();

// Whether the repeating `kommando` fits where it now goes: a paragraph layout, also a copied local one, must have the
// indents that it sets within the limits that the layout dialog and the ruler keep to for the paragraphs they now go
// to.
bool wiederholung_passt(t_kommando kommando);
