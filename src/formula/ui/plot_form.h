// The two dialogs in which a plot's function, ranges and axes are entered.
#pragma once

struct xt_parameter;

// On OK the record has the new values and is of that form.
bool plotwerte_eingabe(bool parameterform, xt_parameter& parameter);
