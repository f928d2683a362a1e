// Puts soft hyphens into the words that could give a syllable to the line above.
#pragma once

#include "proofing/dictionaries.h"

// Replaces the soft hyphens of the cursor paragraph. False if the user cancelled a question.
bool trenne_absatz(Woerterbuecher& buecher);
