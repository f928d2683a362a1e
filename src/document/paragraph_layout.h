// The layout of a paragraph. Base layouts (styles) have a name and descend from
// "Normal"; a local layout overrides some components of its base and is private
// to one paragraph or shared by several.
#pragma once

#include "base/strings.h"
#include "document/character_layout.h"
#include "document/tabs.h"

struct t_bereichs_layout;
struct t_para;

// The validity bits of a paragraph layout.
enum class Komponente : u16 {
    erstzeileneinzug = 0x0001,
    linker_einzug = 0x0002,
    rechter_einzug = 0x0004,
    abstand_vor = 0x0008,
    abstand_nach = 0x0010,
    zeilenabstand = 0x0020,
    ausrichtung = 0x0040,
    zusammenhalten = 0x0080,
    seitenumbruch_vorher = 0x0100,
    mit_naechstem = 0x0200,
    rahmen = 0x0400,
    tabs = 0x0800,
    korrekturlesen = 0x1000,
    schattierung = 0x2000,
    aufzaehlung = 0x4000,
};
using t_komponenten = t_word<Komponente>;
void ist_bitmaske(Komponente);
inline constexpr t_komponenten c_alle_komponenten{u16{0x7FFF}};
inline constexpr t_komponenten c_einzuege =
    Komponente::erstzeileneinzug | Komponente::linker_einzug | Komponente::rechter_einzug;

enum class t_formatierung : u8 { links, rechts, zentriert, blocksatz, austreibend, dezimal, gemischt };
enum class t_schattierung : u8 { keine, hell, mittel, dunkel, gemischt };

// The frame byte holds either one style or any of the four line bits.
namespace Rahmen {
inline constexpr u8 keiner = 0;
inline constexpr u8 trennkasten = 3;
inline constexpr u8 kasten = 5;
inline constexpr u8 innengitter = 7;
inline constexpr u8 gitter = 9;
inline constexpr u8 fussnotentrenner = 10;
inline constexpr u8 gemischt = 11;
inline constexpr u8 oben = 0x10;
inline constexpr u8 unten = 0x20;
inline constexpr u8 links = 0x40;
inline constexpr u8 rechts = 0x80;
}  // namespace Rahmen

inline constexpr u16 c_abstand_gemischt = 0xFFFF;  // space before and after
inline constexpr int c_max_zellen = 33;            // per table line, the closing cell counted
inline constexpr std::string_view c_normal = "Normal";

enum class t_art_der_graphik : u8 { vektorgrafik, funktionsplot, chemie, bild, metafile, keine };

// x counts from the left margin, y from below the space before.
struct t_graphik {
    i32 oben = 0;
    i32 unten = 0;
    i32 links = 0;
    i32 rechts = 0;
    t_para* kette = nullptr;  // the stored graphic; released with the paragraph

    bool operator==(const t_graphik&) const = default;
};

struct t_absatz_layout {
    string_N<20> name;  // empty for a local layout
    i32 nummer = 0;     // of a local layout, shown as in "Normal+12"
    bool ist_basislayout = false;
    t_absatz_layout* basiert_auf = nullptr;  // a base layout; null only for "Normal"
    i32 link_count = 0;                      // paragraphs that point here

    // Meaningful only in a file and while saving and loading.
    i16 basiert_auf_number = 0;  // the `kettennummer` of the layout this one is based on
    i16 kettennummer = 0;        // position in the chain of base layouts
    i16 layoutnummer = 0;        // number in the file, which paragraph records refer to
    bool basiert_auf_mir = false;
    i32 link_count_tbs = 0;  // paragraphs saved that point here

    t_komponenten gueltig;
    i32 erstzeileneinzug_zoll = 0;  // from the left margin, like the left indent
    i32 linker_einzug_zoll = 0;
    i32 rechter_einzug_zoll = 0;  // added to the right edge, so negative for an indent
    u16 abstand_vor_zoll = 0;
    u16 abstand_nach_zoll = 0;
    i16 zeilenabstand_zoll = 0;  // positive: extra space; negative: exact height
    t_formatierung ausrichtung = t_formatierung::links;
    boolean_3 zusammenhalten = boolean_3::nein;
    boolean_3 seitenumbruch_vorher = boolean_3::nein;
    boolean_3 mit_naechstem = boolean_3::nein;
    boolean_3 aufzaehlung = boolean_3::nein;
    boolean_3 korrekturlesen = boolean_3::ja;
    u8 rahmen = Rahmen::keiner;
    t_schattierung schattierung = t_schattierung::keine;
    t_tabs tabs;
    t_zeichen_layout zeichen;  // the base character layout, with validity bits of its own

    // Only in `g_eff`: components without a mixed value of their own that differ
    // over the block.
    bool name_gemischt = false;
    bool erstzeileneinzug_gemischt = false;
    bool linker_einzug_gemischt = false;
    bool rechter_einzug_gemischt = false;
    bool tabs_gemischt = false;
    // Set by the layout dialog, whose first line is a distance from the left indent: a left indent or a first line
    // typed over mixed values keeps each paragraph's own distance between the two.
    bool einzuege_je_absatz = false;

    // The rest is never inherited. A layout with a graphic or an area is private.
    bool hat_graphik = false;
    t_graphik graphik;
    i32 graphik_freiraum_oben_zoll = 0;                               // how far the graphic was moved down
    i32 graphik_freiraum_unten_zoll = 0;                              // how far it reaches below the text
    t_art_der_graphik graphik_art = t_art_der_graphik::vektorgrafik;  // while it has no chain yet

    bool beginnt_bereich = false;
    t_bereichs_layout* bereich = nullptr;  // released with the paragraph

    u8 zellenzahl = 0;  // paragraphs of the table line, the closing cell counted;
                        // 0 outside tables
    u8 spalte = 0;      // from 1

    bool ist_normal() const { return std::string_view(name) == c_normal; }
    bool ist_zelle() const { return zellenzahl > 0; }
    bool ist_erste_zelle() const { return ist_zelle() && spalte == 1; }
    bool ist_abschlusszelle() const { return ist_zelle() && spalte == zellenzahl; }

    bool operator==(const t_absatz_layout&) const = default;
};

void setze_wenn_normal_alles_auf_gueltig(t_absatz_layout& layout);

// These forget the graphic or the area without releasing it.
void loesche_graphikeintrag(t_absatz_layout& layout);
void loesche_bereichseintrag(t_absatz_layout& layout);

// A base layout's name; for a local one the name of its base, "+" and its
// number. At most 20 characters.
std::string liefere_kompletten_namen(const t_absatz_layout& layout);

// Copies the values of these components, tab stops apart; the validity bits of `ziel` stay as they are.
void kopiere_komponenten(t_komponenten komponenten, const t_absatz_layout& quelle, t_absatz_layout& ziel);

// Copies into `ziel` the components and character attributes valid in `quelle`:
// those that `ziel` lacks or, with `immer`, all of them. Tab stops are merged.
void ergaenze_absatzlayout(const t_absatz_layout& quelle, t_absatz_layout& ziel, bool immer);

// `layout` with every component taken from the nearest layout on the way to
// "Normal" that has it.
t_absatz_layout ermittle_komplettes_absatzlayout(const t_absatz_layout& layout);

// The same for the layout that `layout` is based on; "Normal" gives itself.
t_absatz_layout ermittle_komplettes_basislayout(const t_absatz_layout& layout);

// The complete base character layout with nothing valid: what a paragraph's
// text starts with.
t_zeichen_layout ermittle_basis_zeichenlayout(const t_absatz_layout& layout);

// The components that have their mixed values.
t_komponenten gemischte_komponenten(const t_absatz_layout& layout);
void setze_absatzlayout_auf_gemischt(t_absatz_layout& layout);

// Of two complete layouts: whatever differs becomes mixed in the first, which keeps only the common tab stops.
void mische_absatzlayouts(t_absatz_layout& layout, const t_absatz_layout& anderes);
