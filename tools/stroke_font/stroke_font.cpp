// Writes HPGL.FNT, the stroke font in which imported plots are lettered
// (docs/formats/stroke-font.md).
#include <array>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A plotter's characters are 20 units wide and high, 30 apart, on lines 40
// apart. The import steps by the cell less 2.
constexpr char zellenbreite = 32;
constexpr char zellenhoehe = 42;
constexpr int grundlinie = 9;
constexpr std::size_t hoechste_strichzahl = 23;

// Pen paths, separated by blanks. A point is two hexadecimal digits: x from 0
// to 8, then y, with descenders at 0, the baseline at 3, small letters up to 9
// and capitals up to b.
constexpr std::array<std::string_view, 96> glyphen{
    "",                                  // blank
    "4b46 4443",                         // !
    "3b39 5b59",                         // "
    "3b23 6b53 0989 0585",               // #
    "8a7b1b0a0817778684731304 4c42",     // $
    "038b 0b2b29090b 6585836365",        // %
    "83191a2b4b5a590504134386",          // &
    "4b49",                              // '
    "5c3a3452",                          // (
    "3c5a5432",                          // )
    "4a44 1975 1579",                    // *
    "4a44 0787",                         // +
    "444331",                            // ,
    "1777",                              // -
    "3444433334",                        // .
    "137b",                              // /
    "3314081a3b5b7a88745333",            // 0
    "294b43 2363",                       // 1
    "0a2b6b8a88040383",                  // 2
    "0a2b6b8a886737 678684632304",       // 3
    "636b0585",                          // 4
    "8b0b08688784632304",                // 5
    "7b3b0904236384866707",              // 6
    "0b8b33",                            // 7
    "27080a2b6b8a88672706042363848667",  // 8
    "1353858a6b2b0a082787",              // 9
    "3848473738 3444433334",             // :
    "3848473738 444331",                 // ;
    "7b1773",                            // <
    "0989 0585",                         // =
    "1b7713",                            // >
    "0a2b6b8a894745 4443",               // ?
    "65693928263585896b2b09052373",      // @
    "034b83 1575",                       // A
    "030b6b8a886707 6786846303",         // B
    "8a6b2b0905236384",                  // C
    "030b5b89855303",                    // D
    "8b0b0383 0767",                     // E
    "8b0b03 0767",                       // F
    "8a6b2b09052363848757",              // G
    "0b03 8b83 0787",                    // H
    "2b6b 4b43 2363",                    // I
    "7b7553230405",                      // J
    "0b03 8b06 3883",                    // K
    "0b0383",                            // L
    "030b468b83",                        // M
    "030b838b",                          // N
    "2305092b6b89856323",                // O
    "030b6b8a886707",                    // P
    "2305092b6b89856323 5582",           // Q
    "030b6b8a886707 4783",               // R
    "8a6b2b0a0827678684632304",          // S
    "0b8b 4b43",                         // T
    "0b052363858b",                      // U
    "0b438b",                            // V
    "0b2348638b",                        // W
    "0b83 038b",                         // X
    "0b478b 4743",                       // Y
    "0b8b0383",                          // Z
    "5c3c3252",                          // [
    "1b73",                              // backslash
    "3c5c5232",                          // ]
    "184b78",                            // ^
    "0181",                              // _
    "3b59",                              // `
    "29697873 76261514235375",           // a
    "1b13 1839697874633314",             // b
    "7869291814236374",                  // c
    "7b73 7859291814235374",             // d
    "16767869291814236374",              // e
    "7b5b4a43 2969",                     // f
    "79716020 7859291815245475",         // g
    "1b13 1839697873",                   // h
    "4943 4b4a",                         // i
    "59514020 5b5a",                     // j
    "1b13 6915 3673",                    // k
    "3b4b4453",                          // l
    "0903 0819394843 4859798883",        // m
    "1913 1839697873",                   // n
    "231418296978746323",                // o
    "1910 1839697874633314",             // p
    "7970 7859291814235374",             // q
    "2923 27496978",                     // r
    "786929181726667574632314",          // s
    "3b34436374 1969",                   // t
    "1914235374 7973",                   // u
    "194379",                            // v
    "0923476389",                        // w
    "1973 1379",                         // x
    "1943 793010",                       // y
    "19791373",                          // z
    "6c5c4b482746435262",                // {
    "4c42",                              // |
    "2c3c4b486746433222",                // }
    "07286688",                          // ~
    "030b8b8303",                        // 127
};

int ziffer(char zeichen) {
    return zeichen <= '9' ? zeichen - '0' : zeichen - 'a' + 10;
}

// A step of the table is two and a half font units.
std::string punkt(std::string_view paar) {
    return {static_cast<char>(ziffer(paar.at(0)) * 5 / 2),
            static_cast<char>(grundlinie - 7 + ziffer(paar.at(1)) * 5 / 2)};
}

std::string glyphe(std::string_view pfade) {
    std::string striche;
    while (!pfade.empty()) {
        const std::string_view pfad = pfade.substr(0, pfade.find(' '));
        for (std::size_t i = 2; i < pfad.size(); i += 2)
            striche += punkt(pfad.substr(i - 2)) + punkt(pfad.substr(i));
        pfade.remove_prefix(std::min(pfade.size(), pfad.size() + 1));
    }
    const std::size_t anzahl = striche.size() / 4;
    if (anzahl > hoechste_strichzahl)
        throw std::length_error("a glyph has too many strokes");
    striche.resize(4 * hoechste_strichzahl);
    return static_cast<char>(anzahl) + striche;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stroke_font OUTPUT\n";
        return 2;
    }
    std::ofstream datei(argv[1], std::ios::binary);
    datei << zellenbreite << zellenhoehe;
    for (const std::string_view pfade : glyphen)
        datei << glyphe(pfade);
    return datei.flush() ? 0 : 1;
}
