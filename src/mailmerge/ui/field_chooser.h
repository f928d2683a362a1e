// The dialog in which names are moved from a list of all into a list of the chosen ones.
#pragma once

#include <span>
#include <string>
#include <vector>

// `gewaehlte` preselects, and receives the choice at OK; it is then never empty.
bool waehle_felder(std::span<const std::string> alle, std::vector<std::string>& gewaehlte);
