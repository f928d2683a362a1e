// One print: the jobs that it starts on the program's printer, and the order of pages and copies within them.
// Orientation is a setting of the job, so each change of it starts a new one.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "document/page_table.h"
#include "platform/canvas.h"
#include "platform/path.h"
#include "platform/printer.h"

struct t_druckoptionen {
    struct t_seiten {
        int von;  // counted through the page table, from 1
        int bis;
    };
    std::vector<t_seiten> seiten{};  // empty: all of them
    bool block = false;              // the marked block or the activated graphic instead
    int kopien = 1;
    bool sortieren = false;  // whole copies one after the other
    bool rueckwaerts = false;
};

// There is at most one; `seite_vorbereiten` and `seite_abschliessen` work on it.
class Drucklauf {
public:
    struct Umgebung {
        // Called before every sheet; false cancels.
        std::function<bool()> weiter;
        // Asks where a further job goes when printing to a file.
        std::function<std::optional<Pfad>(const Pfad& vorschlag)> weitere_datei;
    };

    Drucklauf(t_druckoptionen optionen, Umgebung umgebung);
    ~Drucklauf();
    Drucklauf(const Drucklauf&) = delete;
    Drucklauf& operator=(const Drucklauf&) = delete;

    const t_druckoptionen& optionen() const { return m_optionen; }

    // The current document, paginated from `ext` on, or its block.
    void drucke_text(t_ext& ext);

    // A sheet that cannot be started cancels the print, and what is drawn on it goes nowhere.
    TDC& beginne_blatt(bool querformat);

private:
    std::vector<int> gewaehlte_seiten() const;
    void drucke_seite(int seite);
    bool starte_druckauftrag(bool querformat);
    bool waehle_weitere_datei();
    void uebergib_druckauftraege();
    void melde_druckerproblem();

    t_druckoptionen m_optionen;
    Umgebung m_umgebung;
    std::optional<Druckauftrag> m_auftrag;
    std::vector<Druckauftrag> m_fertige;  // of other orientations, to be handed over with the last
    int m_auftraege = 0;
    std::vector<Pfad> m_dateien;  // of the jobs so far
    Leinwand m_nirgends{1, 1};
};

// Whether the marked text lies in areas of both orientations.
bool block_hat_quer_und_hochformat();
