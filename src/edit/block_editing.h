// Deleting the marked block, of whatever kind.
#pragma once

#include "layout/show.h"

// The text behind the block keeps its layout. False, after a beep or a message,
// if nothing was deleted.
bool block_loeschen(t_show anzeige);
