// The header, the footer and the footnotes of the page that page_output.cpp is printing. The cursor stands at the break
// that opens the page. A text that cannot be opened cancels the print.
#pragma once

// These lines of the cursor paragraph, or its whole table line, at the running page position; -1 means to the end.
void drucke_zeilen(int von = 1, int bis = -1);

// Only the lines that fit their zone whole: the header loses its last ones, the footer its first.
void drucke_kopftext(int seite);
void drucke_fusstext(int seite);

// At the foot of their columns, once the text is printed.
void drucke_fussnoten(int seite);
