/*
 * Keeps the open brackets on a stack, so that prolog and epilog calls must pair up, the last
 * opened closing first.
 */
#include "document/modal_work.h"

#include <memory>
#include <vector>

#include "document/document.h"
#include "document/view.h"

namespace {

struct Klammer {
    AutosaveAus autosave;
    RahmenSperre sperre;
};

std::vector<std::unique_ptr<Klammer>> l_klammern;

}  // namespace

void Externanwendung_prolog() {
    l_klammern.push_back(std::make_unique<Klammer>());
}

void Externanwendung_epilog() {
    l_klammern.pop_back();
    // Inside an outer lock the focus stays where it is.
    if (g.fenster && !RahmenSperre::aktiv())
        g.fenster->aktiviere();
}
