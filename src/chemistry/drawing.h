// Draws chemistry objects, or tests them against a click, as its context says.
#pragma once

#include "chemistry/shapes.h"
#include "graphics/drawing_context.h"

class Chemiezeichner {
public:
    // A miniature exaggerates wedges and arrow heads, which would vanish on a button.
    enum class Darstellung { normal, miniatur };

    Chemiezeichner(Zeichenkontext& kontext, Chemieraster raster, Darstellung darstellung = Darstellung::normal)
        : m_kontext(kontext), m_raster(raster), m_miniatur(darstellung == Darstellung::miniatur) {}

    // All shapes, then all bonds, then all texts, so that a symbol hides the lines that meet in it.
    void interpretiere_chemie(const t_chemiekette& objekte);
    void zeichne(const t_chemie_nutzlast& objekt);

    // Only with a context that tests.
    bool trifft(const t_chemie_nutzlast& objekt);

private:
    void zeichne(const t_ring& ring);
    void zeichne(const t_bindung& bindung);
    void zeichne(const t_kreis& kreis);
    void zeichne(const t_kleine_boegen& boegen);
    void zeichne(const t_bogen_datum& bogen);
    void zeichne(const t_elektronen& elektronen);
    void zeichne(const t_uebergang& pfeil);
    void zeichne(const t_chemie_3d& ring);
    void zeichne(const t_freie_linie& linie);
    void zeichne(const t_chemie_text& text);

    void zeichne_schraffur(t_strecke achse, i32 halbe_breite);
    void zeichne_knochen(t_strecke achse);
    void zeichne_welle(t_strecke achse);
    void parallele(t_strecke achse, i32 abstand);
    // Filled; `am_anfang` and `am_ende` lead from the axis to its sides. Only the axis can be hit.
    void keil(t_strecke achse, t_x_y_datum am_anfang, t_x_y_datum am_ende);
    // A point that can be hit although nothing is drawn there.
    void click_test(t_x_y_datum punkt);

    Zeichenkontext& m_kontext;
    Chemieraster m_raster;
    bool m_miniatur;
};
