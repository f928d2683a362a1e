// The two dictionary files in memory. WB.DAT is a tree of syllables that is walked in place;
// FAST.WB lists words that are known but never hyphenated. Words are upper case, code page 850.
#pragma once

#include "platform/integers.h"
#include "proofing/dictionary_format.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Wortbaum {
public:
    // Empty if the image is damaged. It is checked whole, so look-ups need no bounds checks.
    static std::optional<Wortbaum> aus_abbild(std::string abbild);

    // The word with Wb::trennmarke behind each syllable. Wb::joker in `wort` matches any letter.
    std::optional<std::string> suche(std::string_view wort) const;

private:
    struct t_eintrag {
        std::size_t kinder;  // behind the header
        std::size_t ende;    // behind the last descendant
        std::size_t silbe;
    };

    void lies_tabellen();
    void pruefe_baum() const;
    void pruefe_eintrag(std::size_t pos, std::size_t grenze, std::size_t tiefe) const;

    t_eintrag lies_eintragskopf(std::size_t pos) const;
    std::size_t silbenplatz(std::size_t nummer) const;
    std::string_view liefere_silbe(std::size_t nummer) const;
    i32 anfang_nach_vorsilbe(std::string_view wort) const;
    i32 anfang_nach_buchstaben(std::string_view wort) const;
    bool suche_im_teilbaum(std::string_view rest, std::size_t von, std::size_t bis, std::string& silben) const;

    std::string abbild_;
    std::array<u8, 256> buchstabencode_{};
    std::vector<i32> buchstabentabelle_;
    std::vector<i32> vorsilbentabelle_;
    std::vector<std::size_t> kurze_silben_;  // their places in the syllable store
    std::size_t speicher_ = 0;
    std::size_t wort_start_ = 0;
};

class Wortliste {
public:
    // Empty if the image is damaged.
    static std::optional<Wortliste> aus_abbild(std::string_view abbild);

    bool enthaelt(const std::string& wort) const { return woerter_.contains(wort); }

private:
    std::unordered_set<std::string> woerter_;
};

// Whether `text` begins with `anfang`, where Wb::joker in `text` stands for any letter.
bool beginnt_mit_joker(std::string_view text, std::string_view anfang);
