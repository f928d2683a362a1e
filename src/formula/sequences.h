// Moving through a laid-out formula and changing it. An element is any node but a juxtaposition; the elements of one
// operand slot form a sequence. Entry 1 is the editor's end marker. Left is upwards in the stack, right downwards.
#pragma once

#include "formula/stack.h"

inline constexpr int c_endmarke_index = 1;

// Neighbouring elements of one sequence, from left to right.
struct t_formelblock {
    int anker;
    int ende;
    bool operator==(const t_formelblock&) const = default;
};

enum class Leserichtung { links = 1, rechts = -1 };

// The next element in reading order, whether inside or outside a construct.
std::optional<int> naechstes_element(const t_stack& formel, int index, Leserichtung richtung);
// The next element of the same sequence.
std::optional<int> nachbar_element(const t_stack& formel, int index, Leserichtung richtung);
int erstes_element(const t_stack& formel);
// The innermost element whose box holds the point, else the first one.
int liefere_innersten_stack_eintrag(const t_stack& formel, i32 x, i32 y);

// The block from `anker`, which is not the end marker, as far towards `ziel` as the anchor's sequence goes.
t_formelblock ermittle_reale_blockraender(const t_stack& formel, int anker, int ziel);

// The block's elements as a formula of their own.
t_stack copy_block(const t_stack& formel, t_formelblock block);
// There must be more than the end marker.
t_stack ohne_endmarke(t_stack formel);

// The changes keep the indices below the change, and leave the formula to be laid out again.

// An emptied slot gets a visible placeholder. Gives the element that the cursor belongs on.
int loesche_subterm(t_stack& formel, t_formelblock block);
// Like loesche_subterm, but the element that it gives is always in the block's slot, to insert in front of.
int raeume_block(t_stack& formel, t_formelblock block);
// Inserts a whole formula in front of an element; a visible placeholder there becomes an invisible one.
void fuege_neues_objekt_ein(t_stack& formel, int cursor, std::span<const t_token> tokens);
