// Any bytes as WB.DAT, as FAST.WB and as a user dictionary.
#include "proofing/user_dictionary.h"
#include "proofing/word_tree.h"
#include "seeds.h"
#include "support/environment.h"
#include "support/native_files.h"

// One seed for each format: a word tree, words that each follow their length (4 before HAUS, 7
// before FENSTER), and lines whose bars mark the syllables.
std::vector<std::string> saat() {
    return {kleines_woerterbuch(), "\4HAUS\5GEBEN\7FENSTER", "HAUS\r\nVER|HAU|SEN\r\nSIL|BEN|TREN|NUNG\r\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    const std::string_view abbild = als_text({daten, laenge});
    const auto baum = Wortbaum::aus_abbild(std::string(abbild));
    const auto liste = Wortliste::aus_abbild(abbild);
    auto eigenes = Benutzerwoerterbuch::oeffne(testdatei("EIGEN.WBU", abbild));

    // The words include some from the seeds, so that searches can succeed as well as fail.
    for (std::string wort : {"A", "AB", "HAUS", "VERHAUSEN", "GEBEN", "FENSTER", "\x99L", "SILBENTRENNUNG"})
        for (const bool mit_joker : {false, true}) {
            // The plain pass comes first because this changes wort for good: HAUS becomes HA,
            // joker, S. Words of one or two bytes have no third one to replace and are searched
            // unchanged twice.
            if (mit_joker && wort.size() > 2)
                wort[2] = Wb::joker;
            if (baum)
                baum->suche(wort);
            if (liste)
                liste->enthaelt(wort);
            if (eigenes)
                eigenes->suche(wort);
        }
    testboxen().hole();
    return 0;
}
