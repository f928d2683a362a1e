// Searching and replacing through the document, from the cursor once around or within the block.
#pragma once

#include <string>
#include <string_view>

// Texts are in the internal form, in which the wildcard and the special characters are single codes.
struct t_suchauftrag {
    std::string suchtext;
    std::string ersetzungstext;
    bool ignoriere_gross_klein = true;
    bool ganze_woerter = false;
    bool vorwaerts = true;  // replacing always goes forwards
    bool alle = true;
    bool nachfragen = false;
};

// Between the internal form and the one that the dialogs show: "?" for any character, "^?", "^B" and so on.
std::string suchtext_zum_zeigen(std::string_view intern);
std::string suchtext_aus_eingabe(std::string_view eingabe);

// In a replacement, "?" is no wildcard.
std::string ersetzungstext_zum_zeigen(std::string_view intern);
std::string ersetzungstext_aus_eingabe(std::string_view eingabe);

// Marks the next hit and shows it, or says that there is none.
void intern_suchen(const t_suchauftrag& auftrag);

// Ends by telling the number of replacements.
void intern_ersetzen(const t_suchauftrag& auftrag);
