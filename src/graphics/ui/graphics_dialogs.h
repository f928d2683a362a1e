// The small dialogs of the graphics editor. Each gives true for OK and changes its arguments only then.
#pragma once

#include "graphics/pictures/storage.h"
#include "graphics/vector/objects.h"

inline constexpr i32 c_kleinstes_raster_zoll = 850;
inline constexpr i32 c_groesstes_raster_zoll = 10800;

// Lines are separated by LF.
bool dialog_Texteeingabe(std::string& text);
bool dialog_Farbauswahl(t_fuellung& muster, u8& strichfarbe, u8& fuellfarbe);
bool dialog_Schriftauswahl(t_textschrift& schrift);
bool dialog_Rasterwert(i32& raster_zoll);
bool dialog_Vorschau(const t_bild& bild);
