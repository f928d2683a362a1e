// Makes WB.DAT and FAST.WB from a word list (UTF-8, one word a line) and hyphenation patterns, and
// proves with the program's own reader that every word is in them.
#include "builder.h"
#include "hyphenator.h"

#include "base/characters.h"
#include "proofing/word_tree.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

// Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
// refused like a missing one.
std::string lies(const std::string& datei) {
    std::ostringstream inhalt;
    if (!(inhalt << std::ifstream(datei, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + datei);
    return inhalt.str();
}

void schreibe(const std::string& datei, const std::string& inhalt) {
    // The flush forces the data out while the stream's state can still be tested; the temporary
    // closes only afterwards.
    if (!(std::ofstream(datei, std::ios::binary) << inhalt << std::flush))
        throw std::runtime_error("cannot write " + datei);
}

t_wortschatz trenne_woerter(const std::string& wortliste, const Trennmuster& muster) {
    t_wortschatz woerter;
    std::istringstream zeilen(wortliste);
    for (std::string zeile; zeilen >> zeile;) {
        const std::string wort = von_utf8(zeile);
        if (wort.size() > Wb::max_wortlaenge || wort.find('?') != std::string::npos)
            throw std::runtime_error("cannot store the word " + zeile);

        const std::string gespeichert = ansi_to_oem(grosschreiben(wort));
        // Words that differ only in case share one stored form; the first one supplies the
        // syllables and later ones are skipped.
        const auto [eintrag, ist_neu] = woerter.try_emplace(gespeichert);
        if (!ist_neu)
            continue;
        std::size_t anfang = 0;
        // The lengths are measured on the lower-case word but cut the stored form, so the
        // conversions between them must keep one byte for each letter.
        for (const std::size_t laenge : muster.silbenlaengen(kleinschreiben(wort))) {
            eintrag->second.push_back(gespeichert.substr(anfang, laenge));
            anfang += laenge;
        }
    }
    return woerter;
}

// Reads both images back from memory and looks up every word. A word found in the list passes at
// once; otherwise the tree must return its syllables, each followed by the mark, the last one
// included.
void pruefe(const t_woerterbuecher& buecher, const t_wortschatz& woerter) {
    const std::optional<Wortbaum> baum = Wortbaum::aus_abbild(buecher.wb_dat);
    const std::optional<Wortliste> liste = Wortliste::aus_abbild(buecher.fast_wb);
    if (!baum || !liste)
        throw std::runtime_error("the reader refuses the files");

    for (const auto& [wort, silben] : woerter) {
        std::string getrennt;
        for (const std::string& silbe : silben)
            getrennt += silbe + Wb::trennmarke;
        if (!liste->enthaelt(wort) && baum->suche(wort) != getrennt)
            throw std::runtime_error("the reader misses " + zu_utf8(oem_to_ansi(wort)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_dictionary WORDS PATTERNS WB.DAT FAST.WB\n";
        return 2;
    }
    try {
        const Trennmuster muster(lies(argv[2]));
        // Without patterns every word would silently become a single syllable.
        if (muster.leer())
            throw std::runtime_error(std::string("no patterns in ") + argv[2]);
        const t_wortschatz woerter = trenne_woerter(lies(argv[1]), muster);
        const t_woerterbuecher buecher = baue_woerterbuecher(woerter);
        // The check runs before the first write, so a failed check leaves existing output files
        // untouched.
        pruefe(buecher, woerter);
        schreibe(argv[3], buecher.wb_dat);
        schreibe(argv[4], buecher.fast_wb);
    } catch (const std::runtime_error& fehler) {
        std::cerr << "make_dictionary: " << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
