/*
 * Gives access to the line records of the formatted paragraph and answers from them where the
 * cursor can stand. The cursor questions read g.cur_zeile, g.cur_para, the records and g_zeile
 * together, so these must belong to the same paragraph and line.
 */
#include "layout/line.h"

#include <algorithm>

#include "base/character_classes.h"
#include "document/cursor.h"
#include "document/document.h"
#include "document/paragraph.h"
#include "layout/print_state.h"

t_zeileninfo& zeileninfo(int zeile) {
    // With one record put into an empty list there is always something to refer to, even right
    // after Free_zeilenbasis. The reference holds only until the list changes its size.
    if (g_para_info_zeilenbasis.empty())
        g_para_info_zeilenbasis.push_back({.erstes_zeichen = 1});
    return g_para_info_zeilenbasis[std::clamp<int>(zeile, 1, std::ssize(g_para_info_zeilenbasis)) - 1];
}

t_zeileninfo& aktuelle_zeileninfo() {
    return zeileninfo(g.cur_zeile);
}

void Free_zeilenbasis() {
    g_para_info_zeilenbasis.clear();
}

void verschiebe_zeilenanfaenge(int position, int versatz) {
    const auto verschiebe = [&](i16& stelle) {
        // Only what lies strictly behind moves: with position 5 and offset 3, a 5 stays and a 6
        // becomes 9.
        if (stelle > position)
            stelle = static_cast<i16>(stelle + versatz);
    };
    for (t_zeileninfo& zeile : g_para_info_zeilenbasis) {
        verschiebe(zeile.erstes_zeichen);
        verschiebe(zeile.letztes_zeichen);
    }
}

bool Is_last_line_of_para() {
    return g.cur_zeile >= std::ssize(g_para_info_zeilenbasis);
}

// Of the break lines, only that of the user's break that opens the paragraph is one: on the first line, or behind the
// lines of pagination's own breaks only.
bool ist_cursorzeile(int zeile) {
    if (!zeileninfo(zeile).umbruchzeile)
        return true;
    for (int davor = 1; davor < zeile; ++davor) {
        const t_zeileninfo& info = zeileninfo(davor);
        if (!info.umbruchzeile || !g_array_systemumbrueche[g.cur_para->zeichen(info.letztes_zeichen)])
            return false;
    }
    return ist_cursorstelle(g.cur_para, zeileninfo(zeile).letztes_zeichen);
}

int erste_cursorzeile() {
    int zeile = 1;
    // The last line is taken without a test, so a paragraph of nothing but break lines still gets
    // a line.
    while (zeile < std::ssize(g_para_info_zeilenbasis) && !ist_cursorzeile(zeile))
        ++zeile;
    return zeile;
}

bool in_erster_cursorzeile() {
    return g.cur_zeile <= erste_cursorzeile();
}

int letzte_cursorstelle_der_zeile() {
    // On the last line zeileninfo gives that same line for the number after it; without the first
    // test a break line there would count as followed by itself.
    const bool vor_umbruch = !Is_last_line_of_para() && zeileninfo(g.cur_zeile + 1).umbruchzeile;
    const int umbruch = zeileninfo(g.cur_zeile + 1).letztes_zeichen;
    return vor_umbruch && ist_cursorstelle(g.cur_para, umbruch) ? umbruch : aktuelle_zeileninfo().letztes_zeichen;
}

bool Is_first_char_of_line() {
    return g.zeichen_pos == g_zeile[1].index;
}

bool Is_last_char_of_line() {
    return g.zeichen_pos == letzte_cursorstelle_der_zeile();
}

i32 x_next_zoll(int n) {
    const t_zeileneintrag& eintrag = g_zeile[n];
    // The next entry's x already includes any stretched gap, so the width serves only where no
    // entry follows.
    const i32 x = n < aktuelle_zeileninfo().anzahl ? g_zeile[n + 1].x
                                                   : eintrag.x + eintrag.breite + eintrag.layout.laufweite_zoll;
    return x + g_mehrspalten_verschiebung_zoll;
}
