// Native files put together byte by byte from the offsets of the format, without the program's own writer.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "document/paragraph_layout.h"
#include "platform/integers.h"

// A record of zeros with values at some offsets.
class Satz {
public:
    explicit Satz(std::size_t groesse) : m_bytes(groesse, '\0') {}

    Satz& byte(std::size_t offset, int wert) { return zahl(offset, wert, 1); }
    Satz& wort(std::size_t offset, int wert) { return zahl(offset, wert, 2); }
    Satz& lang(std::size_t offset, i64 wert) { return zahl(offset, wert, 4); }
    Satz& roh(std::size_t offset, std::string_view bytes);
    Satz& text(std::size_t offset, std::string_view text);  // behind a length byte

    operator std::string_view() const { return m_bytes; }

private:
    Satz& zahl(std::size_t offset, i64 wert, int breite);

    std::string m_bytes;
};

Satz header_satz(int basislayouts, int gemeinsame, int verweise, std::string_view version = "V 4.5001");
Satz bereichs_satz();
Satz textlayout_satz();
// With its position in the chain as its number. The first is complete and has no base.
Satz basislayout_satz(std::string_view name, int nummer, int basiert_auf, int absaetze);
Satz lokaler_satz(int nummer, int basiert_auf, int absaetze);
// The head with the text length, and the text.
std::string absatz_satz(Satz kopf, std::string_view text);
Satz kopf_fuer_basislayout(int nummer);

// Of the layout "Normal"; `text` has no paragraph end.
std::string blockdatei(std::string_view text);

// Two styles, a shared and a local layout, an area with a header, a footnote, a graphic and a reference.
std::string musterdatei();
inline constexpr std::string_view c_musterfussnote = "0102199710203040";

// A hyphenation dictionary of ZUM, ZU-TAT and ZU-TA-TEN in all forms of an entry header. The two-letter table leads
// past "ZU", so that those two are found only through the prefix table.
std::string kleines_woerterbuch();

// The four older versions, told apart by their name, the length of their header and the size of character layouts.
struct AlteVersion {
    std::string_view name;
    std::size_t header;
    bool kurze_zeichenlayouts;
};

inline constexpr std::array<AlteVersion, 4> c_alte_versionen{
    {{"V 1.0041", 82, true}, {"V 1.0042", 84, true}, {"V 3.0000", 166, true}, {"V 4.0004", 174, false}}};

// The header that opens a stored graphic, as that version of the graphic wrote it. Only old ones link a file.
std::string grafikkopf(t_art_der_graphik art, u8 version, u8 formelgroesse = 0, std::string_view verknuepft = {});
// The blocks of a picture of the fourth version, two pixels of sixteen colours as bit planes, top row first.
std::vector<std::string> altes_bild();

// A file of that version with a style, a header text, a graphic and a paragraph, by default "Grüße" and a field. The
// left margin is 10000; the older versions count it into the positions of tabs and graphics. The graphic's blocks are
// by default a bare header of a drawing in a small frame; given blocks get a frame of 4 by 2 inches.
std::string alte_datei(const AlteVersion& version, std::string_view kennwort = {}, std::string_view absatztext = {},
                       const std::vector<std::string>& graphik = {});

// A text block of that version that holds one graphic of these blocks, in a frame of 4 by 2 inches.
std::string alter_grafikbaustein(const AlteVersion& version, const std::vector<std::string>& graphik);
