// What a document window shows. The configuration holds the default, each
// document a copy.
#pragma once

#include "platform/integers.h"

#include <array>

struct t_ansicht {
    u16 zoom = 100;  // percent
    bool zoom_seitenbreite = true;

    bool trennstellen = true;
    bool leerzeichen = true;
    bool tabulatoren = true;
    bool stichwort_inhalt_marken = true;
    bool absatz_zeilenenden = true;
    bool verweistextlinien = true;
    bool feldrahmen = true;
    bool umbrueche = true;
    bool bereichsgrenzen = true;
    bool versteckter_text = false;
    bool gitternetzlinien = true;

    bool funktionsplots = true;
    bool graphiken = true;
    bool chemieformeln = true;
    bool formeln = true;

    bool lineal = true;
    bool horizontaler_rollbalken = true;
    bool vertikaler_rollbalken = true;

    // Without meaning; kept as the file has them.
    std::array<u8, 10> frei_14{}, frei_28{}, frei_42{};
    u8 frei_39 = 1;

    bool operator==(const t_ansicht&) const = default;
};
