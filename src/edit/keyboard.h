// The keyboard of a document window: turns logical keys and typed characters into commands, and expands phrases.
#pragma once

#include <string>

#include "platform/keys.h"

struct t_para;

class Tastatur {
public:
    // False for a key that means nothing here.
    bool taste(t_log_taste taste);
    void zeichen(char zeichen);

    // The characters typed so far no longer count toward a phrase.
    void vergiss_kuerzel() { kuerzel_.clear(); }

private:
    bool ersetze_floskel(char zeichen);

    std::string kuerzel_;             // the last three characters typed, in upper case
    const t_para* absatz_ = nullptr;  // where they end
    int position_ = 0;
};
