// The chemistry editor's keys: typing, moving the cross-hair, and drawing bonds from it.

#include "base/font_numbers.h"
#include "chemistry/editing.h"
#include "chemistry/shapes.h"
#include "chemistry/ui/chemistry_window.h"
#include "document/config.h"
#include "graphics/exchange.h"
#include "platform/canvas.h"

namespace {

// In the formula font.
constexpr char c_plus_im_kreis = 65;
constexpr char c_minus_im_kreis = 66;

}  // namespace

// A key that gives an angle under the chosen `steigungsart` draws a bond and never reaches the
// switch, so a key handled below must not also be one of the direction keys.
void TChemieEd::EvKeyDown(t_log_taste taste) {
    // The left button is down from `EvLButtonDown` until `EvLButtonUp`. A key in between would
    // move the cross-hair or change the drawing in the middle of a drag.
    if (m_gedrueckt_bei)
        return;
    if (const auto richtung = ermittle_winkel_durch_taste(taste, g_config.desktop.chemie_varianten.steigungsart))
        return ziehe_bindung(*richtung);
    switch (taste) {
    case t_log_taste::up:
        return bewege_laeufer(0, -1);
    case t_log_taste::left:
        return bewege_laeufer(-1, 0);
    case t_log_taste::down:
        return bewege_laeufer(0, 1);
    case t_log_taste::right:
        return bewege_laeufer(1, 0);
    case t_log_taste::enter:
        return beginne_neue_zeile();
    case t_log_taste::ctrl_plus:
        return tippe(c_plus_im_kreis, c_mathe);
    case t_log_taste::ctrl_minus:
        return tippe(c_minus_im_kreis, c_mathe);
    case t_log_taste::ctrl_r:  // these two with any tool, unlike their menu items
        if (m_zeichnung.kann_rueckgaengig())
            Do_mache_loeschen_rueckgaengig();
        return;
    case t_log_taste::ctrl_v:
        if (zeichnung_in_zwischenablage(t_zeichnungsart::chemie))
            beginne_einfuegen();
        return;
    case t_log_taste::backspace:
        if (auswahl_erlaubt())
            return Do_loeschen_chemie();
        m_eingabe.loesche_letztes_zeichen();
        zeige_schreibmarke();
        return neu_zeichnen();
    default:
        return;
    }
}

void TChemieEd::EvChar(std::string_view text) {
    for (const char zeichen : text)
        tippe(zeichen, c_times);
}

// Typed characters gather in `m_eingabe` and are not yet part of the drawing;
// `textobjekt_einfuegen` puts them there.
void TChemieEd::tippe(char zeichen, i32 schrift) {
    if (m_gedrueckt_bei)
        return;
    if (m_zeichnung.hat_aktive())
        CmTool(m_werkzeug);
    m_eingabe.chemie_text_eingeben(zeichen, schrift, gerastert(m_einfuegepunkt), m_textformat, m_raster);
    zeige_schreibmarke();
    neu_zeichnen();
}

// Called before anything that leaves the current text, such as a move or a mouse press. With
// nothing typed it appends no object and merely clears the caret.
void TChemieEd::textobjekt_einfuegen() {
    if (!m_eingabe.leer())
        m_zeichnung.append_befehl(m_eingabe.text());
    m_eingabe = {};
    zeige_schreibmarke();
}

void TChemieEd::beginne_neue_zeile() {
    constexpr int unterer_rand_pixel = 10;
    if (m_eingabe.leer())
        return;
    // Worked out before `textobjekt_einfuegen`, which resets `m_eingabe` and with it the click
    // point and caret height.
    t_x_y_datum darunter = m_eingabe.klickpunkt() + t_x_y_datum{0, m_eingabe.schreibmarke(m_raster).hoehe()};
    // Keeps the next line at least ten pixels above the lower edge of the view, so a column of
    // lines typed downwards does not leave the screen.
    darunter.y = std::min(darunter.y, sichtbarer_bereich().y2 - gdi().Y_zoll(unterer_rand_pixel));
    textobjekt_einfuegen();
    fuehre_laeufer_zu(gerastert(darunter));
}

void TChemieEd::zeige_schreibmarke() {
    if (m_eingabe.leer())
        return leinwand().setze_caret({});
    Rechteck marke = ausschnitt().bildpos(m_eingabe.schreibmarke(m_raster));
    // One pixel wider, so that the caret keeps a width when both its sides fall on the same pixel.
    ++marke.rechts;
    leinwand().setze_caret(marke);
}

void TChemieEd::bewege_laeufer(int dx, int dy) {
    textobjekt_einfuegen();
    // A whole grid step with the automatic grid, otherwise the width of one screen pixel.
    const i32 schritt = g_config.desktop.chemie.autoraster ? m_raster.schritt_zoll() : gdi().pixelbreite_zoll;
    const t_x_y_datum ziel = gerastert(m_einfuegepunkt) + t_x_y_datum{dx * schritt, dy * schritt};
    // A target out of view is dropped and the cross-hair stays, but the text typed so far has been
    // placed by then.
    if (sichtbarer_bereich().enthaelt(ziel))
        fuehre_laeufer_zu(ziel);
}

void TChemieEd::ziehe_bindung(t_winkel_datum richtung) {
    CmTool(Werkzeug::bindung);
    const t_bindung bindung = make_bindung(m_raster.zoll_to_position(gerastert(m_einfuegepunkt)), richtung,
                                           g_config.desktop.chemie_varianten);
    if (!passt_auf_zeichenflaeche(ausdehnung_von(t_chemie_nutzlast(bindung), m_raster)))
        return;
    m_zeichnung.append_befehl(bindung);
    // The cross-hair goes to the far end, so the next direction key continues the chain. If that
    // end is out of view, the bond is still added and the cross-hair stays at its start.
    if (const t_x_y_datum ende = strecke_von(bindung, m_raster).bis; sichtbarer_bereich().enthaelt(ende))
        fuehre_laeufer_zu(ende);
    neu_zeichnen();
}

void TChemieEd::fuehre_laeufer_zu(t_x_y_datum position) {
    m_einfuegepunkt = position;
    setze_laeufer(position);
    // Noted before the pointer is moved, so that `EvMouseMove` can recognise the resulting event.
    // Otherwise it would replace the exact position by one computed back from whole pixels.
    m_zeigerziele.push_back(ausschnitt().bildpos(position));
    bewege_mauszeiger(m_zeigerziele.back());
}

// Left behind by scrolling or zooming, it could not be moved by keys, and what is typed would be out of sight.
void TChemieEd::halte_laeufer_im_bild() {
    const t_ausdehnung sichtbar = sichtbarer_bereich();
    if (sichtbar.enthaelt(m_einfuegepunkt))
        return;
    // Half a step inside the edges leaves room for the rounding to the grid that follows. If the
    // view is narrower than that, the upper bound falls below the lower one, and the outer `max`
    // lets the left or top edge win.
    const t_ausdehnung innen = sichtbar.erweitert(-m_raster.schritt_zoll() / 2);
    m_einfuegepunkt = gerastert({std::max(std::min(m_einfuegepunkt.x, innen.x2), innen.x1),
                                 std::max(std::min(m_einfuegepunkt.y, innen.y2), innen.y1)});
    setze_laeufer(m_einfuegepunkt);
}

// The last visible pixel has the index width minus one, hence the subtraction in both directions.
t_ausdehnung TChemieEd::sichtbarer_bereich() const {
    return t_ausdehnung::zwischen(ausschnitt().offset_zoll,
                                  ausschnitt().absolute_pos_zoll({leinwand().breite() - 1, leinwand().hoehe() - 1}));
}
