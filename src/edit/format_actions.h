// Change one attribute of the marked text or paragraphs, through the dispatcher so that undo and repeat apply.
// Shared by the menus, the format bar and the keyboard macros. Lengths are in internal units.
#pragma once

#include <functional>

#include "document/paragraph_layout.h"

// `aenderung` gets the effective layout and sets the new value.
void aendere_zeichen(Attribut attribut, const std::function<void(t_zeichen_layout&)>& aenderung);
void aendere_absatz(t_komponenten komponenten, const std::function<void(t_absatz_layout&)>& aenderung);

// Characters. The first three toggle.
void Makro_bold();
void Makro_italic();
void makro_unterstreichen(t_unterstreichung art);
void makro_family(i32 font);
void makro_size(int punkte);

// Paragraphs.
void makro_formatierung(t_formatierung ausrichtung);
void makro_oberhalb(i32 abstand_zoll);
void makro_unterhalb(i32 abstand_zoll);
void makro_zeilenzwischenraum(i32 abstand_zoll);  // negative: a fixed line distance

// These beep and do nothing when the text would get too narrow or too near the paper's edge.
void makro_setze_beide_linke_einzuege(i32 erste_zeile_zoll, i32 links_zoll);
void makro_setze_linken_einzug_1(i32 erste_zeile_zoll);
void makro_setze_rechten_einzug(i32 rechts_zoll);
