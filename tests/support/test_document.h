// Documents without a window, made from text and read back as text.
//
// Text is written in UTF-8 with "\n" between paragraphs. "{B1}" is the code ESC B 1 ESC, "{b}" its reset,
// "{E12}" a size, "{$V:text}" a whole field of that kind letter, "{12}" the byte 12.
#pragma once

#include <string>
#include <string_view>

#include "document/cursor.h"
#include "document/open_documents.h"

// Becomes the current document, unchanged and with the cursor at its start; nothing is laid out yet.
// It is released at the end unless it has been closed. The last one to go restores the default configuration.
class Testdokument {
public:
    explicit Testdokument(std::string_view text = "");
    ~Testdokument();
    Testdokument(const Testdokument&) = delete;
    Testdokument& operator=(const Testdokument&) = delete;

    int slot = 0;
};

// From the notation above to paragraph bytes, and back.
std::string absatzbytes(std::string_view notation);
std::string als_notation(std::string_view bytes);

// The current document in that notation, without the last paragraph end.
std::string dokumenttext();

// Paragraphs and characters count from 1; codes are no characters.
t_para* absatz(int nummer);
void stelle_cursor(int absatznummer, int zeichen = 1);

// A normal block up to, but without, the second character, on which the cursor then stands.
void markiere(int von_absatz, int von_zeichen, int bis_absatz, int bis_zeichen);
