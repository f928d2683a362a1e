// Counting the characters, words, sentences and paragraphs of the current document.
#pragma once

#include "platform/integers.h"

struct t_statistik {
    i64 wortzeichen = 0;
    i64 andere_zeichen = 0;  // paragraph ends among them, and one for each field
    i64 woerter = 0;
    i64 saetze = 0;
    i64 absaetze = 0;
    bool operator==(const t_statistik&) const = default;
};

// Over the whole paragraphs that the block touches, or over the document.
t_statistik ermittle_statistik();
