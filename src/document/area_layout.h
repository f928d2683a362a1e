// An area (section) of a document: numbering, header and footer zones with
// their texts, columns and orientation. The first area lies in the text layout;
// every further one hangs on its first paragraph.
#pragma once

#include "base/numbering.h"
#include "platform/integers.h"

#include <array>
#include <optional>

enum class t_bereichswechsel : u8 { fortlaufend, neue_seite, gerade_seite, ungerade_seite };
enum class t_kopftextseiten : u8 { alle, nicht_auf_erster, nur_auf_erster };
enum class t_zaehlerstil : u8 { x, x_1, x_01, x_001 };

// A header or footer for even pages serves all pages of an area that is not
// two-sided.
enum class t_dokumentenart : i32 {
    hauptdokument,
    kopftext_ungerade,
    kopftext_gerade,
    fusstext_ungerade,
    fusstext_gerade,
    fussnote,
    serienbrief,
};

constexpr bool ist_kopf_oder_fusstext(t_dokumentenart art) {
    return art >= t_dokumentenart::kopftext_ungerade && art <= t_dokumentenart::fusstext_gerade;
}
constexpr bool ist_unterdokument(t_dokumentenart art) {
    return ist_kopf_oder_fusstext(art) || art == t_dokumentenart::fussnote;
}

inline constexpr int c_max_spalten = 8;
inline constexpr std::size_t c_max_kopftextlaenge = 0xFFFF;  // stored in 16 bits

struct t_spalten {
    i16 anzahl = 1;
    i32 abstand = 0;

    bool operator==(const t_spalten&) const = default;
};

struct t_bereichs_layout {
    i16 nummer = 0;  // running number, set while walking the document
    t_bereichswechsel wechsel = t_bereichswechsel::fortlaufend;

    bool seiten_fortlaufend = true;
    u16 startseite = 0;
    t_nummernart seitennummernstil = t_nummernart::dezimal;

    t_kopftextseiten kopftextseiten = t_kopftextseiten::alle;
    bool zweiseitig = false;
    i32 kopftext_anfang = 2126;  // from the top edge; read these four through page_geometry.h
    i32 kopftext_hoehe = 150;
    i32 fusstext_ende = 2126;  // from the bottom edge
    i32 fusstext_hoehe = 150;

    bool fussnoten_fortlaufend = true;
    u16 fussnoten_start = 0;

    t_spalten s_spalten;
    bool querformat = false;

    bool zaehler_fortlaufend = true;
    u16 zaehler_start = 1;
    t_zaehlerstil zaehlerstil = t_zaehlerstil::x;
    bool falzmarke = false;

    // In the order of `t_dokumentenart`. Each is the image of a block file, or
    // raw text from an import. In an area that belongs to a document, change them
    // through `setze_kopf_fusstext`.
    std::array<std::optional<Bytes>, 4> texte;

    const std::optional<Bytes>& text(t_dokumentenart art) const { return texte.at(static_cast<int>(art) - 1); }
    bool operator==(const t_bereichs_layout&) const = default;
};

// Stands in for the current area when that has been released; see
// `aktueller_bereich`.
extern t_bereichs_layout g_undefinierter_bereich;

// A copy of `vorlage`, texts included, counted as one more area of the current
// document. It goes into a paragraph's layout and is released with that
// paragraph.
t_bereichs_layout* create_new_bereichs_definition(const t_bereichs_layout& vorlage);
void free_bereichs_definition(t_bereichs_layout* bereich);

void setze_kopf_fusstext(t_bereichs_layout& bereich, t_dokumentenart art, std::optional<Bytes> text);
void free_kopf_fusstexte(t_bereichs_layout& bereich);

// The nominal memory of the record and its texts.
i32 give_b1_of_bereichs_definition(const t_bereichs_layout& bereich);
