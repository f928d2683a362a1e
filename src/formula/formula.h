// Entry points of the formulas, the calculator and the function plots, for the
// dispatcher and for start-up.
#pragma once

#include "formula/calculator.h"

// Lets documents show formulas and function plots. Once, at start-up.
void Init_formeln();

// Runs the formula editor on the formula field at the cursor, and writes the
// result back into the paragraph.
void starte_FED();

// Puts the formula whose placeholder stands at that position of the current
// paragraph on the clipboard, as pictures.
void schreibe_formel_ins_clipboard(int position);

// Evaluates what the marked block holds; the result goes to the clipboard and
// the status line.
void ex_berechne_blockausdruck(t_rechne art);
