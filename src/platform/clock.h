// The clock on the wall, which tests can replace, and a steady one for measuring intervals.
#pragma once

#include <functional>

#include "platform/integers.h"

struct Uhrzeit {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
    int hundertstel = 0;
};

Uhrzeit jetzt();
Uhrzeit ortszeit(i64 sekunden_seit_1970);

// An empty function brings the system's clock back.
void ersetze_uhr(std::function<Uhrzeit()> uhr);

// Of the steady clock.
i64 millisekunden();
// An empty function brings the steady clock back.
void ersetze_stoppuhr(std::function<i64()> uhr);

// Sleeps without handling events.
void asm_delay(int ms);

// Lets something happen by time instead of at every step of a loop.
class Takt {
public:
    explicit Takt(int abstand_ms) : m_abstand(abstand_ms), m_zuletzt(millisekunden()) {}

    // True once per interval, for the first time one interval after construction.
    bool faellig();

private:
    int m_abstand;
    i64 m_zuletzt;
};
