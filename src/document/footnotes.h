// The footnote texts of the current document, kept in memory under the time
// stamp of their fields. Each is the image of a block file, or raw text from an
// import.
#pragma once

#include "platform/integers.h"

#include <string_view>

// Null if there is none.
const Bytes* fussnotendatei_im_hintergrund(std::string_view kennung);
void schreibe_fussnotendatei_in_den_hintergrund(std::string_view kennung, Bytes text);
