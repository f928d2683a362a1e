/*
 * Shows a scrolled part of a drawing area on the editor's canvas and paints what surrounds the
 * objects of the derived editor. `offset_zoll_` ties it together: scrolling sets it along with the
 * ruler, and painting, hit tests and pointer positions read it through the same mapping. Grid,
 * objects and frame are lasting content that `Paint` draws after `neu_zeichnen` has marked the
 * picture stale. Selection marks, rubber shape and cross-hair are overlays, refreshed through
 * `overlays_geaendert` without painting the objects again.
 */
#include "graphics/ui/drawing_window.h"

#include <QCursor>
#include <utility>

#include "document/config.h"
#include "layout/handles.h"
#include "platform/canvas_widget.h"
#include "platform/icons.h"

namespace {

constexpr i32 c_groesster_offset_zoll = 64800;
// Closer dots would only blacken the paper.
constexpr int c_kleinster_gitterabstand = 3;

QCursor zeigerform(t_editorcursor form) {
    switch (form) {
    case t_editorcursor::groesse:
        return Qt::SizeAllCursor;
    case t_editorcursor::hand:
        return Qt::OpenHandCursor;
    case t_editorcursor::einfuegen:
        return QCursor(symbol("cursor_paste").pixmap(24, 24), 4, 4);
    default:
        return Qt::ArrowCursor;
    }
}

template <class Wert>
t_editorbefehl linienbefehl(int nummer, const QString& text, std::string_view bild, Wert wert,
                            const std::function<void(Wert)>& setze, const std::function<Wert()>& aktuell) {
    // Captured by value: the command runs when `setze` and `aktuell`, which belong to the caller,
    // may be long gone. Without a query `abgehakt` stays empty and the menu row can't be checked.
    t_editorbefehl befehl{.nummer = nummer, .text = text, .aktion = [=] { setze(wert); }, .symbol = symbol(bild)};
    if (aktuell)
        befehl.abgehakt = [=] { return aktuell() == wert; };
    return befehl;
}

}  // namespace

// Keeps a reference to `einstellungen`, so the configuration must outlive the window; the switches
// of the menu write straight into it.
ZeichenFenster::ZeichenFenster(const QString& titel, const QIcon& symbol, t_zeichen_desktop& einstellungen,
                               i32 breite_zoll, i32 hoehe_zoll)
    : EditorFenster(titel, symbol, einstellungen.zoom),
      einstellungen_(einstellungen),
      bildrahmen_{breite_zoll, hoehe_zoll} {
    zeige_einstellungen();
}

void ZeichenFenster::zeige_einstellungen() {
    zeige_dekoration(einstellungen_.lineal, einstellungen_.rollbalken);
}

t_editormenue ZeichenFenster::ansichtsmenue(const QString& gittertaste) {
    const auto zoom = [this] {
        if (frage_zoom(einstellungen_.zoom))
            zoom_geaendert();
    };
    const auto dekoration = [this] { zeige_einstellungen(); };
    const auto erneuern = [this] { neu_zeichnen(); };
    const bool mit_taste = !gittertaste.isEmpty();
    return {"&Ansicht",
            {
                {.nummer = 145, .text = "&Zoom ...", .aktion = zoom, .symbol = symbol("zoom")},
                {},
                schalter(149, "&Lineal", {}, einstellungen_.lineal, dekoration),
                schalter(150, "&Rollbalken", {}, einstellungen_.rollbalken, dekoration),
                schalter(108, mit_taste ? "Gitt&er\tStrg+" + gittertaste : "Gitt&er",
                         mit_taste ? "Ctrl+" + gittertaste : "", einstellungen_.raster_zeigen, erneuern),
                {},
                {109, "&Bildschirm erneuern\tUmschalt+F9", "Shift+F9", erneuern},
            }};
}

std::vector<t_editorbefehl> ZeichenFenster::linienbefehle(const t_linienmenue& menue) {
    const auto enden = [&](int nummer, const QString& text, std::string_view bild, t_strichenden wert) {
        return linienbefehl(nummer, text, bild, wert, menue.setze_enden, menue.enden);
    };
    const auto art = [&](int nummer, const QString& text, std::string_view bild, t_strichart wert) {
        return linienbefehl(nummer, text, bild, wert, menue.setze_art, menue.art);
    };
    using enum t_strichenden;
    // With `enden_vertauscht` only the values of 137 and 138 change places, not their texts. The
    // check marks follow, since they compare with the same values.
    std::vector<t_editorbefehl> befehle{
        enden(106, "&Ohne Pfeil", "line_ends_none", keine),
        enden(137, "Pfeil am &Ende", "line_ends_end", menue.enden_vertauscht ? am_anfang : am_ende),
        enden(138, "Pfeil am &Anfang", "line_ends_start", menue.enden_vertauscht ? am_ende : am_anfang),
        enden(139, "Pfeile an beiden E&nden", "line_ends_both", beide),
        {},
        art(140, "&Durchgezogen", "line_style_solid", t_strichart::durchgezogen),
        art(141, "Ge&punktet", "line_style_dotted", t_strichart::gepunktet),
        art(142, "&Strichpunkt", "line_style_dash_dot", t_strichart::strichpunkt),
        art(143, "Ges&trichelt", "line_style_dashed", t_strichart::gestrichelt),
    };
    for (t_editorbefehl& befehl : befehle)
        befehl.erlaubt = menue.erlaubt;
    return befehle;
}

t_x_y_datum ZeichenFenster::gerastert(t_x_y_datum position) const {
    return einstellungen_.autoraster ? auto_ausrichten(position, einstellungen_.raster_zoll) : position;
}

void ZeichenFenster::setze_laeufer(std::optional<t_x_y_datum> position) {
    // The exchange returns the old value, so setting the same position again costs no repaint.
    if (std::exchange(laeufer_, position) != position)
        leinwand().overlays_geaendert();
}

void ZeichenFenster::setze_gummi(std::optional<t_gummi> gummi) {
    gummi_ = gummi;
    leinwand().overlays_geaendert();
}

void ZeichenFenster::setze_cursor(t_editorcursor form) {
    if (std::exchange(cursor_, form) != form)
        flaeche().setCursor(zeigerform(form));
}

Punkt ZeichenFenster::mauszeiger() const {
    return von_qt(flaeche().mapFromGlobal(QCursor::pos()));
}

void ZeichenFenster::bewege_mauszeiger(Punkt pixel) {
    QCursor::setPos(flaeche().mapToGlobal(QPoint(pixel.x, pixel.y)));
}

void ZeichenFenster::gerollt(Qt::Orientation richtung, int position) {
    i32& offset = richtung == Qt::Horizontal ? offset_zoll_.x : offset_zoll_.y;
    // Position 0 gives 0, half of `rollbereich` 32400 and its end 64800. Ruler and picture must
    // take the new offset together, or their scales would disagree.
    offset = position * c_groesster_offset_zoll / rollbereich;
    setze_lineal(richtung, offset);
    neu_zeichnen();
}

void ZeichenFenster::rolle_zum_ursprung() {
    for (const Qt::Orientation richtung : {Qt::Horizontal, Qt::Vertical}) {
        // `setze_rollposition` sends no signal, so the offset has to be reset by a call of its
        // own.
        setze_rollposition(richtung, 0);
        gerollt(richtung, 0);
    }
}

void ZeichenFenster::Paint(TDC& dc) {
    // The grid goes first so that the objects cover its dots.
    if (einstellungen_.raster_zeigen)
        zeichne_gitter(dc);
    Zeichenkontext kontext(gdi(), offset_zoll_);
    zeichne_objekte(kontext);
    zeichne_bildrahmen(dc);
}

void ZeichenFenster::zeichne_gitter(TDC& dc) const {
    const i32 schritt = einstellungen_.raster_zoll;
    if (gdi().geraet_x(schritt) < c_kleinster_gitterabstand)
        return;
    const t_bildausschnitt sicht = ausschnitt();
    // Starting from the scroll offset, the loops run over the visible part only. Their step has to
    // be above 0 for them to end.
    const t_x_y_datum erster = auf_raster(offset_zoll_, schritt);
    const t_x_y_datum ende = sicht.absolute_pos_zoll({leinwand().breite(), leinwand().hoehe()});
    for (i32 y = erster.y; y < ende.y; y += schritt)
        for (i32 x = erster.x; x < ende.x; x += schritt)
            dc.pixel(sicht.bildpos(t_x_y_datum{x, y}), c_schwarz);
}

void ZeichenFenster::zeichne_bildrahmen(TDC& dc) const {
    // Only the lower and the right edge are drawn, each starting at the canvas border, however far
    // the view is scrolled.
    const Punkt ecke = ausschnitt().bildpos(bildrahmen_);
    const Stift punkte{c_schwarz, 0, Strichart::gepunktet};
    dc.linie({0, ecke.y}, ecke, punkte);
    dc.linie(ecke, {ecke.x, 0}, punkte);
}

void ZeichenFenster::zeichne_overlays(TDC& dc) const {
    zeichne_markierungen(dc);
    if (gummi_) {
        const Rechteck ecken = ausschnitt().bildpos(gummi_->ecken);
        if (gummi_->form == t_gummi::Form::rechteck)
            zeichne_selektionsrahmen(ecken, dc);
        else
            zeichne_gummilinie({ecken.links, ecken.oben}, {ecken.rechts, ecken.unten}, dc);
    }
    // `EditorFenster` refreshes the overlays whenever the canvas gains or loses the focus, which
    // makes the cross-hair come and go.
    if (laeufer_ && flaeche().hasFocus())
        zeichne_laeufer(dc);
}

void ZeichenFenster::zeichne_laeufer(TDC& dc) const {
    const auto [x, y] = ausschnitt().bildpos(*laeufer_);
    const int arm = gdi().geraet_x(einstellungen_.raster_zoll / 3);
    // Both white bars, 3 pixels thick, come before the black lines, or the second bar would cut
    // through the first line. The white rim keeps the cross visible on dark objects; with `arm` 5
    // each line is 11 pixels long.
    dc.fuelle({x - arm, y - 1, x + arm + 1, y + 2}, c_weiss);
    dc.fuelle({x - 1, y - arm, x + 2, y + arm + 1}, c_weiss);
    dc.fuelle({x - arm, y, x + arm + 1, y + 1}, c_schwarz);
    dc.fuelle({x, y - arm, x + 1, y + arm + 1}, c_schwarz);
}
