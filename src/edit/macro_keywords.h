// The keywords of the macro language; docs/formats/macros.md lists them.
#pragma once

#include <string_view>

// Runs one keyword with its argument. False if the line is no keyword or its argument is not acceptable.
bool fuehre_makrobefehl_aus(std::string_view zeile);
