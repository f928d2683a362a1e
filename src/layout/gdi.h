// TGdi, the one drawing class: it takes internal units (1/10800 inch) and document colours, and draws on the device
// context bound to it. Each document and each editor has its own; GDI is the one that embedded objects draw through.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/device_context.h"

struct t_font_desc_entry;

inline constexpr int g_screen_res_x = 96;
inline constexpr int g_screen_res_y = 96;

// The colour number of text without a colour of its own.
inline constexpr int c_standard_farbnummer = 16;

// By how much the last screenquant_y raised its value.
inline std::int32_t g_screenquant_fehler_zoll = 0;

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
    std::int32_t links = 0;  // 0, or negative where the text overhangs its origin
    std::int32_t rechts = 0;
    std::int32_t hoehe = 0;
};

class TGdi {
public:
    using Zoll = std::int32_t;

    explicit TGdi(int zoom = 100);

    // device units = internal units * zoom / divisor
    std::int32_t zoom = 100;
    std::int32_t x_divisor = 1;
    std::int32_t y_divisor = 1;
    t_gdi_modus modus = t_gdi_modus::bildschirm;
    // One pixel in internal units; 0 off the screen.
    Zoll pixelbreite_zoll = 0;
    Zoll pixelhoehe_zoll = 0;

    // Each returns the previous zoom.
    int set_screen_zoom(int prozent);
    int scale_to_twips();
    int scale_to_himetric();
    bool auf_bildschirm() const { return modus == t_gdi_modus::bildschirm; }

    // Also sets the default colour. The context must outlive the drawing, not this object.
    void mache_dc_fuer_zq_gdi_bekannt(TDC& dc);
    TDC& dc() const;

    // Internal units to device units and back, truncating toward zero.
    int geraet_x(std::int64_t x) const;
    int geraet_y(std::int64_t y) const;
    Punkt geraet(Zoll x, Zoll y) const { return {geraet_x(x), geraet_y(y)}; }
    Rechteck geraet(Zoll x1, Zoll y1, Zoll x2, Zoll y2) const {
        return {geraet_x(x1), geraet_y(y1), geraet_x(x2), geraet_y(y2)};
    }
    Zoll _X_zoll(int x) const;
    Zoll _Y_zoll(int y) const;
    // On the screen, raised to whole pixels.
    Zoll screenquant_y(Zoll y) const;

    // `nummer` is a document colour. A tint below 100 mixes that many percent of white into it.
    void stelle_farbe_ein(int nummer, int toenung = 100);
    void setze_farbe(Farbe farbe) { farbe_ = farbe; }
    Farbe farbe() const { return farbe_; }
    // A hairline, and a line of half a point, in the current colour.
    Stift stift(Strichart art = Strichart::voll) const { return {farbe_, 0, art}; }
    Stift dicker_stift(Strichart art = Strichart::voll) const;

    // Makes a font current, for measuring and for drawing.
    void definiere_font(std::int32_t nummer, int groesse, std::uint8_t stil);
    void definiere_font(std::uint16_t index);
    const t_font_desc_entry& font() const;

    Zoll textwidth_zoll(char zeichen) const;
    Zoll textwidth_zoll(std::string_view text) const;
    Zoll textheight_zoll() const;
    Zoll versal_basis_zoll() const;  // the ascent
    Zoll get_left_overhang_zoll(char zeichen) const;
    Zoll get_right_overhang_zoll(char zeichen) const;
    t_textausdehnung textausdehung_zoll_mit_overhang(std::string_view text) const;

    // y is the baseline; `winkel` turns the text counter-clockwise about (x, y), in degrees.
    void textout_zoll(Zoll x, Zoll y, char zeichen);
    void textout_zoll(Zoll x, Zoll y, std::string_view text, double winkel = 0);
    // Each character at its own x.
    void textout_zoll_ex(std::span<const Zoll> x, Zoll y, std::string_view text);
    // A line feed starts a new line.
    void textout_zoll_mit_umbruch(Zoll x, Zoll y, std::string_view text);

    // In device units.
    void pixel(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    void line_dick(int x1, int y1, int x2, int y2);
    void loeschen_trect(Rechteck bereich);

    void pixel_zoll(Zoll x, Zoll y);
    void line_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void line_zoll_dick(Zoll x1, Zoll y1, Zoll x2, Zoll y2, Strichart art = Strichart::voll);
    // The pattern is anchored at x = 0, so it stays with the document when that scrolls sideways.
    void muster_horizontal_line_zoll(t_strichmuster muster, Zoll y, Zoll x1, Zoll x2, int phase = 0);
    void loeschen_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void fill_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void reverse_fenster_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void rahmen_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void rahmen_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2, Farbe farbe, Strichart art);
    void rahmen_zoll_dick(Zoll x1, Zoll y1, Zoll x2, Zoll y2);
    void pfeilspitze_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2, Zoll x3, Zoll y3);
    // At least two device units in radius.
    void kreis_zoll(Zoll x, Zoll y, Zoll radius, Fuellart fuellung);
    // With `halbe_punkte` the thickness becomes a whole multiple of half a point.
    void underline_zoll(Zoll x1, Zoll x2, Zoll y, Zoll dicke, bool halbe_punkte = false);
    void echte_box_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2, t_box_modus box);
    void dotted_box_zoll(Zoll x1, Zoll y1, Zoll x2, Zoll y2, t_box_modus box);

private:
    int setze_massstab(t_gdi_modus neuer_modus, int neuer_zoom, int divisor);
    void gib_text_aus(Zoll x, Zoll y, std::string_view text, std::span<const Zoll> positionen, double winkel);

    struct Fontwahl {
        std::int32_t nummer = 0;
        std::int16_t groesse = 0;
        std::uint8_t stil = 0;
    };

    TDC* dc_ = nullptr;
    Farbe farbe_ = c_schwarz;
    Fontwahl fontwahl_;                     // outlives the emptying of the font cache
    mutable std::uint16_t font_index_ = 0;  // where it was last found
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
