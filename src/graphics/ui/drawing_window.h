// What the graphics and the chemistry editor share: a scrolled view of the
// drawing area with grid dots and the frame of the graphic's place, the
// cross-hair, rubber shapes, cursors, and the "Ansicht" and "Linie" menus.
#pragma once

#include "graphics/drawing_context.h"
#include "graphics/ui/editor_window.h"

struct t_zeichen_desktop;

enum class t_editorcursor { pfeil, groesse, hand, einfuegen };

// A dotted shape that follows the mouse.
struct t_gummi {
    enum class Form { linie, rechteck };

    Form form = Form::linie;
    t_ausdehnung ecken{};
};

// The rows of the "Linie" menu. Absent queries mean "always enabled" and "no
// check marks".
struct t_linienmenue {
    std::function<void(t_strichenden)> setze_enden;
    std::function<void(t_strichart)> setze_art;
    std::function<bool()> erlaubt{};
    std::function<t_strichenden()> enden{};
    std::function<t_strichart()> art{};
    // Chemistry draws its free lines backwards, so its two single arrows change
    // places.
    bool enden_vertauscht = false;
};

class ZeichenFenster : public EditorFenster {
protected:
    // `einstellungen` is the editor's part of the configuration; its grid step
    // must be above 0. The size is that of the graphic's frame in the document.
    ZeichenFenster(const QString& titel, const QIcon& symbol, t_zeichen_desktop& einstellungen, i32 breite_zoll,
                   i32 hoehe_zoll);

    // Commands 145, 149, 150, 108 and 109. `gittertaste` is a letter to press
    // with Ctrl, or empty.
    t_editormenue ansichtsmenue(const QString& gittertaste = {});
    // Commands 106 and 137 to 143.
    static std::vector<t_editorbefehl> linienbefehle(const t_linienmenue& menue);

    t_bildausschnitt ausschnitt() const { return {gdi(), offset_zoll_}; }
    Zeichenkontext klicktest(const t_klickrechteck& klick) { return {gdi(), offset_zoll_, klick}; }
    // On the grid if the automatic grid is on.
    t_x_y_datum gerastert(t_x_y_datum position) const;
    t_x_y_datum gerasterte_position(Punkt pixel) const { return gerastert(ausschnitt().absolute_pos_zoll(pixel)); }

    // Overlays; nothing hides them. The cross-hair shows only while the canvas
    // has the focus.
    void setze_laeufer(std::optional<t_x_y_datum> position);
    void setze_gummi(std::optional<t_gummi> gummi);
    const std::optional<t_gummi>& gummi() const { return gummi_; }
    void setze_cursor(t_editorcursor form);
    // The pointer in canvas pixels. Moving it is best effort: some desktops
    // refuse.
    Punkt mauszeiger() const;
    void bewege_mauszeiger(Punkt pixel);

    virtual void zeichne_objekte(Zeichenkontext& kontext) = 0;
    // The marks of the selection, with layout/handles.h. Must not change any
    // state.
    virtual void zeichne_markierungen(TDC& dc) const = 0;
    // After OK in the zoom dialog.
    virtual void zoom_geaendert() = 0;

    void gerollt(Qt::Orientation richtung, int position) override;
    void rolle_zum_ursprung();

private:
    void Paint(TDC& dc) final;
    void zeichne_overlays(TDC& dc) const final;
    void zeichne_gitter(TDC& dc) const;
    void zeichne_bildrahmen(TDC& dc) const;
    void zeichne_laeufer(TDC& dc) const;
    void zeige_einstellungen();

    t_zeichen_desktop& einstellungen_;
    t_x_y_datum bildrahmen_;
    t_x_y_datum offset_zoll_;
    std::optional<t_x_y_datum> laeufer_;
    std::optional<t_gummi> gummi_;
    t_editorcursor cursor_ = t_editorcursor::pfeil;
};
