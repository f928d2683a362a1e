/*
 * Offers two dialogs over the styles of a document: one to copy, rename, delete and edit them, the
 * other to pick one. Both show them through Stilliste, which keeps a sorted list of pointers whose
 * positions match the rows on screen. Actions change the chain of styles directly, so each one
 * that does must call fuelle afterwards to bring rows, pointers and description back into step.
 */
#include "base/characters.h"
#include "base/messages/dialogs.h"
#include "base/string_editing.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/description.h"
#include "dialogs/layouts/styles.h"
#include "document/config.h"
#include "document/document.h"

namespace {

constexpr int c_hilfe_absatzlayout_auswaehlen = 1003;

constexpr int c_hilfe_stile = 1002;

// A paragraph either uses a style directly or has a layout of its own based on one. If that has no
// base the result is null, and fuelle then selects the first style.
t_absatz_layout* stil_am_cursor() {
    t_absatz_layout* const layout = g.cur_para->absatzlayout;
    return layout->ist_basislayout ? layout : layout->basiert_auf;
}

// The styles by name, and below them the description of the selected one.
class Stilliste {
public:
    Stilliste(Feldraster ort, const QString& titel, const t_absatzlayout_kette& kette)
        : namen(ort.darunter(titel, new TKalumList(9, 40))),
          m_beschreibung(ort.dazu(new TKalumList(7, 40))),
          m_kette(kette) {
        m_beschreibung->setAccessibleName("Beschreibung");
        m_beschreibung->setSelectionMode(QAbstractItemView::NoSelection);
        // Keeps the space of the description while it is hidden for the normal style, so the
        // dialog does not change its shape as the selection moves.
        QSizePolicy platz = m_beschreibung->sizePolicy();
        platz.setRetainSizeWhenHidden(true);
        m_beschreibung->setSizePolicy(platz);
        namen->bei_auswahl([this] { beschreibe(); });
    }

    // Selects the first style if `auswahl` is none of them.
    void fuelle(const t_absatz_layout* auswahl) {
        {
            // While the list is cleared and refilled, its rows do not match m_stile, and a
            // description asked for then could make at() throw. The block ends with this scope, so
            // that waehle below reports its selection again.
            const QSignalBlocker noch_unvollstaendig(namen);
            // Sorting works on a copy of the pointers and leaves the order in the chain alone.
            m_stile = m_kette.layouts;
            std::ranges::sort(m_stile, [](const auto* a, const auto* b) { return qy_strcmp(a->name, b->name) < 0; });
            namen->clear();
            for (const t_absatz_layout* stil : m_stile)
                namen->AddString(stil->name);
        }
        const auto stelle = std::ranges::find(m_stile, auswahl);
        namen->waehle(stelle == m_stile.end() ? 0 : static_cast<int>(stelle - m_stile.begin()));
    }

    // Falls back to the current row if nothing is selected. With no row at all that is -1, and
    // at() throws.
    t_absatz_layout* gewaehlt() const { return m_stile.at(namen->auswahl().value_or(namen->currentRow())); }

    // Declared before m_beschreibung and therefore created first, which puts the names above the
    // description.
    TKalumList* const namen;

private:
    void beschreibe() {
        m_beschreibung->clear();
        for (const std::string& zeile : beschreibe_basislayout(*gewaehlt()))
            m_beschreibung->AddString(zeile);
        m_beschreibung->setVisible(!gewaehlt()->ist_normal());
    }

    TKalumList* m_beschreibung;
    const t_absatzlayout_kette& m_kette;
    std::vector<t_absatz_layout*> m_stile;
};

std::optional<std::string> erfrage_stilnamen(const t_absatzlayout_kette& kette, std::string name) {
    // Cleans a copy of the entry before checking it, so a name made up only of what
    // entferne_schlabber removes counts as empty.
    const auto ist_frei = [&kette](std::string_view eingabe) {
        std::string bereinigt(eingabe);
        entferne_schlabber(bereinigt);
        if (!bereinigt.empty() && !stilname_vergeben(kette, bereinigt))
            return true;
        gib_fehler_aus(bereinigt.empty() ? Meldung::eintrag_leer : Meldung::name_schon_vergeben);
        return false;
    };
    const TTextinput frage{.hilfe = c_hilfe_stile,
                           .titel = "Neuer Layoutname",
                           .beschriftung = "&Layoutname:",
                           .hoechstlaenge = decltype(t_absatz_layout::name)::kapazitaet,
                           .pruefung = ist_frei};
    if (!frage.ausfuehren(name))
        return std::nullopt;
    // The check cleaned only its own copy, so the accepted name has to be cleaned again.
    entferne_schlabber(name);
    return name;
}

class TErzeuge_absatzlayout : public Formular {
public:
    explicit TErzeuge_absatzlayout(t_absatzlayout_kette& kette)
        : Formular("Erzeuge Absatzlayout", c_hilfe_stile), m_kette(kette) {
        auto [links, rechts] = inhalt().spalten<2>();
        // Built in place, since its selection handler holds a pointer to the object, which must
        // not move.
        m_liste.emplace(links, "Vorhandene &Layouts", kette);
        rechts.text({});  // level with the list
        rechts.knopf("&Kopieren", [this] { kopiere(); });
        QPushButton* const umbenennen = rechts.knopf("&Umbenennen", [this] { benenne_um(); });
        QPushButton* const loeschen = rechts.knopf("Lösche&n", [this] { loesche(); });
        rechts.knopf("Als &Standard", [this] { als_standard(); });
        rechts.knopf("&Absatz", [this] { bearbeite(); });
        ok_knopf()->setText("&Weiter");
        // The buttons change the chain at once, so there is nothing left to cancel.
        abbruch_knopf()->hide();

        // Registered before the first fuelle, so the buttons already suit the style selected at
        // the start. The normal style can be neither renamed nor deleted.
        m_liste->namen->bei_auswahl([=, this] {
            umbenennen->setEnabled(!m_liste->gewaehlt()->ist_normal());
            loeschen->setEnabled(!m_liste->gewaehlt()->ist_normal());
        });
        m_liste->fuelle(stil_am_cursor());
    }

private:
    void kopiere() {
        if (const auto name = erfrage_stilnamen(m_kette, neuer_stilname(m_kette)))
            m_liste->fuelle(erzeuge_stil(m_kette, *name, m_liste->gewaehlt()));
    }

    void benenne_um() {
        t_absatz_layout* const stil = m_liste->gewaehlt();
        if (const auto name = erfrage_stilnamen(m_kette, stil->name.str())) {
            benenne_stil_um(m_kette, stil, *name);
            // A new name can move the style to another row, so it is selected again by its
            // pointer.
            m_liste->fuelle(stil);
        }
    }

    void loesche() {
        t_absatz_layout* const stil = m_liste->gewaehlt();
        if (!frage_ja_nein(basislayout_wird_noch_benutzt(stil) ? Meldung::benutztes_layout_loeschen
                                                               : Meldung::layout_loeschen))
            return;
        loesche_stil(m_kette, stil);
        // Drops the deleted style's pointer from the list; null selects the first style.
        m_liste->fuelle(nullptr);
    }

    void als_standard() {
        if (!m_liste->gewaehlt()->ist_normal()) {
            gib_fehler_aus(Meldung::nur_normal_als_standard);
        } else if (frage_ja_nein(Meldung::normal_als_standard)) {
            g_config.normal_layout = *m_liste->gewaehlt();
            // The copy would otherwise carry over the count of the document's own style.
            g_config.normal_layout.link_count = 0;
        }
    }

    void bearbeite() {
        t_absatz_layout* const stil = m_liste->gewaehlt();
        // The dialog works on a completed copy, so cancelling leaves the style untouched. After OK
        // the validity bits of `komplett` mark what was changed there.
        t_absatz_layout komplett = ermittle_komplettes_absatzlayout(*stil);
        if (oeffne_absatzlayout_fenster(komplett)) {
            aendere_stil(*stil, komplett);
            m_liste->fuelle(stil);
        }
        ok_knopf()->setFocus();
    }

    t_absatzlayout_kette& m_kette;
    std::optional<Stilliste> m_liste;
};

}  // namespace

void ex_erzeuge_absatzlayout(t_absatzlayout_kette& kette) {
    TErzeuge_absatzlayout(kette).ausfuehren();
}

// Returns a style that still belongs to the chain, or null if the user cancels.
t_absatz_layout* auswahl_absatzlayout(t_absatzlayout_kette& kette) {
    Formular dialog("Auswahl Absatzlayout", c_hilfe_absatzlayout_auswaehlen);
    // Declared after `dialog`, whose controls it reads once more when the dialog has closed.
    Stilliste liste(dialog.inhalt(), "Vorhandene La&youts", kette);
    liste.fuelle(stil_am_cursor());
    liste.namen->bei_doppelklick([&] { dialog.accept(); });
    return dialog.ausfuehren() ? liste.gewaehlt() : nullptr;
}
