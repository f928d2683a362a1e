// The laid-out line, prepared for drawing: what line display and its steps share.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "base/character_classes.h"
#include "layout/font_cache.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/line_layout.h"

// An entry as it is drawn. Its x includes the multi-column shift.
struct t_zeichenbild : t_zeileneintrag {
    const t_font_desc_entry* font = nullptr;
    i32 x_ende = 0;  // where the next entry starts
    i32 grundlinie = 0;
    Farbe farbe;

    i32 zelle_oben() const { return grundlinie - font->oberlaenge; }
    i32 zelle_unten() const { return zelle_oben() + font->hoehe; }
    i32 zelle_mitte() const { return zelle_oben() + font->hoehe / 2; }
    bool ist_formel() const { return feldtext && zeichen == Steuerzeichen::formel; }
};

struct t_zeilenbild {
    TGdi& gdi;
    const t_zeileninfo& info;
    t_zeilenhoehe hoehe;
    i32 oben = 0;
    std::vector<t_zeichenbild> eintraege;

    i32 unten() const { return oben + hoehe.gesamt; }
    // Without the space before and after the paragraph, and without extra line spacing.
    i32 text_oben() const { return oben + hoehe.davor; }
    i32 text_unten() const {
        return unten() - hoehe.danach - std::max<i32>(0, g_formatiertes_layout.zeilenabstand_zoll);
    }
};

// Calls `aktion` with each longest stretch of entries for which `gehoert_dazu` holds and in which each entry
// `passt` to the one before.
template <typename Eintraege>
void fuer_jede_strecke(const Eintraege& eintraege, auto gehoert_dazu, auto passt, auto aktion) {
    const std::span<const t_zeichenbild> alle(eintraege);
    for (std::size_t anfang = 0, ende = 0; anfang < alle.size(); anfang = ende) {
        ende = anfang + 1;
        if (!gehoert_dazu(alle[anfang]))
            continue;
        while (ende < alle.size() && gehoert_dazu(alle[ende]) && passt(alle[ende - 1], alle[ende]))
            ++ende;
        aktion(alle.subspan(anfang, ende - anfang));
    }
}

using t_strecke = std::span<const t_zeichenbild>;

inline bool passt_immer(const t_zeichenbild&, const t_zeichenbild&) {
    return true;
}

inline bool gleiche_schrift(const t_zeichenbild& a, const t_zeichenbild& b) {
    return a.font == b.font && a.grundlinie == b.grundlinie && a.farbe == b.farbe;
}

// The ground of inverse text; it goes under the characters.
void zeichne_inversen_grund(const t_zeilenbild& zeile);
// Underlines, strike-through, overlines and character frames.
void zeichne_auszeichnungen(const t_zeilenbild& zeile);
// Everything that is seen on the screen only: tabs, breaks, field frames, index marks, the area border.
void zeichne_marken(const t_zeilenbild& zeile);
