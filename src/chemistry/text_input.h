// A text while it is being typed.
#pragma once

#include "chemistry/grid.h"

struct t_chemietext_formatinfo {
    bool text_als_index = false;
    bool ziffern_als_index = true;
    u8 stil = 0;  // bits of Chemieattribut::stil
};

class t_chemie_texteingabe {
public:
    // The first character is centred on `klickpunkt`; later ones follow it. Beyond the longest text nothing happens.
    void chemie_text_eingeben(char code, i32 schrift, t_x_y_datum klickpunkt, const t_chemietext_formatinfo& format,
                              Chemieraster raster);
    void loesche_letztes_zeichen();

    const t_chemie_text& text() const { return m_text; }
    bool leer() const { return m_text.zeichen.empty(); }
    t_x_y_datum klickpunkt() const { return m_klickpunkt; }

    // A vertical line behind the last character, one line high.
    t_ausdehnung schreibmarke(Chemieraster raster) const;

private:
    u8 groessenstufe(char code, const t_chemietext_formatinfo& format) const;

    t_chemie_text m_text;
    t_x_y_datum m_klickpunkt;
    bool m_begonnen = false;
};
