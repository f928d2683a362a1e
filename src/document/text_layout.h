// What a document has once: margins, the document information and the layout of
// its first area.
#pragma once

#include "base/strings.h"
#include "document/area_layout.h"

// Title, author and subject are held in the DOS code page.
struct t_dateidokument {
    string_N<79> titel;
    string_N<79> autor;
    string_N<20> thema;
    string_N<10> erstelldatum;
    string_N<20> reserviert;

    bool operator==(const t_dateidokument&) const = default;
};

inline constexpr i32 c_standardtab_zoll = 5315;  // 12.5 mm

struct t_text_layout {
    string_ serienbrief_datei;  // a stored path, as is the next
    string_ folgedokument;      // printed after this one

    // For portrait paper; read them through page_geometry.h.
    i32 linker_rand = 10630;
    i32 rechter_rand = 10630;
    i32 oberer_rand = 10630;
    i32 unterer_rand = 10630;
    i32 bundsteg = 0;
    i32 standardtab = c_standardtab_zoll;

    t_dateidokument info;
    t_bereichs_layout bereich;

    bool operator==(const t_text_layout&) const = default;
};

// Replaces the current document's text layout and keeps the memory count of its
// header and footer texts.
void setze_text_layout(t_text_layout layout);
