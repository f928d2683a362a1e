// Plain text in the DOS or the Windows code page (docs/formats/plain-text.md).
#pragma once

#include "base/file_kinds.h"
#include "files/stored_document.h"

// One paragraph of the layout "Normal" for each line. The last has no paragraph end if its line has no end.
t_gespeichertes_dokument dekodiere_klartext(Bytesicht datei, t_dateiformate format);

// The same for a header, footer or footnote that is no block file: its codes and fields are kept if they are sound,
// and its code page is guessed.
t_gespeichertes_dokument dekodiere_rohtext(Bytesicht text);

// A text with codes and fields in the form in which `dekodiere_rohtext` reads it back unchanged.
Bytes kodiere_rohtext(std::string_view text);

// A DOS text has no „ and ‘, so it gets " and ' in their place. The code page table gives their Windows codes to two
// box characters of the DOS page, though, which a DOS text read in brings along: with `kastenzeichen` set, the
// text is such a one, and the two codes are written back as those box characters.
class KlartextSchreiber {
public:
    // `zeilenbreite` counts only for the formats with line breaks.
    KlartextSchreiber(t_dateiformate format, int zeilenbreite, bool kastenzeichen = false);

    // The characters of one paragraph, without codes. A CR at their end becomes a line end.
    void schreibe_textabsatz(std::string_view zeichen);
    void write_text(char zeichen);
    void Writeln_text();

    bool leer() const { return m_text.empty(); }
    std::string hole_text() { return std::move(m_text); }

private:
    void schreibe_zeile(std::string_view zeichen);
    void schreibe_umbrochen(std::string_view zeichen);

    bool m_dos;
    bool m_kastenzeichen;
    std::size_t m_zeilenbreite;  // 0: one line for each paragraph
    std::string m_text;
};
