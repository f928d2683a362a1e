// The graphic of the cursor paragraph as a frame in the text: creating, sizing,
// activating and deleting it. What needs its contents is in
// graphics/graphics.h.
#pragma once

#include "document/paragraph_layout.h"

// `keine` while a block is marked, or without a graphic.
t_art_der_graphik ermittle_art_der_graphik();

// It has contents, and the view option for its kind is on.
bool graphik_gewuenscht();

// Gives the paragraph a graphic and activates it. False, after a message, if it
// has one.
bool erzeuge_graphik_mit_g_eff(const t_graphik& graphik);

// Applies the rectangle of `g_eff.graphik`.
void aendere_graphikausdehnung_nach_g_eff();

void Ex_aktiviere_graphik_im_absatz();
void Graphik_loeschen();
