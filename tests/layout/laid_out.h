// What the tests of this folder share. Their documents are set in Courier New 10 pt on A4: a character is 900 wide, and
// a line holds 75 of them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/effective_layout.h"
#include "document/layout_store.h"
#include "layout/line_layout.h"
#include "layout/paragraph_format.h"
#include "support/environment.h"
#include "support/test_document.h"

inline constexpr i32 c_zeichen = 900;
inline constexpr i32 c_links = 10630;
inline constexpr i32 c_rechts = 89291 - 10630;

struct Courierdokument : Testdokument {
    explicit Courierdokument(std::string_view text) : Testdokument(text) { normal_layout()->zeichen.font = c_courier; }
};

// Changes components of the paragraphs from `von` to `bis`, and leaves the cursor on the first of them.
inline void aendere_absaetze(int von, int bis, t_komponenten komponenten,
                             const std::function<void(t_absatz_layout&)>& aendere) {
    for (int nummer = bis; nummer >= von; --nummer) {
        stelle_cursor(nummer);
        ermittle_effektives_absatzlayout(true);
        aendere(g_eff);
        g_eff.gueltig = komponenten;
        schreibe_effektives_absatzlayout(t_layout_anwendung::komponenten_und_zellen, true);
    }
}

// Makes the paragraphs from `von` on a table line of `zellen` cells, each 18000 wide, and its closing cell.
inline void mache_tabellenzeile(int von, int zellen) {
    for (int spalte = zellen + 1; spalte >= 1; --spalte) {
        aendere_absaetze(von + spalte - 1, von + spalte - 1, c_einzuege, [&](t_absatz_layout& layout) {
            layout.erstzeileneinzug_zoll = layout.linker_einzug_zoll = (spalte - 1) * 18900;
        });
        g_eff.zellenzahl = static_cast<u8>(zellen + 1);
        g_eff.spalte = static_cast<u8>(spalte);
        schreibe_effektives_absatzlayout(t_layout_anwendung::nebeneinander, true);
    }
}

// The characters of each line of the current paragraph, which is formatted for it.
inline std::vector<std::string> zeilen() {
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    std::vector<std::string> texte;
    for (g.cur_zeile = 1; g.cur_zeile <= g_para_info.zeilen; ++g.cur_zeile) {
        format_line();
        std::string& text = texte.emplace_back();
        for (int n = 1; n <= aktuelle_zeileninfo().anzahl; ++n)
            text += g_zeile[n].zeichen;
    }
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    return texte;
}

// Where the first such character of the cursor line starts.
inline i32 x_von(char zeichen) {
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    const std::span eintraege(&g_zeile[1], aktuelle_zeileninfo().anzahl);
    const auto eintrag = std::ranges::find(eintraege, zeichen, &t_zeileneintrag::zeichen);
    return eintrag == eintraege.end() ? -1 : eintrag->x;
}

inline std::string mal(int anzahl, std::string_view text) {
    std::string ganzes;
    while (anzahl-- > 0)
        ganzes += text;
    return ganzes;
}
