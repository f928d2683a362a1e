// The calculator: evaluates arithmetic written as text. It needs no open
// document. Variables assigned with ":=" live until the program ends; "X" holds
// the last result.
#pragma once

#include <string>
#include <string_view>

enum class t_rechne {
    wissenschaftlich,  // the whole expression language
    einfach,           // from a block, only numbers and the basic operators are collected
};

struct t_rechenergebnis {
    std::string text;  // the number with the configured decimal separator, or the
                       // error's message
    bool fehler = false;
};

t_rechenergebnis rechne(std::string_view ausdruck, t_rechne art);

// The number or the error text, for callers that show either in the same place.
std::string berechne_string(std::string_view ausdruck, t_rechne art);

// Forgets all variables but E, PI and X = 0. This is also the state before the
// first call.
void Init_zq_mathe();
