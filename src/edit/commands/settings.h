// The commands that change the view or the configuration.
#pragma once

#include "edit/command.h"

void Ex_set_configuration(t_kommando dialog);  // one of the five configuration commands
void Ex_toggle_einblenden();
void Ex_zoom();
