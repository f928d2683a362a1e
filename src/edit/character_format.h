// Formatting the characters of the block or, without one, the character at the
// cursor.
#pragma once

#include "document/character_layout.h"

// Applies the valid attributes of `z`.
void wende_zeichenlayout_an(const t_zeichen_layout& z);

// Returns the text to the base layout of its paragraph; fields and reference
// marks stay.
void Wende_standard_an();

// Makes the text the paragraph's target for cross references, or ends that.
void Ex_nimm_verweiseintrag_auf();
void Ex_wirf_verweiseintrag_raus();

// Turns the marked text into capitals.
void Qy_block_upcase();
