// Draws vector objects, or tests them against a click, as the context says.
#pragma once

#include "graphics/drawing_context.h"
#include "graphics/vector/objects.h"

void zeichne_objekt(const t_grafiknutzlast& objekt, Zeichenkontext& kontext);

// From the back to the front.
void interpretiere_grafik(const t_grafikobjekte& objekte, Zeichenkontext& kontext);

// Only outlines are hit, not what they enclose. `test` is a testing context.
bool objekt_getroffen(const t_grafiknutzlast& objekt, Zeichenkontext& test);
