// The program's one rounding rule, and counting in blocks.
#pragma once

#include <limits>

#include "platform/integers.h"

// Toward zero. NaN gives 0, and a value beyond 32 bits the nearest limit.
constexpr i32 trunc32(double x) {
    using Grenzen = std::numeric_limits<i32>;
    if (x >= Grenzen::max())
        return Grenzen::max();
    if (x <= Grenzen::min())
        return Grenzen::min();
    return x == x ? static_cast<i32>(x) : 0;
}

// To the nearest integer, halves away from zero; as safe as trunc32().
constexpr i32 runde(double x) {
    return trunc32(x >= 0 ? x + 0.5 : x - 0.5);
}

constexpr double frac(double x) {
    return x - trunc32(x);
}

constexpr double sqr(double x) {
    return x * x;
}

// The number of 8-byte and of 128-byte blocks that hold so many bytes.
constexpr i64 b8(i64 bytes) {
    return (bytes + 7) / 8;
}

constexpr i64 b128(i64 bytes) {
    return (bytes + 127) / 128;
}

// Halves go away from zero.
[[nodiscard]] constexpr i32 round_auf_naechstes_vielfaches(i32 schritt, i32 wert) {
    const i64 halb = wert >= 0 ? schritt / 2 : -(schritt / 2);
    return static_cast<i32>((wert + halb) / schritt * schritt);
}

// A negative value that is no multiple comes out one step higher than the next one.
[[nodiscard]] constexpr i32 erhoehe_auf_naechstes_vielfaches(i32 schritt, i32 wert) {
    return wert % schritt == 0 ? wert : static_cast<i32>((wert / schritt + i64{1}) * schritt);
}
