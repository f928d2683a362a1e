// TGdi, the one drawing class: it takes internal units (1/10800 inch) and document colours, and draws on the device
// context bound to it. Each document and each editor has its own; GDI is the one that embedded objects draw through.
#pragma once

#include <span>
#include <string_view>

#include "platform/device_context.h"
#include "platform/integers.h"

struct t_font_desc_entry;

inline constexpr int g_screen_res_x = 96;
inline constexpr int g_screen_res_y = 96;

// The colour number of text without a colour of its own.
inline constexpr int c_standard_farbnummer = 16;

// By how much the last screenquant_y raised its value.
inline i32 g_screenquant_fehler_zoll = 0;

enum class t_gdi_modus {
    messen = -1,  // neither screen nor paper: nothing is rounded to pixels
    bildschirm = 1,
    himetric = 3,
    twips = 6,  // paper, and the page preview, which scales its context
};

// Which sides of a box are drawn besides top and bottom.
enum class t_box_modus { links = 0, mitte = 1, rechts = 2, beide = 3 };

// The patterns of muster_horizontal_line_zoll.
enum class t_strichmuster { voll, punkte_3, punkte_4, punkte_8, striche, lange_striche };

struct t_textausdehnung {
    i32 links = 0;  // 0, or negative where the text overhangs its origin
    i32 rechts = 0;
    i32 hoehe = 0;
};

class TGdi {
public:
    explicit TGdi(int zoom = 100);

    // device units = internal units * zoom / divisor
    i32 zoom = 100;
    i32 x_divisor = 1;
    i32 y_divisor = 1;
    t_gdi_modus modus = t_gdi_modus::bildschirm;
    // One pixel in internal units; 0 off the screen.
    i32 pixelbreite_zoll = 0;
    i32 pixelhoehe_zoll = 0;

    // Each returns the previous zoom.
    int set_screen_zoom(int prozent);
    int scale_to_twips();
    int scale_to_himetric();
    bool auf_bildschirm() const { return modus == t_gdi_modus::bildschirm; }

    // Also sets the default colour. The context must outlive the drawing, not this object.
    void mache_dc_fuer_zq_gdi_bekannt(TDC& dc);
    TDC& dc() const;

    // Internal units to device units and back, truncating toward zero.
    int geraet_x(i64 x) const;
    int geraet_y(i64 y) const;
    Punkt geraet(i32 x, i32 y) const { return {geraet_x(x), geraet_y(y)}; }
    Rechteck geraet(i32 x1, i32 y1, i32 x2, i32 y2) const {
        return {geraet_x(x1), geraet_y(y1), geraet_x(x2), geraet_y(y2)};
    }
    i32 X_zoll(int x) const;
    i32 Y_zoll(int y) const;
    // On the screen, raised to whole pixels.
    i32 screenquant_y(i32 y) const;

    // `nummer` is a document colour. A tint below 100 mixes that many percent of white into it.
    void stelle_farbe_ein(int nummer, int toenung = 100);
    void setze_farbe(Farbe farbe) { farbe_ = farbe; }
    Farbe farbe() const { return farbe_; }
    // A hairline, and a line of half a point, in the current colour.
    Stift stift(Strichart art = Strichart::voll) const { return {farbe_, 0, art}; }
    Stift dicker_stift(Strichart art = Strichart::voll) const;

    // Makes a font current, for measuring and for drawing.
    void definiere_font(i32 nummer, int groesse, u8 stil);
    void definiere_font(u16 index);
    const t_font_desc_entry& font() const;

    i32 textwidth_zoll(char zeichen) const;
    i32 textwidth_zoll(std::string_view text) const;
    i32 textheight_zoll() const;
    i32 versal_basis_zoll() const;  // the ascent
    t_textausdehnung textausdehung_zoll_mit_overhang(std::string_view text) const;

    // y is the baseline; `winkel` turns the text counter-clockwise about (x, y), in degrees.
    void textout_zoll(i32 x, i32 y, char zeichen);
    void textout_zoll(i32 x, i32 y, std::string_view text, double winkel = 0);
    // Each character at its own x.
    void textout_zoll_ex(std::span<const i32> x, i32 y, std::string_view text);
    // A line feed starts a new line.
    void textout_zoll_mit_umbruch(i32 x, i32 y, std::string_view text);

    // In device units.
    void pixel(int x, int y);
    void line(int x1, int y1, int x2, int y2);

    void pixel_zoll(i32 x, i32 y);
    void line_zoll(i32 x1, i32 y1, i32 x2, i32 y2);
    void line_zoll_dick(i32 x1, i32 y1, i32 x2, i32 y2, Strichart art = Strichart::voll);
    // The pattern is anchored at x = 0, so it stays with the document when that scrolls sideways.
    void muster_horizontal_line_zoll(t_strichmuster muster, i32 y, i32 x1, i32 x2, int phase = 0);
    void fill_zoll(i32 x1, i32 y1, i32 x2, i32 y2);
    void reverse_fenster_zoll(i32 x1, i32 y1, i32 x2, i32 y2);
    void rahmen_zoll(i32 x1, i32 y1, i32 x2, i32 y2);
    void rahmen_zoll(i32 x1, i32 y1, i32 x2, i32 y2, Farbe farbe, Strichart art);
    void rahmen_zoll_dick(i32 x1, i32 y1, i32 x2, i32 y2);
    void pfeilspitze_zoll(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3);
    // At least two device units in radius.
    void kreis_zoll(i32 x, i32 y, i32 radius, Fuellart fuellung);
    // With `halbe_punkte` the thickness becomes a whole multiple of half a point.
    void underline_zoll(i32 x1, i32 x2, i32 y, i32 dicke, bool halbe_punkte = false);
    void echte_box_zoll(i32 x1, i32 y1, i32 x2, i32 y2, t_box_modus box);
    void dotted_box_zoll(i32 x1, i32 y1, i32 x2, i32 y2, t_box_modus box);

private:
    int setze_massstab(t_gdi_modus neuer_modus, int neuer_zoom, int divisor);
    void gib_text_aus(i32 x, i32 y, std::string_view text, std::span<const i32> positionen, double winkel);

    struct Fontwahl {
        i32 nummer = 0;
        i16 groesse = 0;
        u8 stil = 0;
    };

    TDC* dc_ = nullptr;
    Farbe farbe_ = c_schwarz;
    Fontwahl fontwahl_;           // outlives the emptying of the font cache
    mutable u16 font_index_ = 0;  // where it was last found
};

void dc_loeschen_trect(TDC& dc, Rechteck bereich);

// Never null. The screen at 100 % unless a GdiWechsel is in force.
extern TGdi* GDI;

// Lets GDI point to another drawing object for a while.
class GdiWechsel {
public:
    explicit GdiWechsel(TGdi& gdi) : vorher_(GDI) { GDI = &gdi; }
    ~GdiWechsel() { GDI = vorher_; }
    GdiWechsel(const GdiWechsel&) = delete;
    GdiWechsel& operator=(const GdiWechsel&) = delete;

private:
    TGdi* vorher_;
};
