/*
 * Inserts, edits, resizes and copies the graphic of the cursor paragraph. Inserting makes a frame
 * of standard size, fills it from the clipboard or through an editor, and then fits the frame to a
 * picture. Editors are found through the table that Init_graphik() fills, so that has to run
 * first. A new chain enters the paragraph through setze_neue_graphik(), while frame sizes go
 * through g_eff, which is refreshed from the paragraph before it is changed. All of this needs a
 * valid g.cur_para.
 */
#include "graphics/graphics.h"

#include "base/arithmetic.h"
#include "base/units.h"
#include "dialogs/graphic_size_dialog.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "document/modal_work.h"
#include "edit/dispatcher.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "graphics/display.h"
#include "graphics/exchange.h"
#include "graphics/graphic_kinds.h"
#include "graphics/graphics_editor.h"
#include "graphics/import/import.h"
#include "graphics/vector/rendering.h"
#include "graphics/vector/storage.h"
#include "layout/block_marking.h"
#include "layout/embedded.h"
#include "layout/graphic_frame.h"
#include "layout/paragraph_graphic.h"
#include "layout/redisplay.h"

namespace {

// With 10800 units to the inch, a new frame is 4 by 2 inches, and a bitmap without a real size
// gets at most 6 inches of width.
constexpr i32 c_standardbreite_zoll = 43200;
constexpr i32 c_standardhoehe_zoll = 21600;
constexpr i32 c_groesste_bitmapbreite_zoll = 64800;
constexpr i32 c_ablagezugabe_zoll = 150;

t_absatz_layout& aktuelles_layout() {
    return *g.cur_para->absatzlayout;
}

t_x_y_datum rahmengroesse() {
    const t_graphik& graphik = aktuelles_layout().graphik;
    return {graphik.rechts - graphik.links, graphik.unten - graphik.oben};
}

// The frame size is ignored: a drawing keeps its own scale and starts at the frame's corner.
void zeichne_vektorgrafik(const t_graphikkette& kette, TGdi& gdi, i32, i32) {
    Zeichenkontext kontext(gdi);
    interpretiere_grafik(lade_grafik(kette).objekte, kontext);
}

// Stretches the picture over the whole frame; one that cannot be loaded leaves it blank.
void zeichne_gespeichertes_bild(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe) {
    if (const auto bild = lade_bmp_grafik(kette))
        zeichne_bild(*bild, gdi.dc(), gdi.geraet(0, 0, breite, hoehe));
}

t_art_der_graphik art_fuer(t_kommando kommando) {
    switch (kommando) {
    case t_kommando::funktionsplot_einfuegen:
        return t_art_der_graphik::funktionsplot;
    case t_kommando::chemie_einfuegen:
        return t_art_der_graphik::chemie;
    // Includes bild_einfuegen, whose import runs in the editor for drawings.
    default:
        return t_art_der_graphik::vektorgrafik;
    }
}

std::optional<t_ablageformat> ablageformat_fuer(t_kommando kommando) {
    if (kommando == t_kommando::ablage_metadatei)
        return t_ablageformat::wmf;
    if (kommando == t_kommando::ablage_dib || kommando == t_kommando::ablage_bitmap)
        return t_ablageformat::dib;
    // No clipboard command: the caller then starts an editor instead.
    return std::nullopt;
}

// A picture that knows its real size gets it; any other is two inches high unless that makes it too wide.
t_x_y_datum rahmen_fuer_bild(const t_systemgrafik_header& kopf) {
    const double breite = std::abs(static_cast<double>(kopf.bildbreite));
    const double hoehe = std::abs(static_cast<double>(kopf.bildhoehe));
    // A negative width marks a real size in himetric: -5080 by 2540 becomes 21600 by 10800.
    // Otherwise the sides are pixels: 800 by 400 is scaled by min(54, 81) to 43200 by 21600, and
    // 1600 by 400 by min(54, 40.5) to 64800 by 16200.
    const double massstab =
        kopf.bildbreite < 0
            ? std::min(double{c_ein_zoll} / c_himetric_pro_zoll, c_groesste_graphikseite_zoll / std::max(breite, hoehe))
            : std::min(c_standardhoehe_zoll / hoehe, c_groesste_bitmapbreite_zoll / breite);
    // The lower limit holds for each side by itself, so a very narrow picture can lose its
    // proportions.
    const auto seite = [&](double laenge) { return std::max(runde(laenge * massstab), c_kleinste_graphikseite_zoll); };
    return {seite(breite), seite(hoehe)};
}

void passe_rahmen_an_bild_an() {
    // A drawing, or a chain without a readable header, keeps the frame it has.
    const auto kopf = lies_grafikkopf(aktuelles_layout().graphik.kette);
    if (!kopf || !kopf->ist_bild())
        return;
    const t_x_y_datum groesse = rahmen_fuer_bild(*kopf);
    ermittle_effektives_absatzlayout(true);
    g_eff.graphik.rechts = g_eff.graphik.links + groesse.x;
    g_eff.graphik.unten = g_eff.graphik.oben + groesse.y;
    aendere_graphikausdehnung_nach_g_eff();
}

// ersetze_aktuelle_graphik() marks nothing, so paragraph and file are marked as changed here.
void setze_neue_graphik(const t_graphikkette& kette) {
    ersetze_aktuelle_graphik(kette);
    ermittle_effektives_absatzlayout(true);
    set_para_changed(g.cur_para);
    Set_file_changed();
}

// The header is changed in place: the chain keeps its identity, which undo relies on.
void speichere_skalierung(t_systemgrafik_header kopf, const t_bildmasse& masse) {
    // Also the way out for a graphic that is no picture: the dialog gets no sizes to change then,
    // and the chain, which may be empty, is not touched.
    if (kopf.aufloesung_dpi == masse.aufloesung && kopf.skalierung_prozent == masse.prozent)
        return;
    kopf.aufloesung_dpi = static_cast<i16>(masse.aufloesung);
    kopf.skalierung_prozent = static_cast<i16>(masse.prozent);
    aktuelles_layout().graphik.kette->setze_text(als_text(kodiere(kopf)));
    Set_file_changed();
}

}  // namespace

// Drawings, bitmaps and metafiles share one editor; the false means that it starts without an
// import.
void Init_graphik() {
    g_grafikanzeige = &grafikanzeige();
    const auto bearbeite = [](i32 breite, i32 hoehe, t_graphikkette& kette) {
        starte_grafiked(breite, hoehe, kette, false);
    };
    melde_grafikart_an(t_art_der_graphik::vektorgrafik, {zeichne_vektorgrafik, bearbeite});
    melde_grafikart_an(t_art_der_graphik::bild, {zeichne_gespeichertes_bild, bearbeite});
    melde_grafikart_an(t_art_der_graphik::metafile, {zeichne_gespeichertes_bild, bearbeite});
}

bool binde_anwendung_ein(t_kommando kommando) {
    if (!absatz_nimmt_text_auf())
        return false;
    // The clipboard is read before the frame is made, so a failed import leaves the document as it
    // was.
    std::optional<t_bild> bild;
    if (const auto format = ablageformat_fuer(kommando);
        format && !(bild = importiere_bild_aus_zwischenablage(*format)))
        return false;

    // The frame begins at the paragraph's left indent: with an indent of 5400 it reaches from 5400
    // to 48600.
    const i32 links = ermittle_komplettes_absatzlayout(aktuelles_layout()).linker_einzug_zoll;
    if (!erzeuge_graphik_mit_g_eff(
            {.unten = c_standardhoehe_zoll, .links = links, .rechts = links + c_standardbreite_zoll}))
        return false;
    erzeuge_evtl_leeren_endabsatz(true);

    if (bild)
        setze_neue_graphik(speichere_bmp_grafik(*bild));
    else
        ex_starte_graphikanwendung(0, art_fuer(kommando), kommando == t_kommando::bild_einfuegen);
    // Needed after both branches, as the editor may have brought in a picture too. The true below
    // says that the frame exists, not that the editor left anything in it.
    passe_rahmen_an_bild_an();
    return true;
}

void ex_starte_graphikanwendung(i32 blockposition, t_art_der_graphik art, bool import) {
    // A kind that has not joined returns before the paragraph is changed.
    const t_grafikart* anwendung = suche_grafikart(art);
    if (!anwendung)
        return;
    block_fundieren(blockposition, t_show::bildschirm);
    aktuelles_layout().graphik_art = art;
    const t_graphikkette vorher = lies_aktuelle_graphik();
    const auto [breite, hoehe] = rahmengroesse();

    t_graphikkette kette = vorher;
    {
        // The block ends the lock before the new chain is stored and the document redrawn.
        const Externanwendung gesperrt;
        // An import goes straight to the drawing editor, whatever editor is registered for the
        // kind.
        if (import)
            starte_grafiked(breite, hoehe, kette, true);
        else
            anwendung->bearbeite(breite, hoehe, kette);
    }
    if (kette != vorher)
        setze_neue_graphik(kette);
    format_and_show_all_visible();
}

void Aendere_graphikausdehung_dialog() {
    ermittle_effektives_absatzlayout(true);
    merke_graphikausdehnung();
    const t_graphik alt = g_eff.graphik;
    auto [breite, hoehe] = rahmengroesse();
    i32 links = alt.links;
    // The dialog works with the position without the space above; the new frame below is built
    // from that same value.
    i32 oben = alt.oben - g_eff.graphik_freiraum_oben_zoll;

    const t_systemgrafik_header kopf = lies_grafikkopf(alt.kette).value_or(t_systemgrafik_header{});
    t_bildmasse masse{kopf.art == t_art_der_graphik::bild, kopf.bildbreite, kopf.bildhoehe, kopf.aufloesung_dpi,
                      kopf.skalierung_prozent};
    const bool bestaetigt = oeffne_grafikfenster(hoehe, breite, links, oben, kopf.ist_bild() ? &masse : nullptr);
    // Comes before the test for confirmation, so a scale changed in the dialog is kept even if the
    // frame size is not confirmed.
    speichere_skalierung(kopf, masse);
    if (!bestaetigt)
        return;
    // Read afresh after the dialog, so that only the graphic differs from the paragraph when the
    // command applies it. Width and height turn back into edges here: oben 500 and hoehe 3000 give
    // unten 3500.
    ermittle_effektives_absatzlayout(true);
    g_eff.graphik = {oben, oben + hoehe, links, links + breite, alt.kette};
    ex(t_kommando::graphikgroesse);
}

void schreibe_grafik_in_clipboard() {
    const t_graphikkette kette = lies_aktuelle_graphik();
    const auto bild = lade_bmp_grafik(kette);
    // A bitmap goes out as a DIB alone. A metafile is offered in its own format and, like the
    // other kinds, also as SVG and PNG.
    if (bild && bild->art == t_art_der_graphik::bild) {
        lege_in_zwischenablage(t_ablageformat::dib, conv_bmp_to_dib(bild->satz));
        return;
    }
    // Kept open to the end, so that the metafile and the pictures made from it stay together.
    const OffeneZwischenablage ablage;
    if (bild)
        lege_in_zwischenablage(t_ablageformat::wmf, bild->satz.daten);

    // A drawing goes out whole, even where its frame cuts it off.
    t_x_y_datum groesse = rahmengroesse();
    if (const auto kopf = lies_grafikkopf(kette);
        kopf && (kopf->art == t_art_der_graphik::vektorgrafik || kopf->art == t_art_der_graphik::chemie)) {
        const auto seite = [](i32 kante) {
            // The header's size is limited before the margin is added: 30000 gives 30150, a
            // negative side 150, and a huge one no more than 259350.
            return std::clamp(kante, 0, 2 * c_zeichenflaeche_zoll) + c_ablagezugabe_zoll;
        };
        groesse = {seite(kopf->breite), seite(kopf->hoehe)};
    }
    lege_zeichnung_in_zwischenablage(groesse.x, groesse.y,
                                     [&](TGdi& gdi) { baue_grafik_auf(kette, gdi, groesse.x, groesse.y); });
}
