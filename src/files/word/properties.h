// What the property records of Word for DOS and Write mean in our layouts.
#pragma once

#include "document/paragraph_layout.h"
#include "files/word/source_file.h"

// The header and footer zones of an imported area: 1.5 cm.
inline constexpr i32 c_import_kopftexthoehe_zoll = 6378;

struct t_zeichenformat {
    std::string oeffnen;     // the codes that set its attributes
    std::string schliessen;  // and those that reset them
    bool sonderzeichen = false;
};

t_zeichenformat dekodiere_zeichenformat(const Eigenschaften& satz, const t_word_datei& datei);

struct t_absatzformat {
    t_absatz_layout layout;
    bool ist_bild = false;
    std::vector<t_dokumentenart> kopftexte;  // the headers and footers that the paragraph belongs to
};

t_absatzformat dekodiere_absatzformat(const Eigenschaften& satz, bool ist_write);

void dekodiere_abschnitt(const Eigenschaften& satz, t_bereichs_layout& bereich);

// Reads the header of a Write picture, and passes over its data.
t_graphik lies_bildrahmen(ByteLeser& leser);
