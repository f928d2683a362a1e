// Shows the graphic of the cursor paragraph, whatever its kind: on the screen from a cached bitmap, on paper as
// vectors.
#pragma once

#include "document/graphic_header.h"

class Grafikanzeige;
class TGdi;

Grafikanzeige& grafikanzeige();

// Draws a chain into a frame of that size (internal units) at the origin of gdi.dc(). What is damaged stays blank.
void baue_grafik_auf(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe);

// The chain of the cursor paragraph's graphic. That of an old document is first brought into the present form.
t_graphikkette lies_aktuelle_graphik();
// Marks nothing as changed.
void ersetze_aktuelle_graphik(const t_graphikkette& kette);
