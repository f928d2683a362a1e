/*
 * Decodes a six-byte stored real, taking its bytes from the reader in order.
 */
#include "base/bytes.h"

#include <cmath>

double pascal_real_to_c_real(ByteLeser& leser) {
    constexpr int bias = 129;
    constexpr int bruchbits = 39;
    constexpr u64 oberstes_bit = u64{1} << bruchbits;  // stored: the sign; in the value: the implied 1
    const int exponent = leser.lies<u8>();
    u64 mantisse = leser.lies<u32>();
    mantisse |= u64{leser.lies<u8>()} << 32;
    if (exponent == 0)
        return 0;
    // Exponent 129 with a top byte of 0xC0 and zeros below gives 1.5, negated to -1.5.
    const double betrag = std::ldexp(static_cast<double>(mantisse | oberstes_bit), exponent - bias - bruchbits);
    return mantisse & oberstes_bit ? -betrag : betrag;
}
