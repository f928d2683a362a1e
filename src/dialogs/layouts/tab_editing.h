// Setting and deleting tab stops. A stop that was set since the paragraph dialog opened goes without a trace; an older
// one leaves a deletion marker, which also hides an inherited stop.
#pragma once

#include "document/tabs.h"

#include <vector>

struct Tabbearbeitung {
    t_tabs tabs;
    t_tabs aenderungen;  // since the paragraph dialog opened
    bool geaendert = false;

    void setze(const t_tab& tab);
    // False if there is no entry near the position. Deleting a deletion marker takes the deletion back.
    bool loesche(i32 position);
    void loesche_alle();

    // The stops and deletion markers.
    std::vector<t_tab> sichtbare() const;

private:
    void mische_ein(t_tabs neue);
};
