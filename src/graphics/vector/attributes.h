// Changing the attributes of selected objects, and finding those that they have in common.
#pragma once

#include "graphics/vector/objects.h"

// Each given value goes to the objects that have such an attribute.
struct t_attributaenderung {
    std::optional<t_fuellung> muster{};
    std::optional<t_randart> randart{};
    std::optional<t_strichenden> strichenden{};
    std::optional<t_strichart> strichart{};
    std::optional<u8> strichfarbe{};
    std::optional<u8> fuellfarbe{};
    std::optional<t_textschrift> schrift{};
    // Bits of `Form`. A curve is either a Bezier curve or a spline.
    u8 form_an = 0;
    u8 form_aus = 0;
    // Both radii of an ellipse become the smaller one.
    bool kreise_runden = false;
};

void modifiziere_objekte(Grafikzeichnung& zeichnung, const t_attributaenderung& aenderung);

struct t_gemeinsame_attribute {
    // The first one, even if they differ.
    t_fuellung muster = t_fuellung::vollton;
    bool muster_gemischt = false;
    t_randart randart = t_randart::mit_rand;
    t_strichenden strichenden = t_strichenden::keine;
    t_strichart strichart = t_strichart::gemischt;
    u8 form = 0;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;
    // A font number, size or style that differs is 0.
    t_textschrift schrift{};
};

// Each result starts from its value above (the font from `schrift`), and takes the first value that is another.
// A further other value makes it mixed.
t_gemeinsame_attribute ermittle_fonteinstellungen(const Grafikzeichnung& zeichnung, const t_textschrift& schrift = {});
