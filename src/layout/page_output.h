// Puts one page of the page table, or the marked block, onto the printer or into the page preview.
#pragma once

#include "platform/integers.h"

class TDC;

// Header, text, footnotes, footer and fold marks, onto a context in twips from the paper's top left corner.
// The cursor stays, but its paragraph has to be laid out again.
void xdrucke_eine_seite(int seite, TDC& dc);

// On as many sheets of the running print as it takes.
void drucke_block();

// Alone, in the middle of a sheet.
void drucke_aktive_graphik();

// How far gutter and mirrored margins move the contents of the page to the right.
i32 seitenverschiebung_zoll(int seite);

// Whether the last page holds nothing but breaks and paragraph ends.
bool letzte_seite_ist_leer();
