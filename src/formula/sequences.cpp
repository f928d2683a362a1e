/*
 * Finds, copies, deletes and inserts elements of a formula held as a t_stack. Searches within a
 * sequence rest on the levels from the last layout. Deletions work from higher indices to lower
 * ones, so that the indices still needed stay valid, and a placeholder takes over level and
 * subtree end because the next step may read them. Newly inserted entries have no such values
 * until the next layout.
 */
#include "formula/sequences.h"

namespace {

bool ist_element(const t_stack_entry& eintrag) {
    return !eintrag.ist(t_tokenart::verkettung);
}

// The juxtaposition that joins an element to the rest of its sequence.
std::optional<int> suche_verkettung(const t_stack& formel, int index) {
    const int level = formel[index].level;
    // Deeper entries on the way up belong to other slots or constructs and are skipped. With a, b,
    // c stored from the top as juxtaposition 5, a 4, juxtaposition 3, b 2, c 1, both b and c find
    // 3.
    for (++index; index <= formel.count() && formel[index].level >= level; ++index)
        if (formel[index].level == level && !ist_element(formel[index]))
            return index;
    return std::nullopt;
}

void ersetze_element(t_stack& formel, int index, t_token leerstelle) {
    const int unten = formel[index].unteres_ende;
    t_stack_entry ersatz(leerstelle);
    ersatz.level = formel[index].level;
    ersatz.unteres_ende = unten;
    // A subtree of entries 4 to 7 loses 5 to 7, and 4 becomes the placeholder, so nothing below
    // moves.
    formel.loesche_ab_index(unten + 1, index - unten);
    formel[unten] = ersatz;
}

int loesche_element(t_stack& formel, int index) {
    const int unten = formel[index].unteres_ende;
    const std::optional<int> verkettung = suche_verkettung(formel, index);
    if (!verkettung) {
        ersetze_element(formel, index, c_leerstelle);
        return unten;
    }
    // The juxtaposition lies above the element, so it goes first, and unten and index stay right.
    formel.loesche_ab_index(*verkettung, 1);
    formel.loesche_ab_index(unten, index - unten + 1);
    return *naechstes_element(formel, unten, Leserichtung::rechts);
}

// Leaves the block's last element, with its index unchanged.
void loesche_bis_zum_letzten_element(t_stack& formel, t_formelblock block) {
    while (block.anker != block.ende)
        block.anker = loesche_element(formel, block.anker);
}

}  // namespace

std::optional<int> naechstes_element(const t_stack& formel, int index, Leserichtung richtung) {
    const int schritt = static_cast<int>(richtung);
    for (index += schritt; index >= 1 && index <= formel.count(); index += schritt)
        if (ist_element(formel[index]))
            return index;
    return std::nullopt;
}

std::optional<int> nachbar_element(const t_stack& formel, int index, Leserichtung richtung) {
    const int level = formel[index].level;
    const int schritt = static_cast<int>(richtung);
    for (index += schritt; index >= 1 && index <= formel.count() && formel[index].level >= level; index += schritt)
        if (formel[index].level == level && ist_element(formel[index]))
            return index;
    return std::nullopt;
}

int erstes_element(const t_stack& formel) {
    return *naechstes_element(formel, formel.count() + 1, Leserichtung::rechts);
}

int liefere_innersten_stack_eintrag(const t_stack& formel, i32 x, i32 y) {
    // Operands come before their node on the way up, so the first hit is the innermost.
    for (int index = 1; index <= formel.count(); ++index) {
        const t_stack_entry& eintrag = formel[index];
        if (ist_element(eintrag) && x >= eintrag.left && x <= eintrag.right() && y >= eintrag.top &&
            y <= eintrag.bottom())
            return index;
    }
    return erstes_element(formel);
}

t_formelblock ermittle_reale_blockraender(const t_stack& formel, int anker, int ziel) {
    t_formelblock block{anker, anker};
    while (const std::optional<int> nachbar = nachbar_element(formel, block.ende, Leserichtung::rechts)) {
        // With neighbours 6 and 2 and a target of 4 inside the element at 6, the block takes 6 and
        // stops before 2.
        if (*nachbar < ziel || *nachbar == c_endmarke_index)
            break;
        block.ende = *nachbar;
    }
    return block;
}

t_stack copy_block(const t_stack& formel, t_formelblock block) {
    std::vector<t_token> tokens;
    for (int element = block.anker;; element = *nachbar_element(formel, element, Leserichtung::rechts)) {
        if (element != block.ende)
            tokens.push_back(c_op_concat);
        for (int index = element; index >= formel[element].unteres_ende; --index)
            tokens.push_back(formel[index].s);
        if (element == block.ende)
            return t_stack(tokens);
    }
}

t_stack ohne_endmarke(t_stack formel) {
    // Searched from the marker, so this must come before the marker is deleted.
    formel.loesche_ab_index(*suche_verkettung(formel, c_endmarke_index), 1);
    formel.loesche_ab_index(c_endmarke_index, 1);
    return formel;
}

int loesche_subterm(t_stack& formel, t_formelblock block) {
    loesche_bis_zum_letzten_element(formel, block);
    return loesche_element(formel, block.ende);
}

int raeume_block(t_stack& formel, t_formelblock block) {
    // With a right neighbour the cursor lands on it, in the same slot. Otherwise loesche_subterm
    // could give an element outside, so the last element is turned into a placeholder even if
    // others remain to its left.
    if (nachbar_element(formel, block.ende, Leserichtung::rechts))
        return loesche_subterm(formel, block);
    loesche_bis_zum_letzten_element(formel, block);
    const int unten = formel[block.ende].unteres_ende;
    ersetze_element(formel, block.ende, c_leerstelle);
    return unten;
}

void fuege_neues_objekt_ein(t_stack& formel, int cursor, std::span<const t_token> tokens) {
    if (formel[cursor].ist(t_tokenart::leerstelle))
        formel[cursor] = c_unsichtbare_leerstelle;
    // For three tokens at cursor 2, the formula fills 3 to 5 and the juxtaposition becomes 6,
    // joining it to the element at 2.
    formel.fuege_ein_ueber(cursor, tokens);
    formel.fuege_ein_ueber(cursor + static_cast<int>(tokens.size()), {&c_op_concat, 1});
}
