// Sorting the paragraphs of the block: by their text, by the part inside a column block, or, for the lines
// of a table, by the cells of the marked column.
#pragma once

struct t_sortieren {
    bool ignoriere_gross_klein = true;
    bool numerisch = false;
    bool steigend = true;
    bool ignoriere_fuellung = true;  // leading blanks
};

// Whether the block can be sorted at all; if not, the user has been told.
bool sortieren_erlaubt();

// Paragraphs without a key, such as those without a number in a numeric sort, keep their places.
void sortiere_block(const t_sortieren& art);
