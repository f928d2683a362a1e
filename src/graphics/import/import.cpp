/*
 * Reads graphics from a file, the clipboard or an old document's link and hands back drawing
 * objects, a picture or a chain. importiere_grafikdatei loads the bytes, lets hindernis turn away
 * what is too wide or has too many colours, and leaves the choice of reader to lies_inhalt. Bad
 * input travels as Formatfehler to the catch of the entry function, which decides whether the user
 * gets a message.
 */
#include "graphics/import/import.h"

#include "base/files.h"
#include "base/messages/graphics.h"
#include "graphics/import/gif.h"
#include "graphics/import/hpgl.h"
#include "graphics/import/pcx.h"
#include "graphics/model/container.h"
#include "graphics/vector/storage.h"

namespace {

constexpr int c_zu_lange_pcx_zeile = 4096;
constexpr int c_zu_breites_gif = 32760;
constexpr i32 c_plotbreite_zoll = 54000;
constexpr i32 c_plothoehe_zoll = 43200;

// A file header of 14 bytes, an info header of 40 and at least one more byte make the 55.
bool ist_bmp_datei(Bytesicht inhalt) {
    return inhalt.size() >= 55 && als_text(inhalt).starts_with("BM");
}

// Why a file of a known kind cannot be taken.
std::optional<t_meldung> hindernis(Bytesicht inhalt) {
    const auto pcx = ist_pcx_datei(inhalt);
    if (pcx && pcx->echtfarben)
        return Meldung::zu_viele_farben;
    // The limits themselves are refused: a PCX line of 4095 bytes passes, one of 4096 does not.
    if ((pcx && pcx->zeilenlaenge >= c_zu_lange_pcx_zeile) ||
        (ist_gif_datei(inhalt) && gif_breite(inhalt) >= c_zu_breites_gif))
        return Meldung::grafik_zu_breit;
    return std::nullopt;
}

// A plot that draws nothing is still a plot, and gives an empty drawing.
t_grafikobjekte lies_plot(Bytesicht inhalt, i32 breite, i32 hoehe, Importfortschritt& fortschritt) {
    t_grafikobjekte objekte;
    // hoehe goes in ahead of breite, the reverse of this function's own order; both are i32, so
    // the compiler would accept a mix-up.
    verlange(hpgl_import(inhalt, hoehe, breite, objekte, fortschritt), "no plot");
    return objekte;
}

t_import lies_inhalt(Bytesicht inhalt, bool heisst_wmf, Importfortschritt& fortschritt) {
    if (ist_container(inhalt, t_zeichnungsart::grafik)) {
        auto objekte = lade_unversehrte_grafik(entpacke_container(inhalt, t_zeichnungsart::grafik));
        verlange(objekte.has_value(), "damaged drawing");
        return t_importierte_objekte{std::move(*objekte)};
    }
    if (ist_pcx_datei(inhalt))
        return t_bild{t_art_der_graphik::bild, load_pcx(inhalt, fortschritt)};
    if (ist_gif_datei(inhalt))
        return t_bild{t_art_der_graphik::bild, load_gif_pic(inhalt, fortschritt)};
    if (ist_bmp_datei(inhalt))
        return t_bild{t_art_der_graphik::bild, lies_bmp_datei(inhalt)};
    // Only the name speaks for a metafile, so this comes after the tests of the content: a PCX
    // file named .WMF is still read as PCX.
    if (heisst_wmf)
        return t_bild{t_art_der_graphik::metafile, conv_meta_to_bmp(inhalt, false)};
    // What is left is tried as a plot; if that fails too, lies_plot throws and the file counts as
    // no graphic.
    return t_importierte_objekte{lies_plot(inhalt, c_plotbreite_zoll, c_plothoehe_zoll, fortschritt), true};
}

}  // namespace

std::optional<t_import> importiere_grafikdatei(const Pfad& datei, Importfortschritt& fortschritt) try {
    const auto inhalt = lies_datei_falls_moeglich(datei);
    verlange(inhalt.has_value(), "unreadable file");
    if (const auto meldung = hindernis(*inhalt)) {
        // Returning here instead of throwing keeps the catch below from adding a second message.
        gib_fehler_aus(*meldung);
        return std::nullopt;
    }
    return lies_inhalt(*inhalt, datei.hat_endung(".WMF"), fortschritt);
} catch (const Formatfehler&) {
    gib_fehler_aus(Meldung::keine_grafikdatei, datei);
    return std::nullopt;
}

std::optional<t_bild> importiere_bild_aus_zwischenablage(t_ablageformat format) try {
    const auto inhalt = lies_aus_zwischenablage(format);
    verlange(inhalt.has_value(), "no picture on the clipboard");
    if (format == t_ablageformat::wmf)
        return t_bild{t_art_der_graphik::metafile, conv_meta_to_bmp(*inhalt, true)};
    return t_bild{t_art_der_graphik::bild, conv_dib_to_bmp(*inhalt)};
} catch (const Formatfehler&) {
    gib_fehler_aus(Meldung::keine_grafikdatei, "Zwischenablage");
    return std::nullopt;
}

std::optional<t_graphikkette> importiere_verknuepfte_datei(const Pfad& datei, i32 breite, i32 hoehe) try {
    const auto inhalt = lies_datei_falls_moeglich(datei);
    verlange(inhalt.has_value(), "no regular file");
    Importfortschritt unsichtbar;
    if (ist_pcx_datei(*inhalt))
        return speichere_bmp_grafik({t_art_der_graphik::bild, load_pcx(*inhalt, unsichtbar)});
    t_graphikkette kette = speichere_grafik(lies_plot(*inhalt, breite, hoehe, unsichtbar), hoehe, breite);
    verlange(ist_speicherbar(kette), "plot too large to keep");
    return kette;
} catch (const Formatfehler&) {
    return std::nullopt;
}
