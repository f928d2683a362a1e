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

    bool sammle_dokument(const t_absatzfolge& folge) {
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
        std::optional<Pfad> naechstes =
            sammle_dokument(nimm_absatzfolge()) ? std::optional(folgedokument()) : std::nullopt;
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

// `anzahl` paragraphs from number `erster` on.
struct t_absaetze {
    i32 erster = 1;
    i32 anzahl = 0;

    i32 hinter() const { return erster + anzahl; }
};

// The paragraphs that an old contents or index took, and those that the new one takes in their place.
struct t_ersetzung {
    t_absaetze alt;
    t_absaetze neu;

    // The same paragraphs of the text, numbered as they are now. Of the old run itself none is left.
    t_absatzfolge nachher(const t_absatzfolge& vorher) const {
        const auto verschoben = [&](i32 nummer, i32 im_alten) {
            if (nummer < alt.erster)
                return nummer;
            return nummer < alt.hinter() ? im_alten : nummer - alt.anzahl + neu.anzahl;
        };
        t_absatzfolge folge = vorher;
        folge.erster = verschoben(vorher.erster, neu.hinter());
        folge.letzter = verschoben(vorher.letzter, neu.erster - 1);
        return folge;
    }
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

// Marks those paragraphs as the block, with the cursor at their start.
void markiere_absaetze(const t_absaetze& absaetze) {
    give_absatz_am_schnellsten(absaetze.hinter());
    const t_blockgrenze ende = absatzanfang();
    give_absatz_am_schnellsten(absaetze.erster);
    const t_blockgrenze anfang = absatzanfang();
    setze_normalblock(anfang, ende);
    gehe_zu_blockgrenze(anfang);
}

// The run of paragraphs of an existing contents or index that the user lets replace; it is then the block.
std::optional<t_absaetze> zu_ersetzendes(const t_verzeichnisart& art) {
    if (!suche_bestehendes(art))
        return std::nullopt;
    t_absaetze alt{g.cur_absatznummer, 0};
    while (ist_lokal_oder_basislayout(art.layout) && !Is_last_para())
        Give_next_para();
    alt.anzahl = g.cur_absatznummer - alt.erster;
    markiere_absaetze(alt);
    format_and_show_all_visible_line_y_zoll(0);
    if (frage_ja_nein(art.frage_ueberschreiben))
        return alt;
    deaktiviere_evtl_block(c_still);
    return std::nullopt;
}

// The contents go in front of the text, which then needs an area of its own.
void gehe_zur_einfuegestelle(const t_verzeichnisart& art) {
    give_absatz_am_schnellsten(art.ist_inhalt() ? 1 : g.absatzanzahl);
    if (art.ist_inhalt() && !g.cur_para->absatzlayout->beginnt_bereich)
        erzeuge_neue_bereichs_definition(c_still, t_bereichs_art::benutzer);
}

// Replaces the paragraphs `ersetzen` without asking; without them it asks about an existing contents or index.
std::optional<t_ersetzung> fuege_verzeichnis_ein(const t_verzeichnisart& art, std::string_view zeilen,
                                                 std::optional<t_absaetze> ersetzen) {
    const Pfad datei = arbeitsdatei(art.arbeitsdatei);
    if (!platz_vorhanden(datei, zeilen.size()))
        return std::nullopt;
    if (!schreibe_datei(datei, als_bytes(zeilen)))
        return std::nullopt;
    const AmEnde aufraeumen([&] { loesche_datei(datei); });

    if (ersetzen)
        markiere_absaetze(*ersetzen);
    else
        ersetzen = zu_ersetzendes(art);
    const bool bereich_behalten = ersetzen && loesche_bereichs_definition(c_still, true);
    if (!ersetzen)
        gehe_zur_einfuegestelle(art);
    t_ersetzung ersetzung{ersetzen.value_or(t_absaetze{g.cur_absatznummer, 0}), {g.cur_absatznummer, 0}};
    const i32 absaetze_vorher = g.absatzanzahl;
    const bool eingefuegt = ex_paste(datei, c_still, t_dateiformate::win_text);
    if (eingefuegt)
        weise_anderes_basislayout_zu(lege_evtl_neues_layout_an(art.layout), c_still, false);
    ersetzung.neu.anzahl = g.absatzanzahl - absaetze_vorher + ersetzung.alt.anzahl;

    deaktiviere_evtl_block(c_still);
    give_absatz_am_schnellsten(ersetzung.neu.erster);
    if (bereich_behalten)
        undo_bereich_loeschen(c_still);
    else if (eingefuegt)
        erzeuge_neue_bereichs_definition(c_still, art.bereich);
    g.absatz_y_zoll = art.ist_inhalt() ? g.fenster_oben_zoll : g.fenster_mitte_zoll;
    return eingefuegt ? std::optional(ersetzung) : std::nullopt;
}

bool erstelle_verzeichnis(const t_verzeichnisart& art) {
    const bool mit_kette =
        !g.text_layout.folgedokument.empty() && !Block_definiert() && frage_ja_nein(art.frage_nach_kette);
    if (mit_kette)
        Set_all_changed_paginierung_ungueltig();

    const AmEnde zeigen(beende_lauf);
    const t_absatzfolge folge = nimm_absatzfolge();
    Sammlung sammlung(art);
    if (!sammlung.sammle_dokument(folge) || (mit_kette && !sammlung.sammle_kette()))
        return false;
    if (sammlung.eintraege().empty()) {
        gib_fehler_aus(Meldung::keine_eintraege_gefunden);
        return true;
    }
    const auto setze = art.ist_inhalt() ? setze_inhaltsverzeichnis : setze_stichwortverzeichnis;
    const std::optional<t_ersetzung> ersetzung = fuege_verzeichnis_ein(art, setze(sammlung.eintraege()), {});
    if (!ersetzung)
        return false;
    if (!art.ist_inhalt())
        return true;

    // The contents stand in front of the text they list, and a page or more of them moves it on.
    Sammlung danach(art);
    if (!danach.sammle_dokument(ersetzung->nachher(folge)) || (mit_kette && !danach.sammle_kette()))
        return false;
    return danach.eintraege() == sammlung.eintraege() ||
           fuege_verzeichnis_ein(art, setze(danach.eintraege()), ersetzung->neu).has_value();
}

}  // namespace

bool erstelle_inhaltsverzeichnis() {
    return erstelle_verzeichnis(c_inhalt);
}

bool erstelle_stichwortverzeichnis() {
    return erstelle_verzeichnis(c_stichworte);
}
