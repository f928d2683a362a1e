// The calculator's expressions.
#include "formula/calculator.h"
#include "platform/integers.h"
#include "seeds.h"

// The seeds include an unclosed bracket, a decimal comma, percentages, functions without brackets
// and operators written as words.
std::vector<std::string> saat() {
    return {"2^-1*4-(3+4", "sqrt 4*2 mod 3",       "1,5*100=150 and not 0",
            "200*5%",      "sin(pi/6)+ln e*exp 1", "6 xor 3 div 2"};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    Init_zq_mathe();
    // Both modes get the same text.
    for (const t_rechne art : {t_rechne::wissenschaftlich, t_rechne::einfach})
        rechne(als_text({daten, laenge}), art);
    return 0;
}
