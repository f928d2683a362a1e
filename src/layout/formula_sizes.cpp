/*
 * Derives the smaller sizes by factors of 0.75, so 12 points give 9 and 7 (6.75 rounded), and
 * steps between them.
 */
#include "layout/formula_sizes.h"

#include "base/arithmetic.h"

void definiere_formelsize(u16 normal) {
    constexpr double stufe = 0.75;
    g_f_normal = normal;
    g_klein = static_cast<u16>(runde(normal * stufe));
    g_ganz_klein = static_cast<u16>(runde(normal * stufe * stufe));
}

void kleiner(u16& groesse) {
    if (groesse == g_f_normal)
        groesse = g_klein;
    else if (groesse == g_klein)
        groesse = g_ganz_klein;
}
