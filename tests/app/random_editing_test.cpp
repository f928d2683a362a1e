// Commands in random order, as an impatient user gives them. After each, the document must be sound and the
// window must show it.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "document/codes.h"
#include "document/table_line.h"
#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "files/stored_layouts.h"
#include "files/writer.h"
#include "support/environment.h"
#include "support/program.h"
#include "support/test_document.h"

namespace {

using K = t_kommando;

// clang-format off
constexpr K c_kommandos[] = {
    K::links, K::rechts, K::hoch, K::runter, K::zeilenende, K::wort_links, K::absatz_vor, K::absatz_zurueck, K::textanfang,
    K::block_links, K::block_rechts, K::block_hoch, K::block_runter, K::block_wort_rechts, K::block_absatz_vor,
    K::wort_markieren, K::zeile_markieren, K::satz_markieren, K::absatz_markieren, K::blockart_umschalten,
    K::text_einfuegen, K::text_einfuegen, K::text_einfuegen, K::neuer_absatz, K::rueckschritt, K::entfernen,
    K::ausschneiden, K::kopieren, K::einfuegen, K::rueckgaengig, K::feld_einfuegen,
    K::zeichenlayout_anwenden, K::standardschrift, K::grossschreiben, K::verweis_aufnehmen, K::neuer_bereich,
    K::tabelle_neue_zeile, K::tabelle_neue_spalte, K::tabelle_neue_zelle, K::tabelle_zelle_loeschen,
    K::tabelle_ausrichten, K::tabelle_symmetrieren, K::tabelle_austreiben, K::tabelle_dezimalausrichtung,
    K::tabellenspalte_markieren, K::tabellenzeile_markieren, K::tabelle_markieren,
};
// clang-format on

void fuehre_aus(K kommando, unsigned zufall) {
    g_ex.text = zufall % 2 ? "Ein Wort. " : "x";
    g_ex.system_tbs = t_system_tbs::seite;
    g_ex.zeichenlayout = {
        .gueltig = zufall % 2 ? Attribut::fett : Attribut::groesse, .groesse = 13, .stil = Stil::fett};
    if (kommando == K::tabelle_neue_zeile) {
        lege_neue_zeile_an(2);  // without its dialog
        Aktionen_nach_kommando();
    } else {
        ex(kommando);
    }
}

void pruefe_absaetze() {
    std::map<const t_absatz_layout*, i32> benutzer;
    i32 anzahl = 0;
    int spalte = 0;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster) {
        ++anzahl;
        ++benutzer[p->absatzlayout];
        ASSERT_TRUE(ist_gueltiger_absatztext(p->text()) && p->text().ends_with(c_eo_para)) << anzahl;
        ASSERT_EQ(p->absatzlayout->spalte, ist_zelle(p) || spalte > 0 ? ++spalte : 0) << anzahl;
        ASSERT_TRUE(spalte <= 1 || p->absatzlayout->zellenzahl == p->vorheriger->absatzlayout->zellenzahl) << anzahl;
        spalte = p->absatzlayout->ist_abschlusszelle() ? 0 : spalte;
    }
    ASSERT_EQ(anzahl, g.absatzanzahl);
    ASSERT_FALSE(ist_zelle(g.letzter_absatz));
    for (const auto& [layout, links] : benutzer)
        ASSERT_EQ(layout->link_count, links);
}

void pruefe_stelle(const t_para* p, i32 nummer, int pos) {
    ASSERT_EQ(p, absatz(nummer));
    ASSERT_EQ(pos, zeichenposition_ab(p, pos));
}

void pruefe_dokument() {
    pruefe_absaetze();
    pruefe_stelle(g.cur_para, g.cur_absatznummer, g.zeichen_pos);
    if (Block_definiert())
        for (const t_blockgrenze& grenze : {g.block.anfang, g.block.ende})
            pruefe_stelle(grenze.absatz, grenze.absatznummer, grenze.pos);
}

class RandomEditing : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(RandomEditing, KeepsTheDocumentSoundAndTheWindowTrue) {
    std::minstd_rand zufall(GetParam());
    Programm programm;
    std::string verlauf;
    for (int schritt = 0; schritt < 200; ++schritt) {
        const K kommando = c_kommandos[zufall() % std::size(c_kommandos)];
        if (!ktest(kommando))
            continue;
        verlauf += " " + str1(static_cast<int>(kommando));
        SCOPED_TRACE("commands" + verlauf + ", the last on\n" + dokumenttext());
        fuehre_aus(kommando, zufall() >> 8);
        ASSERT_NO_FATAL_FAILURE(pruefe_dokument());
        ASSERT_TRUE(programm.zeigt_den_text());
    }
    EXPECT_TRUE(lies_basislayouts(dokument_als_bytes()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Range(1, 25));
