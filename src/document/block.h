// The marked part of the current document, and the questions one can ask about
// it. Marking, which draws, is in layout/block_marking.h; deleting in edit/block_editing.h.
#pragma once

#include "document/character_layout.h"

#include <functional>

struct t_bereichs_layout;
struct t_para;

enum class t_blockart { spaltenblock, normalblock, tabellenblock };
enum class t_bewegtes_ende : u8 { ende = 1, anfang = 2 };  // which one follows the cursor

struct t_blockgrenze {
    t_para* absatz = nullptr;
    i32 absatznummer = 0;
    int zeile = 0;
    i32 x_zoll = 0;
    int pos = 0;  // of the first marked character, or of the character behind the last
    t_bereichs_layout* bereich = nullptr;
    int spalte = 0;  // of the paragraph in its table line
};

// The start always lies before the end. A start without an end is the anchor.
struct t_block {
    t_blockart blockart = t_blockart::normalblock;
    t_blockgrenze anfang;
    t_blockgrenze ende;
    int letzte_pos = 0;  // of the last marked character; 0 if none of the end
                         // paragraph is marked
    t_bewegtes_ende bewegtes_ende = t_bewegtes_ende::ende;

    // The layouts at `anfang.pos`, `ende.pos` and `letzte_pos`; see
    // `ermittle_blockgrenzlayouts`.
    t_zeichen_layout z_1;
    t_zeichen_layout z_2;
    t_zeichen_layout z_2_eff;

    i32 min_x_zoll = 0;  // the range of a column block
    i32 max_x_zoll = 0;
    int min_spalte = 0;  // the range of a table block
    int max_spalte = 0;

    bool definiert() const { return ende.absatz != nullptr; }
    bool in_einem_absatz() const { return anfang.absatz == ende.absatz; }
};

bool Block_definiert();
bool Graphik_aktiviert();

// Reads `z_1`, `z_2` and `z_2_eff` of the current block from the text. Defining
// a block does it; call it again if codes have changed since.
void ermittle_blockgrenzlayouts();

// The cursor as a block border.
t_blockgrenze blockgrenze_am_cursor(i32 x_zoll = 0);
// Moves the cursor's paragraph, number, line, position and area there.
void gehe_zu_blockgrenze(const t_blockgrenze& grenze);

// Makes the range a normal block without drawing.
void setze_normalblock(const t_blockgrenze& anfang, const t_blockgrenze& ende);

// Whether the character at `pos` of the cursor paragraph, laid out at `x_zoll`,
// is marked.
bool is_blockchar(int pos, i32 x_zoll, bool nur_normalblock);

// About the cursor paragraph.
bool Absatz_ist_komplett_markiert();
bool F_absatz_ist_tabellenblock();

// Whether there is a table cell from `p` up to and including `q`.
bool nebeneinander_bis_absatz(const t_para* p, const t_para* q);

// The positions of the first and the last marked character of a paragraph of the block.
struct t_markierung {
    int von = 0;
    int bis = 0;
};
t_markierung markierung_im_absatz(const t_para* p);

// Calls `aktion` for each paragraph with marked text: of a table block its
// cells, and never an end paragraph of which nothing is marked. The cursor
// stays.
void fuer_jeden_blockabsatz(const std::function<void(t_para*)>& aktion);
