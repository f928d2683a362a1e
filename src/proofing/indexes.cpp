// The commands that build the table of contents and the keyword index.
#include "base/files.h"
#include "base/guards.h"
#include "base/messages/pages.h"
#include "base/messages/proofing.h"
#include "base/progress_box.h"
#include "document/open_documents.h"
#include "edit/areas.h"
#include "edit/clipboard.h"
#include "edit/close_document.h"
#include "edit/commands/load.h"
#include "files/writer.h"
#include "layout/apply_layout.h"
#include "layout/block_marking.h"
#include "layout/pagination.h"
#include "layout/redisplay.h"
#include "platform/places.h"
#include "proofing/index_entries.h"
#include "proofing/proofing.h"
#include "proofing/run.h"

namespace {

constexpr t_show c_still = t_show::nur_formatieren;

struct t_verzeichnisart {
    Attribut marke;
    std::string_view layout;
    std::string_view arbeitsdatei;
    t_bereichs_art bereich;
    t_meldung frage_nach_kette;
    t_meldung wird_erstellt;
    t_meldung frage_ueberschreiben;

    bool ist_inhalt() const { return marke == Attribut::inhalt; }
};

constexpr t_verzeichnisart c_inhalt{Attribut::inhalt,
                                    "Inhalt",
                                    "$INHALT.TXT",
                                    t_bereichs_art::inhaltsverzeichnis,
                                    Meldung::inhalt_fuer_kette,
                                    Meldung::inhalt_wird_erstellt,
                                    Meldung::inhalt_ueberschreiben};
constexpr t_verzeichnisart c_stichworte{Attribut::stichwort,
                                        "Stichwort",
                                        "$INDEX.TXT",
                                        t_bereichs_art::stichwortverzeichnis,
                                        Meldung::stichworte_fuer_kette,
                                        Meldung::stichworte_werden_erstellt,
                                        Meldung::stichworte_ueberschreiben};

class Sammlung {
public:
    explicit Sammlung(const t_verzeichnisart& art) : m_art(art) {}

    bool sammle_dokument() {
        const t_absatzfolge folge = nimm_absatzfolge();
        if (paginiere_text(m_ext, c_still, false) != t_paginierung::fertig)
            return false;
        Fortschrittsbox fortschritt(m_art.wird_erstellt, g.dateiname);
        const CursorMerker cursor;
        return fuer_jeden_absatz(folge, [&] {
            fortschritt.weiter();
            sammle_aus_absatz(m_art.marke, m_eintraege);
            return true;
        });
    }

    // The documents that follow the current one, which is current again afterwards.
    bool sammle_kette() {
        Zyklusliste besucht;
        besucht.add_in_zyklus_list(g.dateiname);
        for (Pfad name = folgedokument(); !name.empty();) {
            if (!datei_existiert(name)) {
                gib_fehler_aus(Meldung::folgedokument_fehlt, name);
                break;
            }
            if (besucht.is_in_zyklus_list(name)) {
                gib_fehler_aus(Meldung::verkettung_mit_zyklus, name);
                return false;
            }
            besucht.add_in_zyklus_list(name);
            const std::optional<Pfad> naechstes = sammle_folgedokument(name);
            if (!naechstes)
                return false;
            name = *naechstes;
        }
        return true;
    }

    const t_verzeichniseintraege& eintraege() const { return m_eintraege; }

private:
    static Pfad folgedokument() {
        const string_& name = g.text_layout.folgedokument;
        return name.empty() ? Pfad() : finde_gespeicherten_pfad(name, g.dateiname.ordner());
    }

    // One that is not open is read without a window. Gives the name of its own successor.
    std::optional<Pfad> sammle_folgedokument(const Pfad& name) {
        const DokumentWechsel zurueck;
        const std::optional<int> slot = datei_schon_geladen(name);
        if (slot)
            setze_g(*slot);
        else if (!ex_laden(name, t_block_datei::dokument, c_still, false))
            return std::nullopt;

        deaktiviere_evtl_block(c_still);
        Set_all_changed_paginierung_ungueltig();
        {
            const CursorMerker cursor;
            trage_startwerte_fuer_ext_ein(m_ext, true);
        }
        std::optional<Pfad> naechstes = sammle_dokument() ? std::optional(folgedokument()) : std::nullopt;
        if (slot) {
            Set_all_changed_paginierung_ungueltig();  // its page numbers held for the chain only
            beende_lauf();
        } else {
            ex_datei_schliessen(c_still);
        }
        return naechstes;
    }

    const t_verzeichnisart& m_art;
    t_ext m_ext;
    t_verzeichniseintraege m_eintraege;
};

// Leaves the cursor on the first paragraph of the existing contents or index. An index at the very start is none.
bool suche_bestehendes(const t_verzeichnisart& art) {
    const auto gehoert_dazu = [&] { return ist_lokal_oder_basislayout(art.layout); };
    if (art.ist_inhalt()) {
        for (Give_first_para(); !gehoert_dazu() && !Is_last_para();)
            Give_next_para();
        return !Is_last_para();
    }
    for (Give_last_para(); !gehoert_dazu() && !Is_first_para();)
        Give_prev_para();
    while (gehoert_dazu() && !Is_first_para())
        Give_prev_para();
    if (gehoert_dazu() || Is_last_para())
        return false;
    Give_next_para();
    return gehoert_dazu() && !Is_last_para();
}

t_blockgrenze absatzanfang() {
    Give_first_char_of_para();
    g.cur_zeile = 1;
    return blockgrenze_am_cursor();
}

// If the answer is yes, the old paragraphs are the block and the cursor stands at their start.
bool soll_bestehendes_ersetzt_werden(const t_verzeichnisart& art, bool fragen) {
    if (!suche_bestehendes(art))
        return false;
    const t_blockgrenze anfang = absatzanfang();
    while (ist_lokal_oder_basislayout(art.layout) && !Is_last_para())
        Give_next_para();
    setze_normalblock(anfang, absatzanfang());
    gehe_zu_blockgrenze(anfang);
    format_and_show_all_visible_line_y_zoll(0);
    if (!fragen || frage_ja_nein(art.frage_ueberschreiben))
        return true;
    deaktiviere_evtl_block(c_still);
    return false;
}

// The contents go in front of the text, which then needs an area of its own.
void gehe_zur_einfuegestelle(const t_verzeichnisart& art) {
    give_absatz_am_schnellsten(art.ist_inhalt() ? 1 : g.absatzanzahl);
    if (art.ist_inhalt() && !g.cur_para->absatzlayout->beginnt_bereich)
        erzeuge_neue_bereichs_definition(c_still, t_bereichs_art::benutzer);
}

// `neu` tells whether there was none to replace.
bool fuege_verzeichnis_ein(const t_verzeichnisart& art, std::string_view zeilen, bool fragen, bool& neu) {
    const Pfad datei = arbeitsdatei(art.arbeitsdatei);
    if (!platz_vorhanden(datei, zeilen.size()))
        return false;
    schreibe_datei(datei, als_bytes(zeilen));
    const AmEnde aufraeumen([&] { loesche_datei(datei); });

    const bool ersetzen = soll_bestehendes_ersetzt_werden(art, fragen);
    neu = !ersetzen;
    const bool bereich_behalten = ersetzen && loesche_bereichs_definition(c_still, true);
    if (!ersetzen)
        gehe_zur_einfuegestelle(art);
    const i32 erster_absatz = g.cur_absatznummer;
    const bool eingefuegt = ex_paste(datei, c_still, t_dateiformate::win_text);
    if (eingefuegt)
        weise_anderes_basislayout_zu(lege_evtl_neues_layout_an(art.layout), c_still, false);

    deaktiviere_evtl_block(c_still);
    give_absatz_am_schnellsten(erster_absatz);
    if (bereich_behalten)
        undo_bereich_loeschen(c_still);
    else if (eingefuegt)
        erzeuge_neue_bereichs_definition(c_still, art.bereich);
    g.absatz_y_zoll = art.ist_inhalt() ? g.fenster_oben_zoll : g.fenster_mitte_zoll;
    return eingefuegt;
}

bool erstelle_verzeichnis(const t_verzeichnisart& art) {
    const bool mit_kette =
        !g.text_layout.folgedokument.empty() && !Block_definiert() && frage_ja_nein(art.frage_nach_kette);
    if (mit_kette)
        Set_all_changed_paginierung_ungueltig();

    const AmEnde zeigen(beende_lauf);
    Sammlung sammlung(art);
    if (!sammlung.sammle_dokument() || (mit_kette && !sammlung.sammle_kette()))
        return false;
    if (sammlung.eintraege().empty()) {
        gib_fehler_aus(Meldung::keine_eintraege_gefunden);
        return true;
    }
    const auto setze = art.ist_inhalt() ? setze_inhaltsverzeichnis : setze_stichwortverzeichnis;
    bool neu = false;
    if (!fuege_verzeichnis_ein(art, setze(sammlung.eintraege()), true, neu))
        return false;
    if (!art.ist_inhalt() || !neu)
        return true;

    // New contents start a page of their own in front of the text, so every page that they list has moved on.
    Sammlung danach(art);
    if (!danach.sammle_dokument() || (mit_kette && !danach.sammle_kette()))
        return false;
    return danach.eintraege() == sammlung.eintraege() ||
           fuege_verzeichnis_ein(art, setze(danach.eintraege()), false, neu);
}

}  // namespace

bool erstelle_inhaltsverzeichnis() {
    return erstelle_verzeichnis(c_inhalt);
}

bool erstelle_stichwortverzeichnis() {
    return erstelle_verzeichnis(c_stichworte);
}
