// The structure of a Word-for-DOS or Write file: a header, the text, and 128-byte pages of tables.
// Positions are file offsets. Everything here throws Formatfehler on a damaged file.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "document/text_layout.h"

// A property record leaves out its trailing bytes when they have their default values.
class Eigenschaften {
public:
    Eigenschaften() = default;
    explicit Eigenschaften(Bytesicht bytes) : m_bytes(bytes) {}

    std::size_t anzahl() const { return m_bytes.size(); }
    u8 byte(std::size_t k) const { return k < anzahl() ? m_bytes[k] : 0; }
    u16 wort(std::size_t k) const { return static_cast<u16>(byte(k) | byte(k + 1) << 8); }
    bool bit(std::size_t k, int nummer) const { return (byte(k) >> nummer & 1) != 0; }

private:
    Bytesicht m_bytes;
};

// A stretch of text with the same properties. It starts where the one before ends.
struct t_lauf {
    std::size_t ende = 0;
    Eigenschaften eigenschaften;
};

struct t_word_fussnote {
    std::size_t zeichen = 0;  // where its mark stands
    std::string_view text;
};

struct t_word_datei {
    bool ist_write = false;
    std::string_view inhalt;  // the file up to the end of the main text, which starts at `c_word_textanfang`

    // Each of the two lists covers the whole main text.
    std::vector<t_lauf> zeichenlaeufe;
    std::vector<t_lauf> absatzlaeufe;

    std::vector<t_lauf> abschnitte;          // empty if the file has no section table
    std::vector<t_word_fussnote> fussnoten;  // those whose mark stands in the main text
    bool hat_fussnotentabelle = false;
    std::vector<std::string_view> schriften;  // only Write names its fonts
    t_dateidokument info;
};

inline constexpr std::size_t c_word_textanfang = 128;

// The result points into `datei`.
t_word_datei lies_word_datei(Bytesicht datei);
