#include "layout/paper.h"

#include <algorithm>

#include "document/page_geometry.h"

namespace {

struct Papier {
    int code;
    i32 breite_zoll;
    i32 hoehe_zoll;
};

constexpr Papier c_papiere[] = {
    {1, 91800, 118800},   // Letter
    {3, 118800, 183600},  // Tabloid
    {4, 183600, 118800},  // Ledger
    {5, 91800, 151200},   // Legal
    {6, 59400, 91800},    // Statement
    {7, 78300, 113400},   // Executive
    {8, 126283, 178582},  // A3
    {9, 89291, 126283},   // A4
    {11, 62929, 89291},   // A5
    {13, 77385, 109275},  // B5
    {18, 91800, 118800},  // Note
    {19, 41850, 95850},   // envelope #9
    {20, 44550, 102600},  // envelope #10
    {21, 48600, 112050},  // envelope #11
    {27, 46771, 93543},   // envelope DL
    {28, 68881, 97370},   // envelope C5
    {37, 41850, 81000},   // envelope Monarch
    {38, 39150, 70200},   // envelope 6 3/4
    {40, 91800, 129600},  // German standard fanfold
};

}  // namespace

Drucker& g_PrinterObjekt() {
    // Never destroyed: it must not outlive the application object, and a static object would.
    static Drucker& drucker = *new Drucker;
    return drucker;
}

bool ermittle_seitengroesse(const Papierformat& papier) {
    if (const Papier* bekannt = std::ranges::find(c_papiere, papier.code, &Papier::code);
        bekannt != std::end(c_papiere)) {
        g_printer = {.papierhoehe_zoll = bekannt->hoehe_zoll, .papierbreite_zoll = bekannt->breite_zoll};
        return true;
    }
    if (papier.breite <= 0 || papier.hoehe <= 0) {
        g_printer = {};
        return false;
    }
    g_printer = {.papierhoehe_zoll = himetric_to_zoll(papier.hoehe * 10),
                 .papierbreite_zoll = himetric_to_zoll(papier.breite * 10)};
    return true;
}
