// Sets of named bits: the validity words of the layouts, styles, frame sides.
#pragma once

#include <type_traits>

// `Bit` is an enum class whose values are masks. Declare `void ist_bitmaske(Bit);` beside it to get Bit | Bit.
template <typename Bit>
class t_word {
public:
    using Wort = std::underlying_type_t<Bit>;

    constexpr t_word() = default;
    // Implicit, so that a single bit can stand wherever a set is expected, as in any(bit); a raw
    // number needs the explicit constructor below.
    constexpr t_word(Bit bit) : m_wort(static_cast<Wort>(bit)) {}
    constexpr explicit t_word(Wort wort) : m_wort(wort) {}
    constexpr explicit operator Wort() const { return m_wort; }

    constexpr Wort wort() const { return m_wort; }
    constexpr bool leer() const { return m_wort == 0; }
    constexpr bool any(t_word maske) const { return (m_wort & maske.m_wort) != 0; }
    // With the word 0b0110 and the mask 0b0011, any is true and all is false. An empty mask makes
    // any false and all true.
    constexpr bool all(t_word maske) const { return (m_wort & maske.m_wort) == maske.m_wort; }

    constexpr void setze(t_word maske, bool an = true) { *this = an ? *this | maske : ohne(maske); }
    constexpr void loesche(t_word maske) { *this = ohne(maske); }
    constexpr t_word ohne(t_word maske) const { return t_word(static_cast<Wort>(m_wort & ~maske.m_wort)); }

    friend constexpr t_word operator|(t_word a, t_word b) { return t_word(static_cast<Wort>(a.m_wort | b.m_wort)); }
    friend constexpr t_word operator&(t_word a, t_word b) { return t_word(static_cast<Wort>(a.m_wort & b.m_wort)); }
    friend constexpr t_word operator^(t_word a, t_word b) { return t_word(static_cast<Wort>(a.m_wort ^ b.m_wort)); }
    friend constexpr bool operator==(t_word a, t_word b) = default;

private:
    Wort m_wort = 0;
};

// Keeps the operator below away from enums that have not opted in. The call is never evaluated, so
// a declaration without a body is enough.
template <typename Bit>
concept Bitmaske = std::is_enum_v<Bit> && requires(Bit bit) {
    ist_bitmaske(bit);
};

template <Bitmaske Bit>
constexpr t_word<Bit> operator|(Bit a, Bit b) {
    // One operand turned into a set is enough: it brings in the friend operator, which converts
    // the other.
    return t_word<Bit>(a) | b;
}
