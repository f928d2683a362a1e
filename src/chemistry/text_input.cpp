/*
 * Collects a text character by character and decides for each one whether it is lowered as an
 * index. The first character fixes the position of the whole text; after that only the list of
 * characters grows or shrinks, and the caret is worked out from that list on each call.
 */
#include "chemistry/text_input.h"

#include "base/characters.h"
#include "base/font_numbers.h"
#include "chemistry/text.h"

#include <utility>

namespace {

constexpr zeichenmenge c_ziffern = zeichenmenge::bereich('0', '9');
constexpr zeichenmenge c_traegt_index =
    zeichenmenge::bereich('A', 'Z') + zeichenmenge::bereich('a', 'z') + zeichenmenge(")");

}  // namespace

void t_chemie_texteingabe::chemie_text_eingeben(char code, i32 schrift, t_x_y_datum klickpunkt,
                                                const t_chemietext_formatinfo& format, Chemieraster raster) {
    if (m_text.zeichen.size() >= t_chemie_text::hoechstlaenge)
        return;
    const u8 attribut = format.stil | (schrift == c_times ? Chemieattribut::times : 0);
    // The flag stays set when all characters are deleted again, so typing on continues at the old
    // position instead of at the new `klickpunkt`.
    if (!std::exchange(m_begonnen, true)) {
        const t_x_y_datum zelle = zellengroesse({code, attribut}, raster);
        m_klickpunkt = klickpunkt;
        m_text.position = raster.zoll_to_position(klickpunkt - t_x_y_datum{zelle.x / 2, zelle.y / 2});
    }
    m_text.zeichen.push_back({code, static_cast<u8>(attribut | groessenstufe(code, format))});
}

void t_chemie_texteingabe::loesche_letztes_zeichen() {
    if (!leer())
        m_text.zeichen.pop_back();
}

t_ausdehnung t_chemie_texteingabe::schreibmarke(Chemieraster raster) const {
    const t_ausdehnung zellen = zellen_von(m_text, raster);
    return {zellen.x2, zellen.y1, zellen.x2, zellen.y1 + zellengroesse({}, raster).y};
}

// The digits behind a letter or a closing bracket count atoms, and go one level lower than the rest.
u8 t_chemie_texteingabe::groessenstufe(char code, const t_chemietext_formatinfo& format) const {
    // Skips back over the digits already typed. In "C12" the 2 passes the 1 and finds the C, so
    // both digits are lowered; in "2H" nothing stands before the 2, and it keeps the normal size.
    const auto vor_den_ziffern = std::find_if(m_text.zeichen.rbegin(), m_text.zeichen.rend(),
                                              [](t_chemie_zeichen zeichen) { return !c_ziffern[zeichen.code]; });
    const bool atomzahl = format.ziffern_als_index && c_ziffern[code] && vor_den_ziffern != m_text.zeichen.rend() &&
                          c_traegt_index[vor_den_ziffern->code];
    if (atomzahl && format.text_als_index)
        return Chemieattribut::ganz_klein;
    return atomzahl || format.text_als_index ? Chemieattribut::klein : 0;
}
