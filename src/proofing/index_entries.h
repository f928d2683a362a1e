// The entries of a table of contents or a keyword index: finding them in the text, and setting them as lines.
#pragma once

#include <string>
#include <vector>

#include "document/character_layout.h"

struct t_verzeichniseintrag {
    std::string text;
    std::string seite;

    bool operator==(const t_verzeichniseintrag&) const = default;
};

using t_verzeichniseintraege = std::vector<t_verzeichniseintrag>;

// Appends every run of characters of the cursor paragraph that carry `marke`. The page table must be valid.
void sammle_aus_absatz(Attribut marke, t_verzeichniseintraege& eintraege);

// Both give Windows text with one line for each entry: its text, a tab and the page.
std::string setze_inhaltsverzeichnis(const t_verzeichniseintraege& eintraege);
// Sorted without regard to case and accents, under a progress box; the pages of equal keywords share a line.
std::string setze_stichwortverzeichnis(const t_verzeichniseintraege& eintraege);
