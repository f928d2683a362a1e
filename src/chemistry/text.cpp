/*
 * Measures and draws formula text character by character. layout_chemietext is the one place that
 * walks along the line, and both zellen_von and zeichne_chemie_text use it, so measured and drawn
 * positions agree. Fonts are looked up by attribute byte and raster for each character.
 */
#include "chemistry/text.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/font_numbers.h"
#include "graphics/drawing_context.h"
#include "layout/font_cache.h"

namespace {

using namespace Chemieattribut;

u16 font_index_fuer(u8 attribut, Chemieraster raster) {
    constexpr double stufe = 0.75;
    // `ganz_klein` wins if both bits are set. At formula size 12 the sizes are 12, 9 and 7, the
    // last rounded from 6.75.
    const double massstab = attribut & ganz_klein ? stufe * stufe : attribut & klein ? stufe : 1;
    const u8 schriftstil = (attribut & fett ? c_schriftstil_fett : 0) | (attribut & kursiv ? c_schriftstil_kursiv : 0);
    return give_font_index_and_load_evtl_data(attribut & times ? c_times : c_mathe,
                                              runde(raster.formelgroesse() * massstab), schriftstil);
}

const t_font_desc_entry& font_fuer(u8 attribut, Chemieraster raster) {
    return font_eintrag(font_index_fuer(attribut, raster));
}

// How far an index lies below the line.
i32 compute_subindex_offset(u8 attribut, Chemieraster raster) {
    if (!(attribut & (klein | ganz_klein)))
        return 0;
    // Measured in the upright formula font, so that bold, italic or Times does not shift an index.
    // With heights of 600 and 450, a small index lies 400 - 225 = 175 lower.
    const i32 indexlinie = font_fuer(0, raster).hoehe * 4 / 6;
    return indexlinie -
           (attribut & ganz_klein ? font_fuer(ganz_klein, raster).hoehe / 3 : font_fuer(klein, raster).hoehe / 2);
}

// Calls `besuch` with each character and its cell.
void layout_chemietext(const t_chemie_text& text, Chemieraster raster, auto&& besuch) {
    t_x_y_datum stift = raster.zoll_pos(text.position);
    for (const t_chemie_zeichen zeichen : text.zeichen) {
        // The offset is added to the unchanged line position, so that successive indexes do not
        // sink further.
        const t_x_y_datum ecke{stift.x, stift.y + compute_subindex_offset(zeichen.attribut, raster)};
        const t_ausdehnung zelle = t_ausdehnung::zwischen(ecke, ecke + zellengroesse(zeichen, raster));
        besuch(zeichen, zelle);
        stift.x = zelle.x2;
    }
}

}  // namespace

t_x_y_datum zellengroesse(t_chemie_zeichen zeichen, Chemieraster raster) {
    const i32 breite = font_fuer(zeichen.attribut, raster).breite(zeichen.code);
    // The height is that of the full-size upright font even for an index; only the width follows
    // the character's own font.
    return {breite, font_fuer(zeichen.attribut & times, raster).hoehe};
}

t_ausdehnung zellen_von(const t_chemie_text& text, Chemieraster raster) {
    const t_x_y_datum ursprung = raster.zoll_pos(text.position);
    // An empty text gives an empty box at its position.
    t_ausdehnung zellen = t_ausdehnung::zwischen(ursprung, ursprung);
    layout_chemietext(text, raster,
                      [&](t_chemie_zeichen, const t_ausdehnung& zelle) { zellen = zellen.vereinigt(zelle); });
    return zellen;
}

t_ausdehnung ermittle_ausdehnung_chemie_text(const t_chemie_text& text, Chemieraster raster) {
    t_ausdehnung ausdehnung = zellen_von(text, raster);
    if (!text.zeichen.empty())
        ausdehnung.x2 += zellengroesse(text.zeichen.back(), raster).y / 3 + 1;
    return ausdehnung;
}

void zeichne_chemie_text(const t_chemie_text& text, Chemieraster raster, Zeichenkontext& kontext) {
    // One baseline for all fonts, so that mixed characters stand on the same line.
    const i32 grundlinie = font_fuer(times, raster).oberlaenge;
    // All backgrounds first, or each would cut off the overhang of the character before it.
    layout_chemietext(text, raster, [&](t_chemie_zeichen zeichen, const t_ausdehnung& zelle) {
        if (zeichen.code == ' ' || zeichen.attribut & transparent)
            return;
        const t_font_desc_entry& font = font_fuer(zeichen.attribut, raster);
        // The background follows the character's own font, not its cell: with a baseline at 900
        // and an ascent of 675 it starts 225 below the top of the cell.
        const i32 oben = zelle.y1 + grundlinie - font.oberlaenge;
        kontext.dc().fuelle(kontext.ausschnitt().bildpos(t_ausdehnung{zelle.x1, oben, zelle.x2, oben + font.hoehe}),
                            c_weiss);
    });
    TGdi& gdi = kontext.gdi();
    gdi.setze_farbe(c_schwarz);
    layout_chemietext(text, raster, [&](t_chemie_zeichen zeichen, const t_ausdehnung& zelle) {
        const t_x_y_datum ecke = zelle.anfang() - kontext.ausschnitt().offset_zoll;
        gdi.definiere_font(font_index_fuer(zeichen.attribut, raster));
        gdi.textout_zoll(ecke.x, ecke.y + grundlinie, zeichen.code);
    });
}

u8 ermittle_attrib_in_chemie_text(const t_chemie_text& text) {
    // A style bit is set as soon as one character has it; an empty text gives 0.
    u8 alle = 0;
    for (const t_chemie_zeichen zeichen : text.zeichen)
        alle |= zeichen.attribut & stil;
    return alle;
}
