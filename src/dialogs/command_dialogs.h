// The small dialogs of single menu commands. Each gives true for OK and changes its argument only then.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Hard space, hard minus or soft hyphen.
bool oeffne_sonderzeichenfenster(char& zeichen);
// Line, page or column break.
bool oeffne_umbruechefenster(char& zeichen);
bool oeffne_syteminfofenster();
// Cancelled, it leaves the name empty.
bool oeffne_serienbrief_selektor_fenster(std::string& feldname);
// The formula interpreter; `berechne` gives the text that replaces an expression.
void Zq_calc(const std::function<std::string(std::string_view)>& berechne);
