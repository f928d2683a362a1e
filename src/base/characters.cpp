/*
 * Converts case, character codes and accented letters by looking each character up in a 256-entry
 * table. The tables are computed at compile time from small rules, and uebersetze() applies one to
 * a whole text, whose length never changes. c_ansi_to_oem is the inverse of c_oem_to_ansi, so it
 * depends on that table being one-to-one.
 */
#include "base/characters.h"

#include <algorithm>

namespace {

constexpr Zeichentabelle tabelle_aus(auto abbildung) {
    Zeichentabelle tabelle{};
    for (int i = 0; i < 256; ++i)
        tabelle[i] = static_cast<char>(abbildung(static_cast<char>(i)));
    return tabelle;
}

constexpr int c_abstand_gross_klein = 'a' - 'A';

// Takes an int, so that a code less the case distance may go negative without wrapping. Without
// the exception, × would become ÷ in lower case.
constexpr bool ist_regelmaessiger_grossbuchstabe(int zeichen) {
    return (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= "À"_c && zeichen <= "Þ"_c && zeichen != "×"_c);
}

// These three do not lie 32 above their capitals. ÿ becomes a plain Y, so lowering it again gives
// y, not ÿ.
constexpr int gross_zeichen(char zeichen) {
    switch (zeichen) {
    case "š"_c:
        return "Š"_c;
    case "œ"_c:
        return "Œ"_c;
    case "ÿ"_c:
        return 'Y';
    default:
        return ist_regelmaessiger_grossbuchstabe(zeichen - c_abstand_gross_klein) ? zeichen - c_abstand_gross_klein
                                                                                  : zeichen;
    }
}

constexpr int klein_zeichen(char zeichen) {
    switch (zeichen) {
    case "Š"_c:
        return "š"_c;
    case "Œ"_c:
        return "œ"_c;
    case "Ÿ"_c:
        return "ÿ"_c;
    default:
        return ist_regelmaessiger_grossbuchstabe(zeichen) ? zeichen + c_abstand_gross_klein : zeichen;
    }
}

constexpr Zeichentabelle berechne_oem_to_ansi() {
    Zeichentabelle tabelle =
        tabelle_aus([](char dos) { return dos < 128 ? dos : von_unicode(c_cp850_ab_128[dos - 128]).value_or(0); });
    int freier_code = 128;
    // Starts at 128, since the 0 in entry 0 is a real value and no gap.
    for (int dos = 128; dos < 256; ++dos) {
        if (tabelle[dos] != 0)
            continue;
        // Searches the whole table, entries just filled included, so no code is handed out twice.
        // If 128 is taken and 129 free, the first gap gets 129 and the next looks further.
        while (std::ranges::find(tabelle, static_cast<char>(freier_code)) != tabelle.end())
            ++freier_code;
        tabelle[dos] = static_cast<char>(freier_code);
    }
    return tabelle;
}

constexpr Zeichentabelle kehre_um(const Zeichentabelle& tabelle) {
    Zeichentabelle umkehrung{};
    // If two entries shared a value, the later would win and some other code would be left at 0.
    for (int i = 0; i < 256; ++i)
        umkehrung[tabelle[i]] = static_cast<char>(i);
    return umkehrung;
}

std::string uebersetze(std::string_view text, const Zeichentabelle& tabelle) {
    std::string ergebnis(text);
    for (char& zeichen : ergebnis)
        zeichen = tabelle[zeichen];
    return ergebnis;
}

}  // namespace

// Hard minus, hard blank and soft hyphen (1, 2, 5) count as part of a word. The subtraction must
// stay last to take its four characters out of the range before it.
constexpr zeichenmenge g_array_wortzeichen = zeichenmenge("\x01\x02\x05_ŠŒœŸ"_t) + zeichenmenge::bereich('0', '9') +
                                             zeichenmenge::bereich('A', 'Z') + zeichenmenge::bereich('a', 'z') +
                                             zeichenmenge::bereich("À"_c, "ÿ"_c) - zeichenmenge("×÷øý"_t);

constexpr Zeichentabelle c_grossbuchstabe = tabelle_aus(gross_zeichen);
constexpr Zeichentabelle c_kleinbuchstabe = tabelle_aus(klein_zeichen);
constexpr Zeichentabelle c_oem_to_ansi = berechne_oem_to_ansi();
constexpr Zeichentabelle c_ansi_to_oem = kehre_um(c_oem_to_ansi);

std::string grosschreiben(std::string_view text) {
    return uebersetze(text, c_grossbuchstabe);
}

std::string kleinschreiben(std::string_view text) {
    return uebersetze(text, c_kleinbuchstabe);
}

std::string ansi_to_oem(std::string_view text) {
    return uebersetze(text, c_ansi_to_oem);
}

std::string oem_to_ansi(std::string_view text) {
    return uebersetze(text, c_oem_to_ansi);
}

int qy_strcmp(std::string_view a, std::string_view b) {
    // Equal apart from case gives 0, and a prefix sorts before the longer text. Letters compare by
    // code, so Ä comes after Z.
    const auto ordnung = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return c_grossbuchstabe[x] <=> c_grossbuchstabe[y]; });
    return (ordnung > 0) - (ordnung < 0);
}

char convert_umlaut_zeichen(char zeichen) {
    static constexpr Zeichentabelle c_grundbuchstabe = tabelle_aus([](char gesucht) {
        constexpr std::string_view mit_akzent =
            "\x01\x02ŠŒÒÓÔÕÖØœòóôõöŸÝÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÙÚÛÜàáâãäåæçèéêëìíîïñùúûüýÿ"_t;
        constexpr std::string_view ohne_akzent = "- SOOOOOOOooooooYYAAAAAAACEEEEIIIINUUUUaaaaaaaceeeeiiiinuuuuyy";
        // The two strings are matched by position; a letter added to just one would shift those
        // behind it.
        static_assert(mit_akzent.size() == ohne_akzent.size());
        // With the sanitizers on, GCC cannot evaluate string_view::find at compile time.
        const auto stelle = std::ranges::find(mit_akzent, gesucht);
        // Ä gives A, and œ gives a single o. A character that is not listed stays as it is.
        return stelle == mit_akzent.end() ? gesucht : ohne_akzent[stelle - mit_akzent.begin()];
    });
    return c_grundbuchstabe[zeichen];
}
