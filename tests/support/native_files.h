// Native files put together byte by byte from the offsets of the format, without the program's own writer.
#pragma once

#include <string>
#include <string_view>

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
