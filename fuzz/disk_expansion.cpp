// The packed files of the distribution disks.
#include "setup/expansion.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    entpacke_szdd({daten, laenge});
    return 0;
}
