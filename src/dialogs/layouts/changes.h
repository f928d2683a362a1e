// Collecting what the user changed in a layout dialog. A validity bit is set with each change and never cleared, so
// that the changes of an earlier visit stay valid.
#pragma once

#include "dialogs/controls/choices.h"
#include "document/character_layout.h"

#include <type_traits>

inline Kaestchen* neues_kaestchen(const QString& beschriftung, boolean_3 wert) {
    return new Kaestchen(beschriftung,
                         wert == boolean_3::gemischt ? std::nullopt : std::optional(wert == boolean_3::ja));
}

template <class Wert>
std::optional<i32> falls_einheitlich(Wert wert, std::type_identity_t<Wert> gemischt) {
    return wert == gemischt ? std::nullopt : std::optional<i32>(wert);
}

template <class Bit, class Feld, class Wert>
void aendere(t_word<Bit>& gueltig, Bit bit, Feld& feld, Wert neu) {
    if (feld == static_cast<Feld>(neu))
        return;
    feld = static_cast<Feld>(neu);
    gueltig.setze(bit);
}

template <class Bit, class Feld>
void uebernimm(t_word<Bit>& gueltig, Bit bit, Feld& feld, const Optionsgruppe* optionen) {
    if (const std::optional<int> wahl = optionen->wert())
        aendere(gueltig, bit, feld, *wahl);
}

template <class Bit>
void uebernimm(t_word<Bit>& gueltig, Bit bit, boolean_3& feld, const Kaestchen* kaestchen) {
    if (const std::optional<bool> an = kaestchen->aenderung())
        aendere(gueltig, bit, feld, als_boolean_3(*an));
}
