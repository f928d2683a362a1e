// Pictures of the variants for the tool buttons and the dialogs, drawn by the chemistry code itself.
#pragma once

#include <QIcon>

#include "chemistry/drawing.h"

struct t_chemie_varianten;

// Samples lie on a grid of their own, far enough from its edges.
inline const Chemieraster c_probenraster{12};
inline constexpr t_rasterpunkt c_probenort{{30}, {30}};

// A part of the sample grid, fitted into the middle of a rectangle.
class Probenbild {
public:
    Probenbild(const t_ausdehnung& bereich, const QRect& ziel);

    QPoint punkt(t_x_y_datum position) const;
    void zeichne(QPainter& maler, const t_chemiekette& objekte,
                 Chemiezeichner::Darstellung darstellung = Chemiezeichner::Darstellung::normal) const;

private:
    i32 m_je_pixel_zoll;
    t_x_y_datum m_offset_zoll;
};

// The sample with its symbol.
t_chemiekette elektronenprobe(const t_chemie_varianten& varianten);

// Square pictures with sides of `groesse` pixels. A ring has a gap at the vertex that a click places.
QIcon steigungsbild(const t_chemie_varianten& varianten, int groesse);
QIcon ringbild(const t_chemie_varianten& varianten, int groesse);
QIcon bindungsbild(const t_chemie_varianten& varianten, int groesse);
QIcon kreisbild(const t_chemie_varianten& varianten, int groesse);   // with the size as a number
QIcon radienbild(const t_chemie_varianten& varianten, int groesse);  // all sizes to one scale
QIcon kleine_boegen_bild(const t_chemie_varianten& varianten, int groesse);
QIcon bogenbild(const t_chemie_varianten& varianten, int groesse);
QIcon elektronenbild(const t_chemie_varianten& varianten, int groesse);
QIcon reaktionspfeilbild(const t_chemie_varianten& varianten, int groesse);
QIcon ring_3d_bild(const t_chemie_varianten& varianten, int groesse);
QIcon freie_linie_bild(const t_chemie_varianten& varianten, int groesse);
