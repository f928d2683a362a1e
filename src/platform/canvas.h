// The retained image of a drawing window. Code draws into it at any time; the widget (canvas_widget.h) only copies it
// and paints the overlays on top. Without a widget it serves as an off-screen bitmap, and for tests.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/device_context.h"
#include "platform/image.h"

class Leinwand {
public:
    // White. Sizes are logical pixels; `pixeldichte` is the screen's scale factor.
    explicit Leinwand(int breite = 0, int hoehe = 0, double pixeldichte = 1);
    ~Leinwand();
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    int breite() const;
    int hoehe() const;
    Rechteck flaeche() const { return {0, 0, breite(), hoehe()}; }
    // A whole number: a fractional scale factor is rounded up, so that scrolling moves whole pixels.
    int pixeldichte() const;
    // Keeps the contents that still fit. Not while a TDC::Zustand is open.
    void setze_groesse(int breite, int hoehe, double pixeldichte);

    // The same object for the canvas's whole life.
    TDC& dc();
    void loesche(Farbe farbe = c_weiss);
    // Moves the contents of `bereich`; what is uncovered keeps its old pixels, for the caller to draw.
    void rolle(Rechteck bereich, int dx, int dy);
    // A copy of the contents, without overlays, in real pixels.
    Bild bild() const;

    // The blinking text cursor, shown by inverting its rectangle.
    void setze_caret(std::optional<Rechteck> caret);
    std::optional<Rechteck> caret() const { return caret_; }

    // Overlays (handles, rubber shapes, a cross-hair) are painted over the image, lowest layer first, and never touch
    // it. An overlay only draws: it must not lay out, switch documents or open a box.
    using Overlay = std::function<void(TDC&)>;
    void setze_overlay(int ebene, Overlay overlay);
    void entferne_overlay(int ebene);
    // Call when what an overlay shows has changed.
    void overlays_geaendert();

    // For the widget.
    struct Beobachter {
        std::function<void(Rechteck)> bereich_geaendert;
        std::function<void()> caret_geaendert;
    };
    void beobachte(Beobachter beobachter);
    const QImage& qt() const;
    void zeichne_overlays(TDC& dc) const;

private:
    void melde(Rechteck bereich) const;

    struct Daten;
    std::unique_ptr<Daten> daten_;
    std::optional<Rechteck> caret_;
    std::map<int, Overlay> overlays_;
    Beobachter beobachter_;
};
