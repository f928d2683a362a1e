// The stored form of the layout records, as documents and the configuration
// file hold them. Reading checks everything that a record can tell about itself
// and throws `Formatfehler`.
#pragma once

#include "base/bytes.h"
#include "document/paragraph_layout.h"
#include "document/text_layout.h"

inline constexpr std::size_t c_zeichen_layout_bytes = 25;
inline constexpr std::size_t c_absatz_layout_bytes = 256;
inline constexpr std::size_t c_bereichs_layout_bytes = 80;
inline constexpr std::size_t c_text_layout_bytes = 869;

// Pointers come back null: the based-on layout is given by
// `basiert_auf_number`, and graphic and area follow in the paragraph's record.
// What is not valid in a layout is not checked; "Normal" comes back complete.
t_zeichen_layout lies_zeichen_layout(ByteLeser& leser);
t_absatz_layout lies_absatz_layout(ByteLeser& leser);

// The header and footer texts that are present follow the record, and are read
// and written with it.
t_bereichs_layout lies_bereichs_layout(ByteLeser& leser);
t_text_layout lies_text_layout(ByteLeser& leser);

// The record alone.
t_text_layout lies_text_layout_ohne_texte(ByteLeser& leser);
void schreibe_text_layout_ohne_texte(ByteSchreiber& schreiber, const t_text_layout& layout);

void schreibe_zeichen_layout(ByteSchreiber& schreiber, const t_zeichen_layout& z);
void schreibe_absatz_layout(ByteSchreiber& schreiber, const t_absatz_layout& layout);
void schreibe_bereichs_layout(ByteSchreiber& schreiber, const t_bereichs_layout& bereich);
void schreibe_text_layout(ByteSchreiber& schreiber, const t_text_layout& layout);
