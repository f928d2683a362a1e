/*
 * Prints the document or its block as one or more printer jobs and holds them back until the run
 * ends. The text is paginated, pages are chosen and repeated for the copies, and each page asks
 * `beginne_blatt` for a sheet, which opens a new job when the orientation changes.
 * `g_druckabbruch` links the steps: a failure or cancellation sets it, the loops stop on it, and
 * the destructor hands the jobs over only while it is false.
 */
#include "layout/print_run.h"

#include <algorithm>

#include "base/messages/dialogs.h"
#include "base/messages/pages.h"
#include "document/cursor.h"
#include "document/position_text.h"
#include "document/view.h"
#include "layout/gdi.h"
#include "layout/page_output.h"
#include "layout/pagination.h"
#include "layout/paper.h"
#include "layout/print_state.h"
#include "layout/screen.h"
#include "platform/file_system.h"

namespace {

// Set by the constructor and cleared by the destructor. `seite_vorbereiten` uses it without a
// test, so it may be called only while a run lives.
Drucklauf* l_drucklauf = nullptr;

}  // namespace

Drucklauf::Drucklauf(t_druckoptionen optionen, Umgebung umgebung)
    : m_optionen(std::move(optionen)), m_umgebung(std::move(umgebung)) {
    l_drucklauf = this;
    g_druckabbruch = false;
}

Drucklauf::~Drucklauf() {
    // Must come before the flag is reset, since the hand-over reads it.
    uebergib_druckauftraege();
    // Further jobs may have pointed the printer at other files; the first one is put back.
    if (!m_dateien.empty())
        g_PrinterObjekt().setze_datei(m_dateien.front());
    g_druckabbruch = false;
    l_drucklauf = nullptr;
}

void Drucklauf::drucke_text(t_ext& ext) {
    if (m_optionen.block) {
        for (int kopie = 0; kopie < m_optionen.kopien && !g_druckabbruch; ++kopie)
            Graphik_aktiviert() ? drucke_aktive_graphik() : drucke_block();
        return;
    }
    if (g_druckabbruch || paginiere_text(ext, t_show::nur_formatieren, true) != t_paginierung::fertig) {
        g_druckabbruch = true;
        return;
    }
    const std::vector<int> seiten = gewaehlte_seiten();
    // The two loops share the copies. Three copies of pages 1 and 2 come out as 1 2 1 2 1 2 when
    // sorted, in three passes of one copy, and as 1 1 1 2 2 2 otherwise. With 0 sorted copies the
    // outer loop does not run, so there is no division by 0.
    const int durchgaenge = m_optionen.sortieren ? m_optionen.kopien : 1;
    for (int durchgang = 0; durchgang < durchgaenge; ++durchgang)
        for (const int seite : seiten)
            for (int kopie = 0; kopie < m_optionen.kopien / durchgaenge && !g_druckabbruch; ++kopie)
                drucke_seite(seite);
}

std::vector<int> Drucklauf::gewaehlte_seiten() const {
    std::vector<int> seiten;
    for (int seite = 1; seite <= g.seitenanzahl; ++seite) {
        const auto enthaelt = [=](t_druckoptionen::t_seiten bereich) {
            return bereich.von <= seite && seite <= bereich.bis;
        };
        // The loop runs over pages, not ranges, so a page in two ranges is taken once and a range
        // beyond the last page adds nothing.
        if (m_optionen.seiten.empty() || std::ranges::any_of(m_optionen.seiten, enthaelt))
            seiten.push_back(seite);
    }
    // An empty last page is dropped only if others are printed too, so choosing it alone still
    // prints it. This must precede the reversal, because it looks at the end of the list.
    if (seiten.size() > 1 && seiten.back() == g.seitenanzahl && letzte_seite_ist_leer())
        seiten.pop_back();
    if (m_optionen.rueckwaerts)
        std::ranges::reverse(seiten);
    return seiten;
}

void Drucklauf::drucke_seite(int seite) {
    const t_page_info& info = g.seitentabelle[seite - 1];
    meldungstext_unten_ausgeben(str1_seite_bereich(seite, info.bereichsnummer));
    set_evtl_scrollbutton(seite, g.seitenanzahl);
    xdrucke_eine_seite(seite, beginne_blatt(info.bereich->querformat));
}

// Gives a usable canvas even on failure, so callers draw without testing. After a cancellation
// `weiter` is not asked again.
TDC& Drucklauf::beginne_blatt(bool querformat) {
    if (g_druckabbruch || !m_umgebung.weiter() || !starte_druckauftrag(querformat)) {
        g_druckabbruch = true;
        return m_nirgends.dc();
    }
    if (TDC* const blatt = m_auftrag->beginne_seite())
        return *blatt;
    m_auftrag.reset();
    melde_druckerproblem();
    return m_nirgends.dc();
}

// Keeps the current job while the orientation stays. Pages that are upright, upright, across,
// upright need three jobs, since a closed one is not resumed.
bool Drucklauf::starte_druckauftrag(bool querformat) {
    if (m_auftrag && m_auftrag->querformat() == querformat)
        return true;
    if (m_auftrag && !m_auftrag->schliesse()) {
        melde_druckerproblem();
        return false;
    }
    // Closed but not yet handed over. The exchange leaves `m_auftrag` empty, so there is no
    // current job if a step below fails.
    if (m_auftrag)
        m_fertige.push_back(*std::exchange(m_auftrag, std::nullopt));
    Drucker& drucker = g_PrinterObjekt();
    // `m_dateien` is filled only when printing to a file, so the question comes from the second
    // such job on.
    if (g_druckabbruch || (!m_dateien.empty() && !waehle_weitere_datei()))
        return false;
    if (drucker.druckt_in_datei()) {
        if (!kann_druckdatei_sein(drucker.datei())) {
            g_druckabbruch = true;
            gib_fehler_aus(Meldung::zugriff_nicht_moeglich, drucker.datei());
            return false;
        }
        m_dateien.push_back(drucker.datei());
    }

    std::string name = "MORVEK IV - " + g.dateiname.dateiname().text();
    // The first job has the plain name, the second ends in " [2]".
    if (++m_auftraege > 1)
        name += " [" + str1(m_auftraege) + "]";
    m_auftrag.emplace(drucker, name, querformat);
    return true;
}

// Asks until the answer is none of the files written so far.
bool Drucklauf::waehle_weitere_datei() {
    const Pfad& erste = m_dateien.front();
    // `m_auftraege` still counts only the jobs begun so far: for the second job the stem `brief`
    // becomes `brief-2`, in the same folder and with the same ending.
    const Pfad vorschlag = erste.ordner() / (erste.stamm().utf8() + "-" + str1(m_auftraege + 1) + erste.endung());
    std::optional<Pfad> datei;
    do {
        gib_fehler_aus(Meldung::querdruckwechsel);
        datei = m_umgebung.weitere_datei(vorschlag);
    } while (datei &&
             std::ranges::any_of(m_dateien, [&](const Pfad& fertig) { return ist_dieselbe_datei(fertig, *datei); }));
    if (datei)
        g_PrinterObjekt().setze_datei(*datei);
    return datei.has_value();
}

// A print that was cancelled or went wrong anywhere hands nothing over. The jobs of a whole print go out one after the
// other at its end, so the jobs of a cancelled print never reach the printer or the chosen files.
void Drucklauf::uebergib_druckauftraege() {
    std::vector<Druckauftrag> auftraege = std::exchange(m_fertige, {});
    // The current job goes last, which keeps the order of the pages. The jobs leave the members
    // before the flag is tested, so those of a cancelled print end with this local list.
    if (m_auftrag)
        auftraege.push_back(*std::exchange(m_auftrag, std::nullopt));
    if (g_druckabbruch)
        return;
    for (Druckauftrag& auftrag : auftraege) {
        // The first failure stops the hand-over, but the jobs before it have already gone out.
        if (!auftrag.beende()) {
            melde_druckerproblem();
            return;
        }
    }
}

void Drucklauf::melde_druckerproblem() {
    g_druckabbruch = true;
    gib_fehler_aus(Meldung::druckerproblem, g_PrinterObjekt().name());
}

void seite_vorbereiten(const t_bereichs_layout& bereich) {
    g.gdi->mache_dc_fuer_zq_gdi_bekannt(l_drucklauf->beginne_blatt(bereich.querformat));
}

bool block_hat_quer_und_hochformat() {
    const CursorMerker cursor;
    gehe_zu_blockgrenze(g.block.anfang);
    ermittle_cur_p_section();
    // The block may begin in the middle of an area, so the orientation in force at its start is
    // the measure. Within the block only paragraphs that begin an area can change it.
    const bool querformat = aktueller_bereich().querformat;
    bool beides = false;
    fuer_jeden_blockabsatz([&](t_para* absatz) {
        const t_absatz_layout& layout = *absatz->absatzlayout;
        beides = beides || (layout.beginnt_bereich && layout.bereich->querformat != querformat);
    });
    return beides;
}
