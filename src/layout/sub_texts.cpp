/*
 * Opens headers, footers and footnotes as the current document for a limited time, and measures
 * the footnotes of a paragraph this way. The guard object closes what it opened when its scope
 * ends, so the table has one text open at a time.
 */
#include "layout/sub_texts.h"

#include "document/fields.h"
#include "layout/fields.h"
#include "layout/paragraph_format.h"

OffenerNebentext::OffenerNebentext(t_dokumentenart art, t_bereichs_layout& bereich,
                                   const t_fussnoten_parameter& fussnote) {
    // Taken before opening, because afterwards `g` describes the opened text and the parent's TGdi
    // could no longer be reached through it.
    std::shared_ptr<TGdi> gdi = g.gdi;
    m_offen = g_nebentexte && g_nebentexte->oeffne(art, bereich, fussnote);
    if (m_offen)
        g.gdi = std::move(gdi);
}

OffenerNebentext::~OffenerNebentext() {
    if (m_offen)
        g_nebentexte->schliesse();
}

std::optional<std::vector<t_fussnoten_info_entry>> erstelle_fussnotentabelle(const t_para* absatz,
                                                                             t_bereichs_layout& bereich, int von,
                                                                             int bis) {
    constexpr t_system_tbs art = t_system_tbs::fussnote;
    std::vector<t_fussnoten_info_entry> fussnoten;
    for (auto feld = naechstes_feld(absatz, art, von); feld && feld->pos < bis;
         feld = naechstes_feld(absatz, art, feld->ende)) {
        const std::optional<t_fussnoten_parameter> parameter = separiere_fussnoten_parameter(feld->inhalt);
        // A field whose parameters cannot be read is skipped, whereas a text that cannot be opened
        // discards the whole table.
        if (!parameter)
            continue;
        const OffenerNebentext text(t_dokumentenart::fussnote, bereich, *parameter);
        if (!text)
            return std::nullopt;
        // Measured while the text is still current; `text` closes at the end of the pass, before
        // the next field is sought.
        fussnoten.push_back({*parameter, feld->pos, Ermittle_dokumentenhoehe_zoll_ohne_last_para()});
    }
    return fussnoten;
}
