// Entry point of the game "3 + 1 vivezor".
#pragma once

// Opens the game window and returns at once. The main frame takes no input until the window is closed.
void Ex_vier_gewinnt();
