// The objects that a chemical formula is made of. Their stored form is in docs/formats/chemistry.md.
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "graphics/model/object_tree.h"
#include "graphics/model/strokes.h"

// A coordinate or length in grid steps, so that a formula scales with its size.
struct t_position_datum {
    u8 schritte = 0;
    u8 bruchteil = 0;  // in 1/256 of a step

    bool operator==(const t_position_datum&) const = default;
};

struct t_rasterpunkt {
    t_position_datum x{};
    t_position_datum y{};

    bool operator==(const t_rasterpunkt&) const = default;
};

// Edges and sides are numbered from 1, and bit n of a set stands for number n.
constexpr bool inn(int nummer, u8 menge) {
    return (menge >> nummer & 1) != 0;
}

inline constexpr u8 c_alle_kanten = 0xFF;

inline constexpr int c_anzahl_ringarten = 10;
inline constexpr int c_anzahl_3d_typen = 6;
inline constexpr int c_anzahl_kleine_boegen = 14;

// Bond directions run clockwise from the right.
using t_winkel_datum = u8;
inline constexpr t_winkel_datum c_nach_rechts = 0;
inline constexpr t_winkel_datum c_nach_unten = 4;
inline constexpr t_winkel_datum c_nach_links = 8;
inline constexpr t_winkel_datum c_nach_oben = 12;
inline constexpr int c_anzahl_richtungen = 16;

enum class t_bindungsart : u8 {
    einfach,
    gepunktet,
    doppelt,
    dreifach,
    schmaler_keil,
    breiter_keil,
    schmal_schraffiert,
    breit_schraffiert,
    knochen,
    welle,
};

enum class t_kreis_ellipse_art : u8 { kreis, ellipse };
enum class t_freilinientyp : u8 { linie, keil, balken };

struct t_ring {
    t_rasterpunkt position{};  // of the vertex at which edge 1 starts
    u8 innenlinien = 0;
    u8 kanten = c_alle_kanten;
    u8 art = 0;

    bool operator==(const t_ring&) const = default;
};

struct t_bindung {
    t_rasterpunkt position{};
    t_winkel_datum richtung = c_nach_rechts;
    t_bindungsart art = t_bindungsart::einfach;
    t_strichenden enden = t_strichenden::keine;

    bool operator==(const t_bindung&) const = default;
};

struct t_kreis {
    t_rasterpunkt position{};
    u8 groesse = 0;  // the width in grid steps; 0 is a dot
    t_kreis_ellipse_art art = t_kreis_ellipse_art::kreis;

    bool operator==(const t_kreis&) const = default;
};

// The curved arrow of an electron transition.
struct t_kleine_boegen {
    t_rasterpunkt position{};
    u8 art = 0;
    t_strichenden enden = t_strichenden::keine;

    bool operator==(const t_kleine_boegen&) const = default;
};

struct t_bogen_datum {
    t_rasterpunkt position{};
    t_rasterpunkt radien{};
    double anfangswinkel = 90;
    double endwinkel = 360;
    t_strichenden enden = t_strichenden::keine;
    t_strichart strichart = t_strichart::durchgezogen;

    bool operator==(const t_bogen_datum&) const = default;
};

// Electron pairs round an element symbol. The symbol is a text of its own; here it only sizes the cell.
struct t_elektronen {
    t_rasterpunkt position{};
    std::array<char, 2> symbol{' ', ' '};
    u8 seiten = 0;  // left, top, right, bottom
    u8 drehung = 0;

    bool operator==(const t_elektronen&) const = default;
};

// By how much the lines of an equilibrium arrow are shortened.
struct t_kuerzung {
    int prozent = 0;  // stored in steps of 10
    bool oben = false;
    bool unten = false;

    static t_kuerzung aus_byte(u8 byte) { return {(byte & 0x0F) * 10, (byte & 0x80) != 0, (byte & 0x40) != 0}; }
    u8 als_byte() const { return static_cast<u8>(prozent / 10 | (oben ? 0x80 : 0) | (unten ? 0x40 : 0)); }
};

// A horizontal equilibrium arrow.
struct t_uebergang {
    t_rasterpunkt position{};  // its left end
    t_position_datum x2{};
    u8 kuerzung = 0;  // see t_kuerzung

    bool operator==(const t_uebergang&) const = default;
};

struct t_chemie_3d {
    t_rasterpunkt position{};
    u8 stiele = 0;  // vertical strokes at the start of the edges
    u8 kanten = c_alle_kanten;
    u8 art = 0;

    bool operator==(const t_chemie_3d&) const = default;
};

// It is drawn from `ende` to `position`, which matters for its arrow heads.
struct t_freie_linie {
    t_rasterpunkt position{};
    t_rasterpunkt ende{};
    t_freilinientyp art = t_freilinientyp::linie;
    t_strichenden enden = t_strichenden::keine;
    t_strichart strichart = t_strichart::durchgezogen;

    bool operator==(const t_freie_linie&) const = default;
};

// The bits of a character's attribute byte.
namespace Chemieattribut {
inline constexpr u8 klein = 0x01;
inline constexpr u8 ganz_klein = 0x02;
inline constexpr u8 transparent = 0x10;
inline constexpr u8 kursiv = 0x20;
inline constexpr u8 fett = 0x40;
inline constexpr u8 times = 0x80;  // else the formula font
inline constexpr u8 stil = transparent | kursiv | fett;
}  // namespace Chemieattribut

struct t_chemie_zeichen {
    char code = ' ';
    u8 attribut = Chemieattribut::times;

    bool operator==(const t_chemie_zeichen&) const = default;
};

struct t_chemie_text {
    static constexpr std::size_t hoechstlaenge = 255;

    t_rasterpunkt position{};  // the top left of the first character's cell
    std::vector<t_chemie_zeichen> zeichen{};

    bool operator==(const t_chemie_text&) const = default;
};

// In the order of the stored type numbers, which begin at 2.
using t_chemie_nutzlast = std::variant<t_ring, t_bindung, t_kreis, t_kleine_boegen, t_bogen_datum, t_elektronen,
                                       t_uebergang, t_chemie_3d, t_freie_linie, t_chemie_text>;
using t_chemie_objektdatum = t_knoten<t_chemie_nutzlast>;
using t_chemiekette = t_kette<t_chemie_nutzlast>;
