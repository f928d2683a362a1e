/*
 * Unpacks one file that was compressed with a sliding window. The signature is checked, one byte
 * is skipped, the stated length is read, and flag bytes then steer the decoding until that many
 * bytes exist. A Formatfehler raised on the way ends as an empty result, so no partly unpacked
 * data gets out.
 */
#include "setup/expansion.h"

#include "base/bytes.h"

namespace {

// Split in two because a hex escape swallows following hex digits: "\x33A" would be read as one
// number.
constexpr std::string_view c_kennung = "SZDD\x88\xF0\x27\x33"
                                       "A";
constexpr std::size_t c_fenstergroesse = 4096;
constexpr std::size_t c_fensteranfang = c_fenstergroesse - 16;
constexpr int c_min_wiederholung = 3;

// Each flag bit announces a plain byte (1), or a run out of the last 4096 bytes (0).
Bytes entpacke(ByteLeser& leser, std::size_t laenge) {
    std::array<u8, c_fenstergroesse> fenster;
    fenster.fill(' ');
    Bytes ergebnis;
    const auto gib_aus = [&](u8 byte) {
        fenster[(c_fensteranfang + ergebnis.size()) % c_fenstergroesse] = byte;
        ergebnis.push_back(byte);
    };
    while (ergebnis.size() < laenge) {
        const u8 flags = leser.lies<u8>();
        for (int bit = 0; bit < 8 && ergebnis.size() < laenge; ++bit) {
            const u8 erstes = leser.lies<u8>();
            if (flags >> bit & 1) {
                gib_aus(erstes);
                continue;
            }
            const u8 zweites = leser.lies<u8>();
            // The second byte carries position bits 8 to 11 above and the length below: 0x34, 0x12
            // mean position 0x134 and 2 + 3 = 5 bytes.
            const int von = erstes | (zweites & 0xF0) << 4;
            for (int i = 0; i < (zweites & 0x0F) + c_min_wiederholung; ++i)
                gib_aus(fenster[(von + i) % c_fenstergroesse]);
        }
    }
    // A run is not cut off at the length, so it can overshoot.
    verlange(ergebnis.size() == laenge, "run beyond the stated length");
    return ergebnis;
}

}  // namespace

std::optional<Bytes> entpacke_szdd(Bytesicht gepackt) {
    try {
        ByteLeser leser(gepackt);
        verlange(leser.nimm_text(c_kennung.size()) == c_kennung, "not a packed file");
        leser.frei(1);  // the last letter of the expanded name
        return entpacke(leser, leser.lies<u32>());
    } catch (const Formatfehler&) {
        return std::nullopt;
    }
}
