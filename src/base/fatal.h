// Ending the program at once, without saving, over a broken invariant of our own or a refused file retry.
// No file content, clipboard content, key or click may lead here.
#pragma once

#include "base/messages.h"

// False once a fatal error has begun; windows then draw nothing.
extern bool g_allow_paint;

enum class Laufzeitfehler {
    string_overflow = 3,
    halt = 6,
    lesefehler = 100,
    datei_noch_offen = 150,
    datei_nicht_offen = 151,
    range_check = 201,
    kein_speicher = 203,
};

[[noreturn]] void runerror(Laufzeitfehler fehler);

// `wert` takes the place of the "@" in the explanation.
[[noreturn]] void interner_fehler_(t_meldung erklaerung, i64 wert = -1);
