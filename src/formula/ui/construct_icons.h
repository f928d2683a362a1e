// The pictures on the formula editor's buttons, drawn by the formula code itself.
#pragma once

#include <QIcon>

#include "formula/stack.h"

inline constexpr QSize c_formelsymbolgroesse{32, 32};

// The formula, scaled down to fit if need be, with its empty slots as coloured squares.
QIcon formelsymbol(t_stack formel);
