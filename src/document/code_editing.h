// Writing and removing formatting codes. All of this keeps the cursor and the block on their characters.
#pragma once

#include "document/codes.h"

// The writer may tidy paragraphs whose `codes_an_blockgrenzen` is set.
extern bool g_zombies_raus_erlaubt;

// Removes superfluous codes, and fields that have lost their placeholder. No block may be marked.
void Entferne_zombies(t_para* p);

// With `auch_innen` the opening codes are repeated in every further paragraph of the block.
void schreibe_codes_in_blockgrenzen(std::string_view anfangscodes, std::string_view endcodes, bool auch_innen);

// Removes the codes of these attributes from the block; reference marks stay.
void delete_controls_in_block(t_attribute attribute);

// Removes the codes of that letter, in either case, from the cursor paragraph; true if there were any.
bool delete_controls_in_para(char letter);

// Replaces the characters from `von` up to the one at `bis`, which keeps its layout; `s` takes that of the first.
// False, and no change, if `s` would make the paragraph too long.
bool ersetze_zeichen(t_para* p, int von, int bis, std::string_view s);
