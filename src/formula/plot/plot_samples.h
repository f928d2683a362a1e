// Evaluates a plot's function at evenly spaced places and finds the ranges that its axes have to show.
#pragma once

#include "formula/expression.h"
#include "formula/plot/plot_record.h"
#include "platform/drawing.h"

// Nothing for a syntax error or an assignment.
std::optional<Ausdruck> uebersetze_plotfunktion(std::string_view text);

struct t_kurve {
    std::vector<std::vector<PunktF>> stuecke;  // a place without a valid value ends a piece
    t_intervall x;
    t_intervall y;
};

// The explicit form takes `schritte` steps. Nothing if fewer than three places are valid or the record is damaged.
std::optional<t_kurve> taste_funktion_ab(const xt_parameter& parameter, int schritte);
