/*
 * Builds each figure from literal objects or plot parameters, turns it into a storage chain and
 * returns that chain with its width and height. The functions share no state and can be called in
 * any order.
 */
#include "figures.h"

#include "base/font_numbers.h"
#include "chemistry/storage.h"
#include "formula/plot/plot_record.h"
#include "graphics/vector/storage.h"
#include "layout/font_cache.h"

Abbildung phenol() {
    constexpr t_x_y_datum ecke{15000, 8250};
    // Bits 1, 3 and 5 are set, which gives three inner lines for the six edges.
    constexpr u8 jede_zweite_kante = 0b0101010;
    const t_chemiekette objekte{
        {t_ring{.position = {{3}, {5}}, .innenlinien = jede_zweite_kante}, {}},
        {t_bindung{.position = {{5}, {2}}, .richtung = c_nach_rechts}, {}},
        {t_chemie_text{.position = {{7}, {1, 112}}, .zeichen = {{'O'}, {'H'}}}, {}},
    };
    return {speichere_chemie(objekte, 10, ecke), ecke.x, ecke.y};
}

Abbildung schiefe_ebene() {
    constexpr i32 breite = 24000, hoehe = 11400;
    constexpr auto hell = static_cast<t_fuellung>(8);
    t_text_datum kraft{.ecken = {15300, 8100}, .schrift = {c_times, 11, c_schriftstil_kursiv}, .text = "F = m g"};
    // Has to come before the list below, which takes a copy of kraft.
    miss_text(kraft);
    // The circle touches the slope: at x = 14400 the slope is at y = 10800 - 7600 * 13800 / 22800
    // = 6200, which is 2530 below the centre and, measured at right angles, about 2400, the
    // radius.
    const t_grafikobjekte objekte{
        {t_streckenzug_datum{
             .punkte = {{600, 10800}, {23400, 10800}, {23400, 3200}}, .muster = hell, .form = Form::geschlossen},
         {}},
        {t_ellipse_datum{.bogen = {{14400, 3670}, 2400, 2400}, .muster = t_fuellung::papierfarbe}, {}},
        {t_linien_datum{.ecken = {14400, 3670, 14400, 9900}, .strichenden = t_strichenden::am_ende}, {}},
        {kraft, {}},
    };
    // The height comes first in this call, but second in Abbildung.
    return {speichere_grafik(objekte, hoehe, breite), breite, hoehe};
}

Abbildung gedaempfte_schwingung() {
    xt_parameter parameter;
    parameter.f_von_x = "exp(-x/4)*sin(3*x)";
    parameter.y.schrittweite = 0.5;
    parameter.y.nachkomma = 1;
    parameter.mit_raster = true;
    return {speichere_plot(parameter), 40000, 19000};
}
