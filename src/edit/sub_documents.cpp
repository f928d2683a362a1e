/*
 * Opens headers, footers and footnotes as documents in a slot of their own.
 * do_kopf_fusstext_fussnote collects the stored text and the inherited layout while the parent is
 * current, opens the new document, and then fills it from what was collected. The order matters
 * because the global g means the parent before the opening and the sub-document after it.
 * Pagination and printing use the same path without a window, through the one Unterdokumente
 * object that Init_nebentexte registers.
 */
#include "edit/sub_documents.h"

#include "base/messages/editing.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "document/layout_store.h"
#include "document/open_documents.h"
#include "document/view.h"
#include "edit/close_document.h"
#include "edit/typing.h"
#include "files/insertion.h"
#include "layout/fields.h"
#include "layout/new_document.h"
#include "layout/redisplay.h"
#include "layout/sub_texts.h"
#include "platform/places.h"

namespace {

struct t_namen {
    std::string_view basislayout;
    std::string_view datei;  // the caption of its window
};

// An area that is not two-sided uses the even kind as its only header or footer, so that kind then
// gets the plain name: kopftext_gerade is "Kopftext" instead of "Kopftext gerade".
t_namen namen_fuer(t_dokumentenart art, bool zweiseitig) {
    switch (art) {
    case t_dokumentenart::kopftext_ungerade:
        return {"Kopftext ungerade", "KOPF_UNG.ERA"};
    case t_dokumentenart::kopftext_gerade:
        return zweiseitig ? t_namen{"Kopftext gerade", "KOPF_GER.ADE"} : t_namen{"Kopftext", "KOPF_TEX.T"};
    case t_dokumentenart::fusstext_ungerade:
        return {"Fußtext ungerade"_t, "FUSS_UNG.ERA"};
    case t_dokumentenart::fusstext_gerade:
        return zweiseitig ? t_namen{"Fußtext gerade"_t, "FUSS_GER.ADE"} : t_namen{"Fußtext"_t, "FUSS_TEX.T"};
    default:
        return {"Fußnote"_t, "FUSS_NOT.E"};
    }
}

std::optional<t_fussnoten_parameter> fussnote_am_cursor() {
    const std::optional<t_feld> feld = feld_an(g.cur_para, g.zeichen_pos);
    if (!feld || feld->art != t_system_tbs::fussnote)
        return std::nullopt;
    return separiere_fussnoten_parameter(feld->inhalt);
}

// What a sub-document takes from its parent, gathered while that is still the current document.
struct t_erbe {
    // The defaults read the globals at construction, so the object must be created before the new
    // document is opened.
    int slot = g_cur_file;
    i32 aktuelle_seite = g.aktuelle_seite;
    t_text_layout text_layout;
    std::vector<t_absatz_layout> basislayouts;
};

t_erbe sammle_erbe(t_dokumentenart art, const t_bereichs_layout& bereich) {
    t_erbe erbe;
    erbe.text_layout = g.text_layout;
    // The parent's area settings are dropped except for the orientation and, for a footnote, the
    // column settings.
    erbe.text_layout.bereich = {};
    erbe.text_layout.bereich.querformat = bereich.querformat;
    if (art == t_dokumentenart::fussnote)
        erbe.text_layout.bereich.s_spalten = bereich.s_spalten;
    // Numbered before copying, so that the copies carry the numbers.
    nummeriere_basiert_auf_number(g.basislayouts);
    // Copied by value, since the sub-document must not share layout objects with its parent.
    for (const t_absatz_layout* layout : g.basislayouts)
        erbe.basislayouts.push_back(*layout);
    return erbe;
}

// Expects the new document to be current already: every value here goes into its globals.
void tritt_erbe_an(t_erbe erbe) {
    g.vater_slot = erbe.slot;
    g.aktuelle_seite = erbe.aktuelle_seite;
    setze_text_layout(std::move(erbe.text_layout));
    uebernimm_basislayouts(erbe.basislayouts, true);
}

// The first paragraph of a text that does not exist yet. A footnote begins with its own mark.
void beginne_leeren_text(std::string_view basislayout) {
    // Here g.dokumentenart must already be that of the sub-document, as it decides about the mark.
    setze_layout_des_absatzes(g.cur_para, lege_evtl_neues_layout_an(basislayout));
    if (g.dokumentenart == t_dokumentenart::fussnote)
        insert_string_behind_p_pos_in_para(g.cur_para, 0, erzeuge_feld(t_system_tbs::fussnote_im_unterdokument, "x"));
}

void zeige_unterdokument(bool ist_neu) {
    init_globals_epilog(t_show::bildschirm);
    if (ist_neu && g.dokumentenart == t_dokumentenart::fussnote)
        erzeuge_evtl_leeren_endabsatz(false);
    // Makes the parent current for the rest of this function, so that g.fenster below is the
    // parent's window; the sub-document is current again on return.
    const DokumentWechsel im_vater(g.vater_slot);
    if (g.fenster)
        g.fenster->sperre_fuer_unterdokument();
}

class Unterdokumente final : public Nebentexte {
public:
    bool oeffne(t_dokumentenart art, t_bereichs_layout& bereich, const t_fussnoten_parameter& fussnote) override {
        return do_kopf_fusstext_fussnote(art, &bereich, fussnote, t_show::nur_formatieren);
    }

    void schliesse() override {
        // Cleared first, so that closing finds an unchanged document.
        g.geaendert = false;
        ex_datei_schliessen(t_show::nur_formatieren);
    }
};

Unterdokumente l_unterdokumente;

}  // namespace

bool do_kopf_fusstext_fussnote(t_dokumentenart art, t_bereichs_layout* bereich, const t_fussnoten_parameter& fussnote,
                               t_show show) {
    const bool ist_fussnote = art == t_dokumentenart::fussnote;
    // Only a footnote with an empty key is looked up at the cursor. For headers and footers the
    // parameter is passed through unchecked.
    const std::optional<t_fussnoten_parameter> gewaehlt =
        ist_fussnote && fussnote.zeitstempel.empty() ? fussnote_am_cursor() : fussnote;
    if (!gewaehlt) {
        gib_fehler_aus(Meldung::cursor_nicht_vor_fussnote);
        return false;
    }
    // Asked before anything is created, so a refusal leaves the parent as it was.
    if (!weiteres_dokument_erlaubt(show))
        return false;

    if (!bereich)
        bereich = &aktueller_bereich();
    const t_namen namen = namen_fuer(art, bereich->zweiseitig);
    // A copy, since the parent's own moves with it when another document becomes current.
    std::optional<Bytes> text;
    // If text stays empty, there is nothing stored yet and a new text is begun below.
    if (!ist_fussnote)
        text = bereich->text(art);
    else if (const Bytes* gespeichert = fussnotendatei_im_hintergrund(gewaehlt->zeitstempel))
        text = *gespeichert;
    // Created in the parent before the inheritance is gathered, so that the sub-document receives
    // this base layout too.
    lege_evtl_neues_layout_an(namen.basislayout);
    t_erbe erbe = sammle_erbe(art, *bereich);

    // From here on g belongs to the new document, and bereich is no longer used.
    oeffne_MDI_window_mit_prolog(show, arbeitsdatei(namen.datei));
    g.dokumentenart = art;
    g.fussnote = *gewaehlt;
    tritt_erbe_an(std::move(erbe));
    create_chain(liefere_normal_para());
    setze_dokument_an_den_anfang();
    if (!text) {
        beginne_leeren_text(namen.basislayout);
    } else if (!lade_unterdokument_text(*text, namen.basislayout)) {
        // The new document is already open and current at this point, so a failed load has to
        // close it again.
        l_unterdokumente.schliesse();
        return false;
    }

    if (auf_bildschirm(show))
        zeige_unterdokument(!text);
    // Filling the document is no edit by the user, so it starts out as unchanged.
    g.geaendert = false;
    return true;
}

void Init_nebentexte() {
    g_nebentexte = &l_unterdokumente;
}
