// Lays a list of words out as WB.DAT and FAST.WB (docs/formats/dictionaries.md).
#pragma once

#include <map>
#include <string>
#include <vector>

// The syllables of each word; all in upper case and code page 850.
using t_wortschatz = std::map<std::string, std::vector<std::string>>;

struct t_woerterbuecher {
    std::string wb_dat;
    std::string fast_wb;
};

// Every word goes into one of the two files. Throws std::runtime_error if they do not all fit.
t_woerterbuecher baue_woerterbuecher(const t_wortschatz& woerter);
