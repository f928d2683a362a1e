// The packed files of the distribution disks.
#include "seeds.h"
#include "setup/expansion.h"

// "Hallo Du" and a blank as literals, then "Hallo" again from where the window starts.
std::vector<std::string> saat() {
    using namespace std::string_literals;
    return {"SZDD\x88\xF0\x27\x33"
            "A"
            "_\x0E\0\0\0\xFFHallo Du\x01 \xF0\xF2"s};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    entpacke_szdd({daten, laenge});
    return 0;
}
