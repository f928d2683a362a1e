/*
 * Lets one operation run at a time: fuehre_vorgang_aus marks itself as running, and beschaeftigt
 * makes it drop a request that comes in meanwhile.
 */
#include "app/operation.h"

#include "base/fatal.h"
#include "base/guards.h"
#include "document/modal_work.h"
#include "edit/dispatcher.h"

namespace {

bool l_vorgang_laeuft = false;

}  // namespace

bool beschaeftigt() {
    return l_vorgang_laeuft || kommando_laeuft() || RahmenSperre::aktiv() || !g_allow_paint;
}

void fuehre_vorgang_aus(const std::function<void()>& vorgang) {
    if (beschaeftigt())
        return;
    // Set before the first g_abgleich, so requests arising there are dropped too.
    const Voruebergehend laeuft(l_vorgang_laeuft, true);
    if (g_abgleich)
        g_abgleich();
    vorgang();
    if (g_abgleich)
        g_abgleich();
}
