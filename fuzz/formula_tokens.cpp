// Stored token text, from the field to the screen and through the editor.
#include "formula/editor.h"
#include "formula/formula.h"
#include "layout/embedded.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "seeds.h"
#include "support/environment.h"

// Each seed starts with \x0C, the size byte, so its tokens are drawn in size 12.
std::vector<std::string> saat() {
    using namespace std::string_literals;
    std::vector<std::string> formeln;
    for (const char* tokens : {"!.@/Ta@!.@.Y+@/Tb@", "frc@!^@/Tx@.T2@sr@/Ty@", "sum@/Ti@.T1@/Tn@!_@/Ta@/Ti@",
                               "!.@frc@Nil@Nil@frc@Nil@Nil@", "box@->@/Tx@", "LEC@TD@Nil@"})
        formeln.push_back("\x0C"s + tokens);
    return formeln;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    // Without a first byte there is no size to read, and laenge - 1 would wrap round to a huge
    // length.
    if (laenge == 0)
        return 0;
    // The remainder keeps the size between 0 and 99: a byte of 112 gives 12.
    const int groesse = daten[0] % 100;
    const std::string_view tokens = als_text({daten + 1, laenge - 1});

    Init_formeln();
    Leinwand leinwand(64, 64);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    g_formelanzeige->zeichne(gdi, tokens, groesse, 0, 0);

    FormelEditor editor(tokens, groesse, laenge);
    editor.gehe(Leserichtung::links);
    editor.loesche();
    // Whatever the tokens were, the text that the editor returns after a step to the left and a
    // deletion must parse again; abort() reports it to the fuzzer if not.
    if (!t_stack::aus_text(editor.ergebnis().text()))
        std::abort();
    testboxen().hole();
    return 0;
}
