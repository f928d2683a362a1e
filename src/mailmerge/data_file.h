// The data file of serial letters: a line of field names, then one line for each record (docs/formats/data-file.md).
#pragma once

#include "platform/integers.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t c_hoechstzahl_felder = 50;

struct t_steuerdaten {
    std::vector<std::string> namen;  // upper case, at most 16 characters
    // A record lacks the values that its line does not have.
    std::vector<std::vector<std::string>> saetze;
};

// Converts the bytes of a text file to the Windows code page, if they look like DOS text.
std::string steuertext_aus_bytes(Bytesicht datei);

// A data file whose field names have been checked, with the lines of its records still to be read.
struct t_gepruefte_steuerdatei {
    std::vector<std::string> namen;
    std::vector<std::string> zeilen;
};

// Nothing, after a message, if the field names are faulty. `weiter` is called for every line.
std::optional<t_gepruefte_steuerdatei> pruefe_steuerdatei(std::string_view text,
                                                          const std::function<void()>& weiter = {});
// Takes the values off the lines. `weiter` is called for every record.
t_steuerdaten lege_steuerdaten_an(t_gepruefte_steuerdatei datei, const std::function<void()>& weiter = {});

// Both steps.
std::optional<t_steuerdaten> analysiere_steuerdatei(std::string_view text);

// Takes the first value off a line.
std::string liefere_naechsten_wert(std::string_view& zeile);

enum class Anfuehrung {
    immer,         // and a tab behind every value
    falls_noetig,  // tabs between the values
};

// A line, with its end, that reads back as these values; only quotation marks and control codes are replaced.
// The values are in the Windows code page.
std::string datenzeile(std::span<const std::string> werte, Anfuehrung anfuehrung);
