// The mouse in the graphics editor: selecting, moving and sizing, drawing new objects, and editing arcs and polylines.
#include "base/messages/graphics.h"
#include "document/config.h"
#include "graphics/exchange.h"
#include "graphics/ui/graphics_dialogs.h"
#include "graphics/ui/graphics_window.h"
#include "graphics/vector/rendering.h"
#include "graphics/vector/storage.h"
#include "graphics/vector/transform.h"
#include "platform/canvas.h"
#include "platform/qt_text.h"

#include <utility>

namespace {

// A hand that trembles by less than this many pixels has clicked, not dragged.
constexpr int c_zugschwelle = 2;

// Thousands of handles would only hide the drawing: of more objects than this, one frame goes around them all.
constexpr std::size_t c_hoechste_markenzahl = 1000;

// Empty while the automatic grid is off; bilde_objekt_ab() is given the result as it is.
std::optional<i32> autoraster() {
    const t_zeichen_desktop& einstellungen = g_config.desktop.grafik;
    return einstellungen.autoraster ? std::optional(einstellungen.raster_zoll) : std::nullopt;
}

bool zieht_linie(t_werkzeug werkzeug) {
    return werkzeug == t_werkzeug::linie || werkzeug == t_werkzeug::achsenstarre_linie;
}

// Tools whose press in the idle state starts a new object. The list names the exceptions, so a
// tool added to t_werkzeug counts as one of these unless it is excluded here.
bool zieht_auf(t_werkzeug werkzeug) {
    return werkzeug != t_werkzeug::aktivierung && werkzeug != t_werkzeug::streckenzug && werkzeug != t_werkzeug::text;
}

}  // namespace

// Ends whatever drag or polyline was going on.
void TGrafikEd::wechsle_zu(Zustand zustand) {
    // While a point was dragged the image was drawn without its object, so leaving that state
    // needs a full redraw.
    if (std::exchange(zustand_, zustand) == Zustand::punkt_ziehen)
        neu_zeichnen();
    // Only the pressed flag is reset. EvLButtonUp calls this before beende_zug(), which still
    // needs the old extents, the movement flag and the line's locked direction from `zug_`.
    zug_.gedrueckt = false;
    streckenpunkte_.clear();
    setze_gummi({});
    // Must come after the new state is set, because cursor_ueber() chooses by `zustand_`.
    setze_cursor(cursor_ueber(mauszeiger()));
}

void TGrafikEd::Do_evtl_deaktivieren() {
    // Relies on the order of Zustand: the values from punkte_zeigen upwards are treated as point
    // editing, here and in zeichne_markierungen(). A draft that is still being dragged is dropped,
    // since only beende_zug() writes it back.
    if (zustand_ < Zustand::punkte_zeigen)
        return;
    zeichnung_.deaktiviere_alle();
    wechsle_zu(Zustand::ruhe);
}

void TGrafikEd::zeige_laeufer(Punkt maus) {
    const bool fuegt_ein = zustand_ == Zustand::objekte_einfuegen || zustand_ == Zustand::text_einfuegen;
    // Shown where the next click would set something, that is for a drawing tool or a pending
    // paste, and hidden while the button is down.
    const bool sichtbar = !zug_.gedrueckt && (werkzeug_ != t_werkzeug::aktivierung || fuegt_ein);
    setze_laeufer(sichtbar ? std::optional(gerasterte_position(maus)) : std::nullopt);
}

void TGrafikEd::zeige_koordinaten(Punkt maus) {
    // The position is the one that drawing would use, so the figures follow the grid and not the
    // raw mouse.
    const auto [x, y] = gerasterte_position(maus);
    const auto als_zahl = [](i32 wert) {
        return zu_qt(F(intern_nach_einheit(wert, g_config.desktop.masseinheit), 5, 2));
    };
    setze_status(2, als_zahl(x) + ":" + als_zahl(y));
}

t_editorcursor TGrafikEd::cursor_ueber(Punkt maus) const {
    if (zustand_ == Zustand::objekte_einfuegen || zustand_ == Zustand::text_einfuegen)
        return t_editorcursor::einfuegen;
    if (zustand_ == Zustand::punkte_zeigen)
        return maus_in_knopfpunkt(stuetzpunkte(), maus) ? t_editorcursor::groesse : t_editorcursor::pfeil;
    if (zeichnung_.aktive().size() != 1)
        return t_editorcursor::pfeil;
    const t_objektdatum& objekt = *zeichnung_.aktive().front();
    if (maus_in_knopfpunkt(knopfpunkte(objekt), maus))
        return t_editorcursor::groesse;
    // Extents can run backwards, as for a line drawn from right to left, so they are put in order
    // before the containment test.
    return objektausdehnung(objekt).geordnet().enthaelt(ausschnitt().absolute_pos_zoll(maus)) ? t_editorcursor::hand
                                                                                              : t_editorcursor::pfeil;
}

// A selected object is caught anywhere within its extents, any other only on its outline.
std::optional<TGrafikEd::Treffer> TGrafikEd::objekt_angeklickt(Punkt maus) {
    // Selected objects are tried first and win over an unselected one whose outline lies under the
    // mouse. The flag tells klick() that a shift click is to deselect.
    for (const Grafikzeichnung::Verweis objekt : zeichnung_.aktive())
        if (linie_press(ausschnitt().bildpos(objektausdehnung(*objekt)), maus))
            return Treffer{objekt, true};
    Zeichenkontext test = klicktest(klickrechteck(maus));
    const auto fund =
        zeichnung_.suche_getroffenes([&](const t_grafiknutzlast& objekt) { return objekt_getroffen(objekt, test); });
    return fund ? std::optional(Treffer{*fund, false}) : std::nullopt;
}

// The index in this list has a meaning for beginne_zug_am_aktiven(): for a line, 0 and 1 are its
// start and end; for other objects, index + 1 is the t_griff value.
std::vector<Punkt> TGrafikEd::knopfpunkte(const t_objektdatum& objekt) const {
    const Rechteck ecken = ausschnitt().bildpos(objektausdehnung(objekt));
    if (objekt.als<t_linien_datum>())
        return {{ecken.links, ecken.oben}, {ecken.rechts, ecken.unten}};
    const auto acht = erzeuge_knopfliste(ecken);
    return {acht.begin(), acht.end()};
}

// `entwurf_` must hold an ellipse or a polyline; std::get throws for anything else. The order
// matches ziehe_punkt(): for an ellipse 0 is the start of the arc and 1 its end, for a polyline
// the index is that of the point.
std::vector<Punkt> TGrafikEd::stuetzpunkte() const {
    const auto* ellipse = std::get_if<t_ellipse_datum>(&entwurf_);
    const auto punkte = ellipse ? std::vector{ellipse->bogen.anfangspunkt(), ellipse->bogen.endpunkt()}
                                : std::get<t_streckenzug_datum>(entwurf_).punkte;
    std::vector<Punkt> pixel;
    for (const t_x_y_datum punkt : punkte)
        pixel.push_back(ausschnitt().bildpos(punkt));
    return pixel;
}

void TGrafikEd::zeichne_markierungen(TDC& dc) const {
    const t_bildausschnitt sicht = ausschnitt();
    // The points of an unfinished polyline are not in the drawing yet and are visible only through
    // this overlay. The segment to the mouse is the rubber line, so a single point draws nothing
    // here.
    for (std::size_t i = 1; i < streckenpunkte_.size(); ++i)
        zeichne_gummilinie(sicht.bildpos(streckenpunkte_[i - 1]), sicht.bildpos(streckenpunkte_[i]), dc);

    if (zustand_ >= Zustand::punkte_zeigen) {
        zeichne_punktbearbeitung(dc);
    } else if (zeichnung_.aktive().size() > c_hoechste_markenzahl) {
        const Rechteck alle = sicht.bildpos(
            ermittle_maximale_ausdehnung(zeichnung_.aktive_objekte(), ermittle_maximale_ausdehnung_grafikobjekt));
        zeichne_selektionsrahmen(alle, dc);
        zeichne_knoepfe(erzeuge_knopfliste(alle), dc);
    } else {
        for (const t_objektdatum& objekt : zeichnung_.aktive_objekte()) {
            // A line shows just its two end handles, without a frame.
            if (!objekt.als<t_linien_datum>())
                zeichne_selektionsrahmen(sicht.bildpos(objektausdehnung(objekt)), dc);
            zeichne_knoepfe(knopfpunkte(objekt), dc);
        }
    }
}

// While a point is dragged, the image lacks the object and this shows its draft.
void TGrafikEd::zeichne_punktbearbeitung(TDC& dc) const {
    if (zustand_ == Zustand::punkt_ziehen) {
        // A copy is bound to the overlay's device, so the editor's own `gdi()` keeps its binding
        // and this method can stay const.
        TGdi overlay = gdi();
        overlay.mache_dc_fuer_zq_gdi_bekannt(dc);
        Zeichenkontext kontext(overlay, ausschnitt().offset_zoll);
        zeichne_objekt(entwurf_, kontext);
    }
    zeichne_knoepfe(stuetzpunkte(), dc);
}

void TGrafikEd::zeichne_objekte(Zeichenkontext& kontext) {
    // The object is recognised by its address, so the selection must refer to the very element
    // stored in the drawing. In this state the selection must not be empty.
    const t_objektdatum* im_overlay = zustand_ == Zustand::punkt_ziehen ? &*zeichnung_.aktive().front() : nullptr;
    for (const t_objektdatum& objekt : zeichnung_.objekte())
        if (&objekt != im_overlay)
            fuer_jede_nutzlast(objekt, [&](const t_grafiknutzlast& daten) { zeichne_objekt(daten, kontext); });
}

void TGrafikEd::EvLButtonDown(const t_maus& maus) {
    // Fields not named here fall back to their defaults, so no movement, handle or locked
    // direction survives from the previous drag.
    zug_ = {.start = maus.punkt, .start_zoll = ausschnitt().absolute_pos_zoll(maus.punkt), .gedrueckt = true};
    if (zustand_ == Zustand::punkte_zeigen) {
        // A press beside the points leaves the state alone; the release then ends point editing in
        // beende_zug().
        if (const auto punkt = maus_in_knopfpunkt(stuetzpunkte(), maus.punkt)) {
            zug_.punkt = *punkt;
            zustand_ = Zustand::punkt_ziehen;
            neu_zeichnen();
        }
    } else if (zustand_ == Zustand::ruhe && zieht_auf(werkzeug_)) {
        const t_x_y_datum start = gerasterte_position(maus.punkt);
        // The new object starts with both corners on one point. Index 1 makes ziehe_linienende()
        // move the second end while the first stays put.
        zug_.alte_ausdehnung = t_ausdehnung::zwischen(start, start);
        zug_.punkt = 1;
        zustand_ = Zustand::aufziehen;
        setze_gummi(
            t_gummi{zieht_linie(werkzeug_) ? t_gummi::Form::linie : t_gummi::Form::rechteck, zug_.alte_ausdehnung});
        // With several objects selected nothing is grabbed: the state stays idle, and a drag
        // becomes a selection band.
        setze_cursor(t_editorcursor::groesse);
    } else if (zustand_ == Zustand::ruhe && werkzeug_ == t_werkzeug::aktivierung && zeichnung_.aktive().size() == 1) {
        beginne_zug_am_aktiven(maus.punkt);
    }
    zeige_laeufer(maus.punkt);
}

void TGrafikEd::beginne_zug_am_aktiven(Punkt maus) {
    const t_objektdatum& objekt = *zeichnung_.aktive().front();
    zug_.alte_ausdehnung = objektausdehnung(objekt);
    // A press outside the extents leaves the state idle, so the same gesture can still become a
    // click or a band.
    if (!linie_press(ausschnitt().bildpos(zug_.alte_ausdehnung), maus))
        return;
    const auto* linie = objekt.als<t_linien_datum>();
    const auto knopf = maus_in_knopfpunkt(knopfpunkte(objekt), maus);
    if (!knopf) {
        zustand_ = Zustand::verschieben;
    } else if (linie) {
        zustand_ = Zustand::linienende;
        zug_.punkt = *knopf;
        // An existing axis-locked line keeps its direction while one of its ends is dragged.
        zug_.starrheit = linie->starrheit;
    } else {
        zustand_ = Zustand::groesse;
        // The handles of erzeuge_knopfliste() must come in the order of t_griff, shifted by one:
        // the first handle, index 0, becomes value 1.
        zug_.griff = static_cast<t_griff>(*knopf + 1);
    }
    setze_gummi(t_gummi{linie ? t_gummi::Form::linie : t_gummi::Form::rechteck, zug_.alte_ausdehnung});
    setze_cursor(knopf ? t_editorcursor::groesse : t_editorcursor::hand);
}

void TGrafikEd::EvMouseMove(const t_maus& maus) {
    // The release went to a dialog that a key opened during the drag.
    if (zug_.gedrueckt && !maus.links)
        wechsle_zu(Zustand::ruhe);
    zeige_koordinaten(maus.punkt);
    zeige_laeufer(maus.punkt);
    // The rubber line follows the mouse with or without a button. There is always a last point,
    // because setze_streckenpunkt() enters this state and adds a point together.
    if (zustand_ == Zustand::streckenzug) {
        setze_gummi(t_gummi{t_gummi::Form::linie,
                            t_ausdehnung::zwischen(streckenpunkte_.back(), gerasterte_position(maus.punkt))});
    } else if (!zug_.gedrueckt) {
        setze_cursor(cursor_ueber(maus.punkt));
    } else {
        // The larger of the two distances counts: 1 pixel across and 1 down is still a click, 2
        // across is a drag. Once set, the flag stays set even if the mouse returns to its start.
        zug_.bewegt |=
            std::max(std::abs(maus.punkt.x - zug_.start.x), std::abs(maus.punkt.y - zug_.start.y)) >= c_zugschwelle;
        if (zug_.bewegt)
            ziehe(maus.punkt);
    }
}

t_x_y_datum TGrafikEd::zugweg(Punkt maus) const {
    // Both ends are snapped before subtracting, so a start snapped to 1000 and a mouse snapped to
    // 3000 give 2000. The start was stored in drawing units at the press and does not depend on
    // the visible section.
    return gerasterte_position(maus) - gerastert(zug_.start_zoll);
}

void TGrafikEd::ziehe(Punkt maus) {
    const t_ausdehnung& alt = zug_.alte_ausdehnung;
    const auto rechteck = [this](t_x_y_datum a, t_x_y_datum b) {
        setze_gummi(t_gummi{t_gummi::Form::rechteck, t_ausdehnung::zwischen(a, b)});
    };
    switch (zustand_) {
    case Zustand::ruhe:
    case Zustand::band:
        // The polyline tool sets its points on release, so a drag must not turn into a band.
        if (werkzeug_ == t_werkzeug::streckenzug)
            return;
        // The band begins only with real movement; a plain click stays in the idle state and
        // reaches klick(). Its corners are not snapped.
        zustand_ = Zustand::band;
        zeichnung_.deaktiviere_alle();
        return rechteck(zug_.start_zoll, ausschnitt().absolute_pos_zoll(maus));
    case Zustand::verschieben:
        // Shifts the extents from the press, not the last rubber shape, so the steps do not add
        // up.
        return setze_gummi(t_gummi{gummi()->form, alt.verschoben(zugweg(maus))});
    case Zustand::linienende:
        return ziehe_linienende(maus);
    case Zustand::groesse:
        return ziehe_griff(gerasterte_position(maus));
    case Zustand::aufziehen:
        // For an ellipse the first corner moves against the mouse: started at (5000, 5000) and
        // dragged by (2000, 1000), it spans (3000, 4000) to (7000, 6000), and the start remains
        // the centre.
        if (zieht_linie(werkzeug_))
            return ziehe_linienende(maus);
        // An ellipse grows around the point where the button went down.
        return rechteck(werkzeug_ == t_werkzeug::oval ? alt.anfang() - zugweg(maus) : alt.anfang(),
                        gerasterte_position(maus));
    case Zustand::punkt_ziehen:
        return ziehe_punkt(gerasterte_position(maus));
    default:
        return;
    }
}

void TGrafikEd::ziehe_linienende(Punkt maus) {
    // The first movement decides the direction of an axis-locked line.
    if (werkzeug_ == t_werkzeug::achsenstarre_linie && zug_.starrheit == t_starrheit::frei)
        zug_.starrheit =
            std::abs(maus.x - zug_.start.x) >= c_zugschwelle ? t_starrheit::waagerecht : t_starrheit::senkrecht;
    // The locked direction is kept by dropping the other part of the way. A first movement of 2
    // pixels across and 5 down counts as horizontal, so from then on only x changes.
    t_x_y_datum weg = zugweg(maus);
    if (zug_.starrheit == t_starrheit::senkrecht)
        weg.x = 0;
    if (zug_.starrheit == t_starrheit::waagerecht)
        weg.y = 0;
    std::array enden{zug_.alte_ausdehnung.anfang(), zug_.alte_ausdehnung.ende()};
    enden[zug_.punkt] = enden[zug_.punkt] + weg;
    setze_gummi(t_gummi{t_gummi::Form::linie, t_ausdehnung::zwischen(enden[0], enden[1])});
}

void TGrafikEd::ziehe_griff(t_x_y_datum ziel) {
    const t_ausdehnung& bisher = gummi()->ecken;
    // Each side either follows the mouse or keeps its value from the rubber shape; a corner handle
    // moves two sides.
    const t_ausdehnung neu{bewegt_links(zug_.griff) ? ziel.x : bisher.x1, bewegt_oben(zug_.griff) ? ziel.y : bisher.y1,
                           bewegt_rechts(zug_.griff) ? ziel.x : bisher.x2,
                           bewegt_unten(zug_.griff) ? ziel.y : bisher.y2};
    // A size that is too small is ignored, so the rubber shape stays at the last one that was
    // accepted.
    if (mindestgroesse_box(neu))
        setze_gummi(t_gummi{t_gummi::Form::rechteck, neu});
}

void TGrafikEd::ziehe_punkt(t_x_y_datum ziel) {
    // An ellipse takes only the angle from its centre to the mouse, so the mouse need not be on
    // the outline. A polyline point goes to the target itself.
    if (auto* ellipse = std::get_if<t_ellipse_datum>(&entwurf_))
        (zug_.punkt == 0 ? ellipse->bogen.anfangswinkel : ellipse->bogen.endwinkel) =
            winkel_um(ellipse->bogen.mitte, ziel);
    else
        std::get<t_streckenzug_datum>(entwurf_).punkte[zug_.punkt] = ziel;
    // Only the draft changed, and it is drawn as an overlay; the image needs no redraw.
    leinwand().overlays_geaendert();
}

void TGrafikEd::EvLButtonUp(const t_maus& maus) {
    // Ignores a release whose press was never seen or whose drag has already been ended by
    // wechsle_zu().
    if (!std::exchange(zug_.gedrueckt, false))
        return;
    if (werkzeug_ == t_werkzeug::streckenzug) {
        setze_streckenpunkt(maus.punkt, false);
    } else {
        // State and rubber shape are copied first because wechsle_zu() clears both. The editor is
        // thus already idle when beende_zug() opens a dialog or shows an error.
        const Zustand beendet = zustand_;
        const t_ausdehnung ecken = gummi().value_or(t_gummi{}).ecken;
        wechsle_zu(Zustand::ruhe);
        beende_zug(beendet, ecken, maus);
    }
    zeige_laeufer(maus.punkt);
}

void TGrafikEd::beende_zug(Zustand zustand, const t_ausdehnung& ecken, const t_maus& maus) {
    switch (zustand) {
    case Zustand::verschieben:
    case Zustand::linienende:
    case Zustand::groesse:
        // A grabbed object that was not moved has just been clicked, so the selection rules of
        // klick() apply.
        return zug_.bewegt ? editiere_aktivierten(ecken) : klick(maus);
    case Zustand::band: {
        // The band runs from its start, converted back to pixels, to the point of release, and
        // selects by the same hit test as a click.
        Zeichenkontext test = klicktest(klickrechteck(ausschnitt().bildpos(ecken.anfang()), maus.punkt));
        return zeichnung_.aktiviere_getroffene(
            [&](const t_grafiknutzlast& objekt) { return objekt_getroffen(objekt, test); });
    }
    case Zustand::aufziehen:
        return Do_it_neues_objekt_einfuegen(ecken);
    case Zustand::objekte_einfuegen:
        return Do_einfuegen_grafik(maus.punkt);
    case Zustand::text_einfuegen:
        if (const auto text = lies_aus_zwischenablage(t_ablageformat::text))
            fuege_hinzu(make_text(gerasterte_position(maus.punkt), std::string(als_text(*text)), vorgaben_));
        return;
    case Zustand::punkt_ziehen:
        // This is where the dragged draft replaces the object's data. wechsle_zu() has already
        // asked for the redraw, which runs after this event and so shows the new data.
        zeichnung_.aktive().front()->nutzlast = entwurf_;
        [[fallthrough]];
    case Zustand::punkte_zeigen:
        return zeichnung_.deaktiviere_alle();
    default:
        return klick(maus);
    }
}

void TGrafikEd::klick(const t_maus& maus) {
    if (werkzeug_ == t_werkzeug::text) {
        if (std::string text; dialog_Texteeingabe(text))
            fuege_hinzu(make_text(gerasterte_position(maus.punkt), text, vorgaben_));
        return;
    }
    // Without shift the object hit becomes the only selected one, and a click on nothing clears
    // the selection. With shift a selected object is removed and another one added.
    const auto treffer = objekt_angeklickt(maus.punkt);
    if (!treffer)
        zeichnung_.deaktiviere_alle();
    else if (!maus.shift)
        zeichnung_.aktiviere_allein(treffer->objekt);
    else if (treffer->war_aktiv)
        zeichnung_.deaktiviere(treffer->objekt);
    else
        zeichnung_.aktiviere(treffer->objekt);
}

void TGrafikEd::editiere_aktivierten(const t_ausdehnung& neu) {
    if (neu == zug_.alte_ausdehnung)
        return;
    // Ordered first, because the smaller coordinate of a backward line may be its second one. On
    // an error the object keeps its old extents.
    if (neu.geordnet().x1 < 0 || neu.geordnet().y1 < 0) {
        gib_fehler_aus(Meldung::ausserhalb_der_zeichenflaeche);
        return;
    }
    // Moving, sizing and dragging a line end all come down to this one mapping from the old
    // extents to the new.
    bilde_objekt_ab(*zeichnung_.aktive().front(), zug_.alte_ausdehnung, neu, gdi().pixelbreite_zoll, autoraster());
    neu_zeichnen();
}

void TGrafikEd::setze_streckenpunkt(Punkt maus, bool letzter) {
    zustand_ = Zustand::streckenzug;
    streckenpunkte_.push_back(gerasterte_position(maus));
    // The old rubber line ended at the point just set; the next mouse movement starts one from
    // there.
    setze_gummi({});
    if (letzter || streckenpunkte_.size() == t_streckenzug_datum::hoechste_punktzahl) {
        // The object must be made before wechsle_zu(), which empties `streckenpunkte_`. Reaching
        // the highest number of points finishes the polyline just as the right button does.
        fuege_hinzu(make_streckenzug(streckenpunkte_, vorgaben_));
        wechsle_zu(Zustand::ruhe);
    }
}

void TGrafikEd::Do_it_neues_objekt_einfuegen(const t_ausdehnung& ecken) {
    if (zieht_linie(werkzeug_))
        fuege_hinzu(make_line(ecken, zug_.starrheit, vorgaben_));
    else if (werkzeug_ == t_werkzeug::oval)
        fuege_hinzu(make_ellipse(ecken, vorgaben_));
    else
        fuege_hinzu(make_box(ecken, werkzeug_ == t_werkzeug::rechteck ? t_ecken::eckig : t_ecken::rund, vorgaben_));
}

void TGrafikEd::fuege_hinzu(t_neues_objekt objekt) {
    // The make functions can return nothing; the drawing then stays unchanged.
    if (!objekt)
        return;
    zeichnung_.append_befehl(std::move(*objekt));
    neu_zeichnen();
}

// The corner of the pasted objects goes to the nearest grid point even while the automatic grid is off.
void TGrafikEd::Do_einfuegen_grafik(Punkt maus) {
    auto puffer = lade_unversehrte_grafik(qy_load_clipboard(t_zeichnungsart::grafik));
    if (!puffer || !puffer->front().ist_gruppe()) {
        gib_fehler_aus(Meldung::keine_grafikdatei, "Zwischenablage");
        return;
    }
    t_objektdatum& neue = zeichnung_.fuege_aktiviert_ein(std::move(puffer->front().mitglieder.front()));
    const t_ausdehnung alt = objektausdehnung(neue);
    const t_x_y_datum ziel = auto_ausrichten(ausschnitt().absolute_pos_zoll(maus), g_config.desktop.grafik.raster_zoll);
    // The shift is taken from the ordered corner: from (500, 700) to grid point (2000, 3000) it is
    // (1500, 2300). Moving comes before ungrouping, while one mapping still covers everything
    // pasted.
    bilde_objekt_ab(neue, alt, alt.verschoben(ziel - alt.geordnet().anfang()), gdi().pixelbreite_zoll, autoraster());
    zeichnung_.gruppierung_aufloesen();
    neu_zeichnen();
}

void TGrafikEd::EvLButtonDblClk(const t_maus& maus) {
    // When no text is edited, the double click counts as an ordinary press, so quick clicks while
    // drawing are not lost.
    if (bereit() && zeichnung_.erstes_aktives<t_text_datum>())
        editiere_aktivierten_text();
    else
        EvLButtonDown(maus);
}

void TGrafikEd::EvRButtonUp(const t_maus& maus) {
    // Point editing ends first, so a right click on another ellipse or polyline can go straight on
    // to that one.
    Do_evtl_deaktivieren();
    if (zustand_ == Zustand::streckenzug)
        setze_streckenpunkt(maus.punkt, true);
    if (werkzeug_ != t_werkzeug::aktivierung || zustand_ != Zustand::ruhe)
        return;
    const auto treffer = objekt_angeklickt(maus.punkt);
    if (treffer && (treffer->objekt->als<t_ellipse_datum>() || treffer->objekt->als<t_streckenzug_datum>())) {
        zeichnung_.aktiviere_allein(treffer->objekt);
        // The draft must be set before the change of state: wechsle_zu() picks the cursor from
        // stuetzpunkte(), which already reads `entwurf_`.
        entwurf_ = treffer->objekt->nutzlast;
        wechsle_zu(Zustand::punkte_zeigen);
    }
}
