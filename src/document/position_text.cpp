/*
 * Formats page and area for display, testing the page, which counts from 1, against the page table
 * before reading its printed number there.
 */
#include "document/position_text.h"

#include "document/document.h"

std::string str1_seite_bereich(int seite, int bereich) {
    const bool paginiert = g.seitenanzahl > 0;
    const bool seite_bekannt = paginiert && seite > 0 && seite <= std::ssize(g.seitentabelle);
    const std::string seitentext =
        seite_bekannt ? str1(seite) + " (" + str1(g.seitentabelle[seite - 1].seitennummer) + ")" : "? (?)";
    return "S" + seitentext + " B" + (paginiert && bereich != 0 ? str1(bereich) : "?");
}
