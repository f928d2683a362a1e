// What a function plot shows, and its stored form in a graphic chain. See docs/formats/formula.md.
#pragma once

#include "document/graphic_header.h"

// Every number that the user enters lies within this; as a limit it means "none".
inline constexpr double c_plotgrenze = 999999999;

struct t_intervall {
    double von = -c_plotgrenze;
    double bis = c_plotgrenze;

    double laenge() const { return bis - von; }
    bool enthaelt(double wert) const { return wert >= von && wert <= bis; }
    bool operator==(const t_intervall&) const = default;
};

struct t_plotachse {
    double schrittweite = 1;
    u8 nachkomma = 0;
    t_intervall grenzen;  // values outside are left out; for x only in the parametric form
    bool operator==(const t_plotachse&) const = default;
};

struct xt_parameter {
    bool parameterform = false;
    string_ f_von_x = "x";
    string_ x_von_t = "t";
    string_ y_von_t = "t";
    i16 funktionswerte = 100;  // of the parametric form
    t_intervall definitionsbereich{0, 10};
    t_plotachse x;
    t_plotachse y;
    bool mit_raster = false;
    bool ohne_gleichung = false;
    bool gleiche_skalierung = false;
    std::array<u8, 48> alte_zahlen{};  // the eight numbers as old versions stored them; carried along

    bool operator==(const xt_parameter&) const = default;
};

// Nothing if the chain holds no record of a known length. The values in it are unchecked.
std::optional<xt_parameter> lade_plot(const t_graphikkette& kette);
t_graphikkette speichere_plot(const xt_parameter& parameter);
