// The commands that open a window of information or a side application.
#pragma once

void Ex_erstelle_dokumentenstatistik();
void Ex_adressverwaltung();
void Ex_system_info();
