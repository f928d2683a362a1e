// Reads the records of a native file in the form of any of its five versions, and gives them in the current form.
// Everything here throws Formatfehler on damaged bytes.
#pragma once

#include "files/native_records.h"

struct t_header : t_headeranfang {
    t_dateiversion code = t_dateiversion::aktuell;
    t_zeichen_layout z_anfang;
    t_zeichen_layout z_ende;
    std::string kennwort;  // in clear
};

// Does not test the magic. Leaves the reader at the text layout.
t_header lies_header_nach_version(ByteLeser& leser);

// Both include the header and footer texts that follow the record.
t_text_layout lies_textlayout_nach_version(ByteLeser& leser, t_dateiversion version);
t_bereichs_layout lies_bereich_nach_version(ByteLeser& leser, t_dateiversion version);

t_absatz_layout lies_absatzlayout_nach_version(ByteLeser& leser, t_dateiversion version, i32 linker_rand);

std::size_t text_layout_groesse(t_dateiversion version);
// Where the document information lies within the text layout.
std::size_t dokumentinfo_offset(t_dateiversion version);
