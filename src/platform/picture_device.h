// Renders a drawing for other programs. The drawing function gets a device context in hundredths of a millimetre
// (TGdi::scale_to_himetric), in which the picture reaches from (0, 0) to (breite, hoehe).
#pragma once

#include <functional>
#include <string>

#include "platform/device_context.h"
#include "platform/image.h"

using Zeichnung = std::function<void(TDC&)>;

// An SVG document in UTF-8. Text becomes outlines, so it needs none of our fonts.
std::string zeichne_als_svg(int breite, int hoehe, const Zeichnung& zeichnung);

// On white, at 300 dpi, or less for a very large picture. Bild::als_png encodes it.
Bild zeichne_als_bild(int breite, int hoehe, const Zeichnung& zeichnung);
