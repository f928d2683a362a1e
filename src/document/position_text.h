// Page and area as the status line shows them.
#pragma once

#include <string>

// "S3 (12) B2": the page of the current document, its printed number and the area; "?" for what is not known.
std::string str1_seite_bereich(int seite, int bereich);
