// Printing, the page preview and the printer set-up.
// A print is `drucken_init`, then `drucke_dokument` once or (serial letters) many times, then `drucken_endinit`.
// All pages of one orientation go into one job. `g_druckabbruch` (layout/print_state.h) tells of a cancel.
#pragma once

#include <string_view>

struct t_druckoptionen;

// Runs the print dialog and opens the progress dialog. False: nothing is printed and there is nothing to end.
bool drucken_init(bool serienbrief);
// The same with the dialog's answers given.
bool drucken_init(const t_druckoptionen& optionen, bool serienbrief);
// A serial letter is paginated anew each time, since its fields have other values.
void drucke_dokument();
void drucken_endinit();

// Shows `text` as the parameter of the running print's progress text ("Datensatz @ wird gedruckt ...").
void zeige_druckfortschritt(std::string_view text);

void Ex_drucken();  // the whole print command, with the caller's document current and redrawn afterwards
void Ex_druckerkontrolle();
void Ex_page_preview();  // modal
