// The measures that laying out and drawing a formula must agree on, in internal units.
#pragma once

#include "base/units.h"
#include "formula/stack.h"

struct t_font_desc_entry;

const t_font_desc_entry& liefere_formelfont(i32 nummer, int groesse, u8 stil = 0);
u8 liefere_schriftstil(const t_formelzeichen& zeichen);

// How far the fraction bar, and the middle of a delimiter or a matrix, lie above the baseline.
i32 grundlinien_offset(int groesse);

// The height that a delimiter needs to enclose a laid-out node symmetrically.
i32 zentrierte_hoehe_zoll(const t_stack_entry& inhalt, int groesse);

// The opening and the closing delimiter of a node that has some; 0 for a side without one.
std::pair<char, char> liefere_klammern(const t_stack_entry& knoten);

// A tall sign made of pieces of the Symbol font, from top to bottom.
struct t_multisign {
    struct Teil {
        char glyphe;
        int anzahl;
    };
    std::array<Teil, 5> teile{};  // top, upper extension, middle, lower extension, bottom
    i32 width = 0;
    i32 height = 0;
};

// From one piece's baseline to the next; less than a piece is high, so that they overlap.
i32 liefere_symbolschritt(const t_font_desc_entry& symbolfont);
// `klammer` is one of ( ) [ ] { } |.
t_multisign liefere_symbolmenge(char klammer, int groesse, i32 mindesthoehe);
t_multisign liefere_symbolmenge(t_token grenzsymbol, int groesse);
bool ist_integral(t_token token);

struct t_wurzelwerte {
    i32 hoehe;
    i32 hakenhoehe;
    i32 hakenbreite;
    i32 breite;  // up to the radicand
};

t_wurzelwerte ermittle_wurzelwerte(t_tokenart art, i32 radikandenhoehe);

// The room above `inhalt` for an arrow, a tilde, a hat or a bar.
i32 ermittle_akzenthoehe(t_tokenart art, const t_stack_entry& inhalt);

inline constexpr i32 c_bruchrand = 300;
inline constexpr i32 c_ableitungspunkt = 300;
inline constexpr i32 c_ableitungsabstand = 900;

constexpr i32 ermittle_brace_hoehe(int groesse) {
    return groesse * c_ein_punkt / 2;
}
