#include "base/numbering.h"

#include "base/characters.h"
#include "base/strings.h"

std::string erzeuge_roem_zahl(int zahl) {
    static constexpr std::pair<int, std::string_view> c_ziffern[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    constexpr int groesste = 1398;
    if (zahl < 1 || zahl > groesste)
        return str1(zahl);
    std::string text;
    for (const auto& [wert, ziffer] : c_ziffern)
        for (; zahl >= wert; zahl -= wert)
            text += ziffer;
    return text;
}

std::string erzeuge_alpha_zahl(int zahl) {
    constexpr int groesste = 700;
    constexpr int buchstaben = 26;
    if (zahl < 1 || zahl > groesste)
        return str1(zahl);
    return std::string((zahl - 1) / buchstaben + 1, static_cast<char>('a' + (zahl - 1) % buchstaben));
}

std::string export_erzeuge_nummernstring(i32 zahl, t_nummernart art) {
    switch (art) {
    case t_nummernart::roemisch_klein:
        return erzeuge_roem_zahl(zahl);
    case t_nummernart::roemisch_gross:
        return grosschreiben(erzeuge_roem_zahl(zahl));
    case t_nummernart::alpha_klein:
        return erzeuge_alpha_zahl(zahl);
    case t_nummernart::alpha_gross:
        return grosschreiben(erzeuge_alpha_zahl(zahl));
    default:
        return str1(zahl);
    }
}
