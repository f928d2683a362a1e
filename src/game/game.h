// Entry point of the game "3 + 1 vivezor".
#pragma once

// Opens the game window and returns when it is closed. The main frame takes no
// input meanwhile.
void Ex_vier_gewinnt();
