// A native path: UTF-8, case kept, any length. It is a type of its own so that it is never taken for document text.
#pragma once

#include <compare>
#include <string>
#include <string_view>

class Pfad {
public:
    Pfad() = default;
    explicit Pfad(std::string_view utf8) : m_utf8(utf8) {}

    // From and to text in code page 1252. text() is for showing: what the code page lacks becomes "?".
    static Pfad aus_text(std::string_view text);
    std::string text() const;

    const std::string& utf8() const { return m_utf8; }
    const char* c_str() const { return m_utf8.c_str(); }
    bool empty() const { return m_utf8.empty(); }
    bool ist_absolut() const { return m_utf8.starts_with('/'); }

    Pfad ordner() const;         // "/a/" of "/a/b.txt"; empty for a bare name
    Pfad dateiname() const;      // "b.txt"
    Pfad stamm() const;          // "b"
    std::string endung() const;  // ".txt"; empty if there is none

    bool hat_endung(std::string_view endung) const;  // without regard to case
    bool gleicht(const Pfad& anderer) const;         // the same without regard to case
    Pfad mit_endung(std::string_view endung) const;  // in place of the present one
    Pfad absolut() const;                            // from the current directory, without "." and ".."

    // An absolute right side replaces the left.
    Pfad operator/(const Pfad& name) const;
    Pfad operator/(std::string_view utf8) const { return *this / Pfad(utf8); }

    auto operator<=>(const Pfad&) const = default;

private:
    std::string m_utf8;
};
