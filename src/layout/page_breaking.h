// Fills pages and columns row by row: decides where each one ends, writes the system breaks into the text and appends
// the pages to the page table. All that one row hands on to the next is the `t_umbruchstand`.
#pragma once

#include <vector>

#include "layout/page_rows.h"

class Seitenumbruch {
public:
    enum class Ergebnis { gesetzt, zu_viele_seiten, fussnote_fehlt };

    // At the start of the document, or going on behind a row of an earlier run.
    explicit Seitenumbruch(const t_ext& ext);
    explicit Seitenumbruch(const t_umbruchstand& stand);

    // Places the row that begins at the cursor, which stays there.
    Ergebnis setze_reihe();

    const t_umbruchstand& stand() const { return m_stand; }
    // The first few pages that hold a line higher than the paper.
    const std::vector<int>& ueberlaufseiten() const { return m_ueberlaufseiten; }

private:
    struct t_umbruch {
        int pos;
        char code;
    };

    int beginne_bereich();
    u16 naechste_seitennummer() const;
    void miss_seite();
    void trage_seiten_ein();

    void wende_halteregeln_an(const t_reihe& reihe);
    void pruefe_einzelzeilen(const t_reihe& reihe, i32 y);
    void schiebe_reihe_weiter(const t_reihe& reihe);
    bool passt_absatzkette(const t_reihe& reihe) const;

    void setze_zeile(const t_reihe& reihe, std::size_t nummer, int bereichsumbrueche);
    void brich_um(int pos, bool neue_seite);
    void beginne_spalte(int spalte);
    bool ist_letzte_spalte() const;
    void merke_ueberlauf();

    t_umbruchstand m_stand;
    i32 m_trennerhoehe;
    std::vector<int> m_ueberlaufseiten;

    // Of the current row.
    std::vector<t_umbruch> m_umbrueche;
    std::vector<std::size_t> m_halteumbrueche;  // the lines, from 0, that the keep rules send to the next column
    int m_neue_seiten = 0;
};
