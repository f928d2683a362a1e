// Tables over the 256 character codes: case, the DOS code page, base letters, and sets of characters.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/integers.h"

// A set of characters or of command numbers.
class zeichenmenge {
public:
    constexpr zeichenmenge() = default;

    template <typename Element>
    constexpr zeichenmenge(std::initializer_list<Element> elemente) {
        for (const Element element : elemente)
            m_enthalten[static_cast<u8>(element)] = true;
    }

    constexpr explicit zeichenmenge(std::string_view zeichen) {
        for (const char c : zeichen)
            m_enthalten[c] = true;
    }

    // Both ends included.
    static constexpr zeichenmenge bereich(auto von, auto bis) {
        zeichenmenge menge;
        for (int i = static_cast<u8>(von); i <= static_cast<u8>(bis); ++i)
            menge.m_enthalten[i] = true;
        return menge;
    }

    constexpr bool operator[](auto element) const { return m_enthalten[static_cast<u8>(element)]; }

    constexpr zeichenmenge operator+(zeichenmenge andere) const {
        for (int i = 0; i < 256; ++i)
            andere.m_enthalten[i] = m_enthalten[i] || andere.m_enthalten[i];
        return andere;
    }

    constexpr zeichenmenge operator-(zeichenmenge andere) const {
        for (int i = 0; i < 256; ++i)
            andere.m_enthalten[i] = m_enthalten[i] && !andere.m_enthalten[i];
        return andere;
    }

private:
    std::array<bool, 256> m_enthalten{};
};

constexpr bool IN_(const auto& wert, const auto&... moegliche) {
    return ((wert == moegliche) || ...);
}

// Digits, letters, "_", the hard minus, the hard space and the soft hyphen.
extern const zeichenmenge g_array_wortzeichen;

using Zeichentabelle = std::array<char, 256>;

extern const Zeichentabelle c_grossbuchstabe;  // "ß" stays, "ÿ" becomes "Y"
extern const Zeichentabelle c_kleinbuchstabe;

// Inverse to each other: the codes that the other code page lacks are paired off, so that no byte is lost.
extern const Zeichentabelle c_ansi_to_oem;
extern const Zeichentabelle c_oem_to_ansi;

std::string grosschreiben(std::string_view text);
std::string kleinschreiben(std::string_view text);
std::string ansi_to_oem(std::string_view text);
std::string oem_to_ansi(std::string_view text);

// -1, 0 or 1, without regard to case.
int qy_strcmp(std::string_view a, std::string_view b);

// The base letter of an accented one; "-" for the hard minus and a blank for the hard space.
char convert_umlaut_zeichen(char zeichen);
