// The tokens that formulas are made of: what each one is, how many operands it takes, and how a character token
// carries its font and style. See docs/formats/formula.md.
#pragma once

#include "base/strings.h"

using t_token = string_3;

inline constexpr t_token c_op_concat = "!.";
inline constexpr t_token c_leerstelle = "Nil";
inline constexpr t_token c_unsichtbare_leerstelle = "nil";
// Stands behind the formula while it is edited, and is never stored.
inline constexpr t_token c_endmarke = "\x1f";
// What a new formula holds: a lambda.
inline constexpr t_token c_leere_formel = ".Yl";

inline constexpr char c_token_trenner = '@';
inline constexpr int c_max_matrixgroesse = 8;

// clang-format off
enum class t_tokenart : u8 {
    ungueltig,
    zeichen, leerstelle, unsichtbare_leerstelle,
    verkettung, bruch, wurzel, n_te_wurzel, grenzsymbol, matrix,
    exponent, index, exponent_und_index, vorgestellte_indizes, unterhalb, oberhalb,
    klammer_unterhalb, klammer_oberhalb, klammerpaar, klammer_links, klammer_rechts, rahmen,
    vektor, tilde, dach, strecke, strecke_mit_enden, unterstrichen, ableitung,
};
// clang-format on

struct t_tokenform {
    t_tokenart art = t_tokenart::ungueltig;
    u8 operanden = 0;
    u8 kleine_operanden = 0;  // bit k: operand k is set one size smaller

    bool ist_klein(int operand) const { return operand < 8 && (kleine_operanden >> operand & 1); }
};

t_tokenform liefere_tokenform(t_token token);

// Completes a construct: each token takes the next as its operand, and the last gets empty slots.
std::vector<t_token> mit_leerstellen(std::vector<t_token> tokens);

struct t_formelzeichen {
    char zeichen = 0;
    i32 font = 0;
    bool fett = false;
    bool kursiv = false;
    bool operator==(const t_formelzeichen&) const = default;
};

// Takes any character token, also in the forms of older versions.
t_formelzeichen ermittle_formelzeichen_aus_string(t_token token);
t_token erzeuge_string_aus_formelzeichen(const t_formelzeichen& zeichen);
t_token konvertiere_zeichen_in_neue_form(t_token token);

enum class t_matrixausrichtung : char { links = 'L', rechts = 'R', zentriert = 'Z' };

struct t_matrixform {
    t_matrixausrichtung ausrichtung;
    int spalten;
    int zeilen;
};

t_matrixform liefere_matrixform(t_token matrix);
t_token f_op_matrix(const t_matrixform& form);

int liefere_ableitungsgrad(t_token ableitung);
t_token f_op_ableitung_t(int grad);
