// Which part of the current document its window shows: visible area, horizontal
// scroll base and the zoom that fits the text width.
#pragma once

#include "layout/show.h"
#include "platform/integers.h"

// The base was set on purpose, so the next caret placement does not scroll
// sideways to the cursor.
inline bool g_x_base_changed_by_ex = false;

// Takes the visible area from the size of the document's window at its present
// zoom.
void EvSize_setze_raender(bool zentrieren);

i32 Textspiegel_zoll();

// The zoom (10 to 400 percent) at which the text fills the window less 48
// pixels.
int Berechne_zoomwert_fuer_seitenbreite(bool speichern);

// After the zoom, the text width or the window changed: computes the page-width
// zoom if the view follows it, hands the zoom to the drawing layer, measures
// the window and centres. Draws nothing.
void passe_zoom_und_raender_an();

// Centres the text, keeping 24 pixels of margin in view.
void Set_x_base_zoom_depending();

// Scrolls sideways; with `t_show` 0 the window is redrawn.
void ex_change_x_base(i32 base_zoll, t_show anzeige);

// Moves the text down by `abstand_zoll` (up if negative) and redraws. The cursor stays in its place in the text.
void verschiebe_ansicht(i32 abstand_zoll);

// The same for the mouse wheel: it stops at the document's ends, and may take the cursor out of sight.
void rolle_ansicht(i32 abstand_zoll);

// Takes the cursor to the paragraph or table line at that height of the window, or to the nearest, and lays it out.
// It stays where it is while the height misses its paragraph by less than `toleranz`.
void gehe_zum_absatz_bei(i32 y, i32 toleranz = 0);

// Draws anew the paragraph or table line that the window's top edge cuts, and lays the cursor's out again. Smooth
// shapes are shaded a little differently where the image's edge cuts them, so a row that scrolling the pixels has
// moved under that edge must be drawn where it now stands to look as drawing the window anew makes it look.
void zeichne_angeschnittene_reihe_neu();

// For the horizontal scroll bar and wheel: at most the paper's width, and the caret follows.
void rolle_seitwaerts_nach(i32 base_zoll);
