// Little-endian reading and writing of stored records. One function describes a record for both directions:
//
//     void felder(auto& io, t_absatzkopf& kopf) {
//         io.u8(kopf.ist_basislayout);   // a bool, a char, an enum or a t_word will do as well
//         io.i16(kopf.layoutnummer);
//         io.text(kopf.name);            // string_N
//         io.frei(3);                    // written as zeros, skipped on reading
//     }
#pragma once

#include <bit>
#include <type_traits>

#include "base/strings.h"

// Thrown on outside bytes that are not what they claim to be. Each reader catches it at its top and shows its message.
struct Formatfehler {
    const char* grund = "";
};

inline void verlange(bool bedingung, const char* grund = "invalid value") {
    if (!bedingung)
        throw Formatfehler{grund};
}

// The field operations of both directions, named for what is stored.
template <typename Io>
class Feldarten {
public:
    void u8(auto&& feld) { io().template feld<::u8>(feld); }
    void i8(auto&& feld) { io().template feld<::i8>(feld); }
    void u16(auto&& feld) { io().template feld<::u16>(feld); }
    void i16(auto&& feld) { io().template feld<::i16>(feld); }
    void u32(auto&& feld) { io().template feld<::u32>(feld); }
    void i32(auto&& feld) { io().template feld<::i32>(feld); }
    void f32(auto&& feld) { io().template feld<float>(feld); }
    void f64(auto&& feld) { io().template feld<double>(feld); }

protected:
    // The unsigned integer with the bits of a stored value.
    template <typename T>
    using Bits =
        std::conditional_t<sizeof(T) == 8, ::u64,
                           std::conditional_t<sizeof(T) == 4, ::u32, std::conditional_t<sizeof(T) == 2, ::u16, ::u8>>>;

private:
    Io& io() { return static_cast<Io&>(*this); }
};

// Every read is checked against the end and throws Formatfehler beyond it.
class ByteLeser : public Feldarten<ByteLeser> {
public:
    static constexpr bool liest = true;

    explicit ByteLeser(Bytesicht bytes) : m_bytes(bytes) {}
    explicit ByteLeser(std::string_view bytes) : m_bytes(als_bytes(bytes)) {}
    explicit ByteLeser(Bytes&&) = delete;

    std::size_t position() const { return m_position; }
    std::size_t rest() const { return m_bytes.size() - m_position; }
    bool am_ende() const { return rest() == 0; }

    void gehe_zu(std::size_t position) {
        verlange(position <= m_bytes.size(), "offset beyond the end");
        m_position = position;
    }

    Bytesicht nimm(std::size_t anzahl) {
        verlange(anzahl <= rest(), "unexpected end");
        m_position += anzahl;
        return m_bytes.subspan(m_position - anzahl, anzahl);
    }

    std::string_view nimm_text(std::size_t anzahl) { return als_text(nimm(anzahl)); }

    // A number, or a record that has a felder().
    template <typename T>
    T lies() {
        if constexpr (std::is_arithmetic_v<T>) {
            const Bytesicht bytes = nimm(sizeof(T));
            ::u64 bits = 0;
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bits |= ::u64{bytes[i]} << (8 * i);
            return std::bit_cast<T>(static_cast<Bits<T>>(bits));
        } else {
            T satz{};
            felder(*this, satz);
            return satz;
        }
    }

    template <typename Gespeichert, typename Feld>
    void feld(Feld& ziel) {
        ziel = static_cast<Feld>(lies<Gespeichert>());
    }

    template <std::size_t N>
    void text(string_N<N>& ziel) {
        const std::size_t laenge = lies<::u8>();
        verlange(laenge <= N, "length byte beyond the capacity");
        ziel = nimm_text(N).substr(0, laenge);
    }

    // A field of `groesse` bytes whose text ends at the first NUL, or with the field.
    void c_text(auto& ziel, std::size_t groesse) {
        const std::string_view inhalt = nimm_text(groesse);
        ziel = inhalt.substr(0, inhalt.find('\0'));
    }

    void roh(std::span<::u8> ziel) { std::ranges::copy(nimm(ziel.size()), ziel.begin()); }
    void frei(std::size_t anzahl) { nimm(anzahl); }

private:
    Bytesicht m_bytes;
    std::size_t m_position = 0;
};

class ByteSchreiber : public Feldarten<ByteSchreiber> {
public:
    static constexpr bool liest = false;

    Bytes bytes;

    std::size_t position() const { return bytes.size(); }

    // A number, or a record that has a felder().
    template <typename T>
    void schreibe(const T& wert) {
        if constexpr (std::is_arithmetic_v<T>) {
            const ::u64 bits = std::bit_cast<Bits<T>>(wert);
            for (std::size_t i = 0; i < sizeof(T); ++i)
                bytes.push_back(static_cast<::u8>(bits >> (8 * i)));
        } else {
            felder(*this, const_cast<T&>(wert));  // felder() changes a record only for a reader
        }
    }

    template <typename Gespeichert, typename Feld>
    void feld(const Feld& quelle) {
        schreibe(static_cast<Gespeichert>(quelle));
    }

    template <std::size_t N>
    void text(const string_N<N>& quelle) {
        u8(quelle.size());
        roh(quelle.view());
        frei(N - quelle.size());
    }

    void c_text(std::string_view quelle, std::size_t groesse) {
        quelle = quelle.substr(0, groesse);
        roh(quelle);
        frei(groesse - quelle.size());
    }

    void roh(Bytesicht quelle) { bytes.insert(bytes.end(), quelle.begin(), quelle.end()); }
    void roh(std::string_view quelle) { roh(als_bytes(quelle)); }
    void frei(std::size_t anzahl) { bytes.resize(bytes.size() + anzahl); }
};

template <typename Satz>
Bytes kodiere(const Satz& satz) {
    ByteSchreiber schreiber;
    schreiber.schreibe(satz);
    return std::move(schreiber.bytes);
}

template <typename Satz>
Satz dekodiere(Bytesicht bytes) {
    return ByteLeser(bytes).lies<Satz>();
}

// The 6-byte real of old files: a biased exponent, 39 bits of fraction and the sign.
double pascal_real_to_c_real(ByteLeser& leser);
