// The viewer for MORVEK.HLP.
#pragma once

// Opens the topic with that context number, or the contents if there is no such topic.
void zeige_hilfe(int kontext);
void zeige_hilfe_inhalt();
void schliesse_hilfe();

bool hat_hilfethema(int kontext);

// The context number of the contents.
inline constexpr int c_hilfe_inhalt = 1;
