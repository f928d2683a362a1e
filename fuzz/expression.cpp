// The calculator's expressions.
#include "formula/calculator.h"
#include "platform/integers.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    Init_zq_mathe();
    for (const t_rechne art : {t_rechne::wissenschaftlich, t_rechne::einfach})
        rechne(als_text({daten, laenge}), art);
    return 0;
}
