// The contents of a file by value, apart from any open document. Every reader yields one, complete and checked, before
// a document is opened or changed; every writer starts from one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/paragraph_layout.h"
#include "document/text_layout.h"

enum class t_dateiversion : i16 { v1_0041 = 10, v1_0042 = 20, v3_0000 = 30, v4_0004 = 40, aktuell = 45 };

// Up to this version, text is stored in the DOS code page.
constexpr bool hat_oem_text(t_dateiversion version) {
    return version <= t_dateiversion::v4_0004;
}

enum class t_layoutart : u8 { basis, gemeinsam, lokal };

struct t_gespeicherte_fussnote {
    std::string kennung;
    Bytes text;
};

struct t_gespeicherter_absatz {
    std::string text;  // the last paragraph of a block lacks its CR
    t_layoutart layoutart = t_layoutart::basis;
    std::size_t layout = 0;  // index among the layouts of that kind
    std::vector<Bytes> graphik;
    std::optional<t_bereichs_layout> bereich;
    std::vector<t_gespeicherte_fussnote> fussnoten;

    bool hat_absatzende() const;
};

struct t_gespeichertes_dokument {
    t_dateiversion version = t_dateiversion::aktuell;
    std::string kennwort;
    i32 letzte_layoutnummer = 0;
    std::optional<t_text_layout> text_layout;  // plain text has none

    // The character layouts at the borders of a text block.
    std::optional<t_zeichen_layout> z_anfang;
    std::optional<t_zeichen_layout> z_ende;

    // "Normal" is the first base layout. No layout holds a pointer: `basiert_auf_number` names the `kettennummer` of a
    // base layout. Each local layout belongs to one paragraph.
    std::vector<t_absatz_layout> basislayouts;
    std::vector<t_absatz_layout> gemeinsame_layouts;
    std::vector<t_absatz_layout> lokale_layouts;

    std::vector<i32> verweise;                     // the number of each target's paragraph; 0 for a free entry
    std::vector<t_gespeicherter_absatz> absaetze;  // at least one
    // Read from a DOS text that held box characters whose Windows codes are „ or ‘ (see `KlartextSchreiber`).
    bool dos_kastenzeichen = false;
    // A line of a plain text was longer than a paragraph may be, and was cut where the paragraph was full.
    bool zeile_geteilt = false;

    const t_absatz_layout& layout_von(const t_gespeicherter_absatz& absatz) const;
    // The paragraph's layout for changing it; a base or shared one is first replaced by a local one.
    t_absatz_layout& lokales_layout_von(t_gespeicherter_absatz& absatz);

    // A saved activated graphic: one record without text.
    bool ist_graphik() const;
    bool enthaelt_absatzende() const;
};

// No paragraph yet, and the configured "Normal" as the only layout: what imports start from.
t_gespeichertes_dokument leeres_gespeichertes_dokument();
