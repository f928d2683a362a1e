// The user's own word list: a text file of one word a line, upper case, code page 850, with Wb::trennmarke or "|" at
// the hyphenation points. It is read once, and rewritten for every word that is added.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/locks.h"

// Whether the file can serve as a user dictionary; one that does not exist yet can.
bool ist_ascii_wb(const Pfad& datei);

// Without soft hyphens and the system's break codes.
std::string plain_word(std::string_view wort);

class Benutzerwoerterbuch {
public:
    // Holds the file's permanent lock from now on. Nothing, after a message, if the file cannot be used.
    static std::optional<Benutzerwoerterbuch> oeffne(const Pfad& datei);

    // The first line for that word, with its marks. Wb::joker in `wort` matches any letter but the first.
    std::optional<std::string> suche(const std::string& wort) const;

    // `wort` is in the Windows code page, with soft hyphens. False, after a message, if the file is read-only.
    bool einfuegen(std::string_view wort);

private:
    void indiziere();

    Pfad m_datei;
    Dateisperre m_sperre;
    std::vector<std::string> m_zeilen;                     // as the file has them
    std::vector<std::string> m_woerter;                    // of each line, without marks
    std::unordered_map<std::string, std::size_t> m_erste;  // line of each word
};
