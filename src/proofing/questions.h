// The dialogs of hyphenation and proofreading.
#pragma once

#include "proofing/dictionaries.h"

// Asks for the switches and the user dictionary, and on OK stores them in the configuration.
bool fuehre_trenn_korrektur_dialog_durch(t_pruefung pruefung);

// Lets the user set the hyphenation points of `vorschlag`. Nothing if the run is cancelled.
std::optional<std::string> trenn_dialog(std::string_view vorschlag, bool bekannt, Woerterbuecher& buecher);

struct t_korrektur {
    std::string wort;         // to stand in the text
    bool fuer_alle = false;   // also at the occurrences not yet shown
    bool ignorieren = false;  // those stay as they are, unasked
};

// Asks what to do about an unknown word. Nothing if the run is cancelled.
std::optional<t_korrektur> korrigieren(std::string_view wort, Woerterbuecher& buecher);
