// Draws a function plot into a rectangle at the origin of the bound device context; sizes are internal units.
#pragma once

#include "formula/plot/plot_record.h"

class TGdi;

// A tick step finer than a pixel is raised, in `parameter` too.
void do_plot(TGdi& gdi, xt_parameter& parameter, i32 breite, i32 hoehe);

// A damaged record shows a note in place of the plot.
void zeichne_gespeicherten_plot(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe);
