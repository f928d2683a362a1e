/*
 * Shifts each byte by an amount that grows with its position, and undoes it by the same shift with
 * the opposite sign. Paragraphs take their summand from the password, the password itself a fixed
 * one.
 */
#include "files/scrambling.h"

#include <algorithm>

namespace {

constexpr unsigned positionsfaktor = 37;
constexpr unsigned stringsummand = 91;

enum Richtung { verschluesseln = 1, entschluesseln = -1 };

// Positions count from 1: with summand 5 the first byte moves by 42, the second by 79. Sums wrap
// at 256, so both directions cancel out exactly.
void verschiebe(auto& bytes, unsigned summand, Richtung richtung) {
    unsigned position = 0;
    for (auto& byte : bytes)
        byte = static_cast<u8>(byte + richtung * (positionsfaktor * ++position + summand));
}

}  // namespace

u16 ermittle_kryptsumme(std::string_view kennwort) {
    unsigned summe = 0;
    unsigned position = 0;
    // "ab" gives 1 * 97 + 2 * 98 = 293.
    for (const char c : kennwort)
        summe += ++position * c;
    return static_cast<u16>(summe);
}

void crypt_para(std::span<u8> bytes, u16 schluessel) {
    verschiebe(bytes, schluessel, verschluesseln);
}

void uncrypt_para(std::span<u8> bytes, u16 schluessel) {
    verschiebe(bytes, schluessel, entschluesseln);
}

std::string crypt_string(std::string_view text) {
    std::string ergebnis(text);
    verschiebe(ergebnis, stringsummand, verschluesseln);
    std::ranges::reverse(ergebnis);
    return ergebnis;
}

std::string uncrypt_string(std::string_view text) {
    // Reversed before shifting, as crypt_string reverses last.
    std::string ergebnis(text.rbegin(), text.rend());
    verschiebe(ergebnis, stringsummand, entschluesseln);
    return ergebnis;
}
