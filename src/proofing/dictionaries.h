// What one run of hyphenation or proofreading knows about words. Words are passed as they stand in the text, in the
// Windows code page; a hyphenation point is the soft hyphen.
#pragma once

#include <vector>

#include "proofing/user_dictionary.h"

enum class t_pruefung { korrekturlesen, trennen };

// Whether WB.DAT and FAST.WB are there; if not, the user has been told.
bool wb_dateien_vorhanden(t_pruefung pruefung);

class Woerterbuecher {
public:
    // Those that the configuration asks for. The main dictionary stays loaded for later runs. Nothing, after a message,
    // if it is damaged; a user dictionary that cannot be used is taken out of the configuration.
    static std::optional<Woerterbuecher> oeffne(t_pruefung pruefung);

    bool kennt(std::string_view wort) const;

    // The word with its hyphenation points; nothing if it is unknown.
    std::optional<std::string> trenne_wort(std::string_view wort) const;

    // Known words that differ in one letter behind the first two.
    std::vector<std::string> erzeuge_vorschlaege(std::string_view wort) const;

    bool hat_benutzerwoerterbuch() const { return m_benutzer.has_value(); }
    // Makes the file the user dictionary, also of later runs. If it cannot be used there is none, after a message.
    void verwende_benutzerwoerterbuch(const Pfad& datei);
    // There must be a user dictionary. False, after a message, if it cannot be written.
    bool nimm_auf(std::string_view wort) { return m_benutzer.value().einfuegen(wort); }

private:
    std::optional<std::string> suche_silben(const std::string& gesucht) const;

    bool m_mit_hauptwoerterbuch = false;
    std::optional<Benutzerwoerterbuch> m_benutzer;
};

// A word in capitals, while the configuration says to pass over those.
bool ist_ignoriertes_grosswort(std::string_view wort);
