// What loading, saving and the clipboard have in common.
#pragma once

#include "layout/show.h"
#include "platform/integers.h"

// Whether a file stands for a whole document or for a block within the current one.
enum class t_block_datei : u8 { block, dokument };
