// Taking the cursor to another paragraph without moving the text in the window.
#pragma once

#include "platform/integers.h"

struct t_para;

// Ends on the paragraph's first character and draws nothing. A paragraph above the window is placed at its
// top, one below it in the middle.
void springe_zu_absatz(i32 nummer);
void springe_zu_absatz(const t_para* p);
