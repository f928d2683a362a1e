// The box with the program's name and version.
#pragma once

void zeige_ueber_morvek();
