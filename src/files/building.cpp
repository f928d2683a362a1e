/*
 * Turns the decoded contents of a file into live paragraphs. A whole document and a block for
 * insertion both go through Aufbau, which first takes over the base layouts, then makes the
 * paragraphs in file order and resolves each one's stored layout reference. A document's
 * paragraphs are then chained and its reference table filled; a block's are handed back unchained.
 * The contents are taken by value, since building empties them.
 */
#include "files/building.h"

#include <unordered_map>

#include "base/bytes.h"
#include "base/date_time.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "layout/embedded.h"
#include "layout/fields.h"

namespace {

void gib_neuen_zeitstempel(std::vector<Bytes>& stuecke) {
    constexpr std::size_t offset = 13;  // within the header that opens the first chunk
    // The stamp takes bytes 13 to 16, so a first chunk of fewer than 17 bytes stays as it is.
    if (!stuecke.empty() && stuecke.front().size() >= offset + sizeof(i32))
        std::ranges::copy(kodiere(liefere_systemzeit_packed()), stuecke.front().begin() + offset);
}

void passe_alten_absatz_an(t_para* p) {
    // The calls below work on the cursor's paragraph, so the cursor visits p and is put back on
    // return.
    const CursorMerker cursor;
    g.cur_para = p;
    Give_first_char_of_para();
    oem_to_ansi_para();
    Scanne_absatz_nach_v_text_und_passe_an();
    Scanne_absatz_auf_formeln_und_passe_an();
    if (p->absatzlayout->hat_graphik && g_grafikanzeige)
        g_grafikanzeige->passe_alte_graphik_an();
}

class Aufbau {
public:
    Aufbau(t_gespeichertes_dokument& inhalt, bool layouts_ersetzen)
        : m_inhalt(inhalt),
          m_basislayouts(uebernimm_basislayouts(inhalt.basislayouts, layouts_ersetzen)),
          m_gemeinsame(inhalt.gemeinsame_layouts.size()) {
        // The layouts taken over stand in the order of the stored ones. Mapping the file's chain
        // numbers to them lets a derived layout find its base even where the document's own
        // definition was kept.
        for (std::size_t i = 0; i < m_basislayouts.size(); ++i)
            m_nach_kettennummer[inhalt.basislayouts[i].kettennummer] = m_basislayouts[i];
        // The counter only rises: with 40 in the document and 25 in the file it stays 40, so
        // numbers in use are not given out again.
        g.letzte_layoutnummer = std::max(g.letzte_layoutnummer, inhalt.letzte_layoutnummer);
        g_warnungsmeldung_FED_ausgegeben = false;
    }

    std::vector<t_para*> erzeuge_absaetze() {
        std::vector<t_para*> absaetze;
        absaetze.reserve(m_inhalt.absaetze.size());
        for (t_gespeicherter_absatz& absatz : m_inhalt.absaetze)
            absaetze.push_back(erzeuge_absatz(absatz));
        return absaetze;
    }

private:
    t_para* erzeuge_absatz(t_gespeicherter_absatz& absatz) {
        if (!absatz.hat_absatzende())
            absatz.text += c_eo_para;
        t_para* p = erzeuge_para(absatz.text, layout_fuer(absatz));
        std::string().swap(absatz.text);  // so that a large document is not held twice
        for (auto& [kennung, text] : absatz.fussnoten)
            if (!fussnotendatei_im_hintergrund(kennung))
                schreibe_fussnotendatei_in_den_hintergrund(kennung, std::move(text));
        if (hat_oem_text(m_inhalt.version))
            passe_alten_absatz_an(p);
        return p;
    }

    t_absatz_layout* layout_fuer(const t_gespeicherter_absatz& absatz) {
        if (absatz.layoutart == t_layoutart::basis)
            return m_basislayouts[absatz.layout];
        if (absatz.layoutart == t_layoutart::lokal)
            return erzeuge_layout(absatz);
        // A reference to the slot, so that the assignment below fills it and later paragraphs with
        // the same index share one layout.
        t_absatz_layout*& gemeinsames = m_gemeinsame[absatz.layout];
        if (!gemeinsames)
            gemeinsames = erzeuge_layout(absatz);
        return gemeinsames;
    }

    t_absatz_layout* erzeuge_layout(const t_gespeicherter_absatz& absatz) {
        t_absatz_layout layout = m_inhalt.layout_von(absatz);
        // The chain number is one of the file; at() throws if no base layout carries it.
        layout.basiert_auf = m_nach_kettennummer.at(layout.basiert_auf_number);
        layout.link_count = 0;
        layout.graphik.kette = erzeuge_graphikkette(absatz.graphik);
        layout.beginnt_bereich = absatz.bereich.has_value();
        layout.bereich = absatz.bereich ? create_new_bereichs_definition(*absatz.bereich) : nullptr;
        return create_new_absatzlayout(layout);
    }

    t_gespeichertes_dokument& m_inhalt;
    std::vector<t_absatz_layout*> m_basislayouts;
    std::vector<t_absatz_layout*> m_gemeinsame;  // made at their first use
    std::unordered_map<i16, t_absatz_layout*> m_nach_kettennummer;
};

// An empty table cell does not count, so a document ending in one still gets a paragraph behind
// it.
bool ist_leerer_schlussabsatz(const t_para* p) {
    return ist_leerer_absatztext(p->text()) && !p->absatzlayout->ist_zelle();
}

}  // namespace

void baue_dokument_auf(t_gespeichertes_dokument inhalt) {
    g.kennwort = inhalt.kennwort;
    g.dos_kastenzeichen = inhalt.dos_kastenzeichen;
    if (inhalt.text_layout)
        setze_text_layout(std::move(*inhalt.text_layout));

    const std::vector<t_para*> absaetze = Aufbau(inhalt, true).erzeuge_absaetze();
    create_chain(absaetze.front());
    for (t_para* p : std::span(absaetze).subspan(1))
        chain_para2_behind_para1(g.letzter_absatz, p);
    if (!ist_leerer_schlussabsatz(g.letzter_absatz))
        chain_para2_behind_para1(g.letzter_absatz, liefere_normal_para());

    // Stored numbers count from 1, so 3 means absaetze[2]. A 0 still gets an empty entry, which
    // keeps the positions of those behind it.
    for (const i32 nummer : inhalt.verweise)
        g.verweistabelle.push_back(nummer == 0 ? t_verweis{} : t_verweis{absaetze[nummer - 1], nummer, true});
}

std::vector<t_para*> erzeuge_blockabsaetze(t_gespeichertes_dokument inhalt) {
    for (t_gespeicherter_absatz& absatz : inhalt.absaetze) {
        gib_neuen_zeitstempel(absatz.graphik);
        if (absatz.bereich)
            absatz.bereich->nummer = 0;
    }
    return Aufbau(inhalt, false).erzeuge_absaetze();
}

t_para* erzeuge_kopie_der_graphik(std::vector<Bytes> stuecke) {
    gib_neuen_zeitstempel(stuecke);
    return erzeuge_graphikkette(stuecke);
}
