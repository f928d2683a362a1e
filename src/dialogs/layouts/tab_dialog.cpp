/*
 * Lets the user set and delete the tab stops of a paragraph layout. The form itself holds no
 * stops: its buttons pass the position, kind and fill character to a Tabbearbeitung, and the list
 * is then rebuilt from sichtbare(). Choosing a row goes the other way and fills the fields. The
 * caller's layout is written only after the form was confirmed.
 */
#include "base/messages/dialogs.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/tab_editing.h"
#include "dialogs/measure_input.h"
#include "document/paragraph_layout.h"
#include "platform/icons.h"

namespace {

constexpr int c_hilfe_tabulator = 1075;

// Indexed by the value of t_tab_eintrag, so the order must match the enum and the options of
// "Ausrichtung". Deletion markers have no picture and must not be looked up here.
constexpr const char* c_tabsymbole[] = {"tab_left", "tab_right", "tab_center", "tab_decimal", "tab_bar"};

class TTabulator : public Formular {
public:
    explicit TTabulator(Tabbearbeitung& bearbeitung)
        : Formular("Tabulator", c_hilfe_tabulator), m_bearbeitung(bearbeitung) {
        hilfe_knopf()->setText("H&ilfe");  // "Löschen" has the H
        auto [links, mitte, rechts] = inhalt().spalten<3>();
        links.darunter("&Position", m_position)->setMaxLength(19);
        links.darunter("Ta&bulatorliste", m_liste);
        m_art = mitte.gruppe("Ausrichtung")
                    .optionen({"&Linksbündig", "&Rechtsbündig", "&Zentriert", "&Dezimal", "&Strich"}, 0);
        mitte.zeile("&Tabulatorzeichen", m_fuellzeichen);

        rechts.text({});  // level with the position
        m_setzen = rechts.knopf("S&etzen", [this] { setze(); });
        m_loeschen = rechts.knopf("Lösc&hen", [this] { loesche(); });
        rechts.knopf("&Alle löschen", [this] {
            m_bearbeitung.loesche_alle();
            fuelle_liste();
            m_position->setze(std::nullopt);
        });

        connect(m_position, &QLineEdit::textChanged, this, [this] { schalte_knoepfe(); });
        m_liste->bei_auswahl([this] { zeige_auswahl(); });
        // No textChanged has come yet, so the state of the buttons is set once by hand.
        schalte_knoepfe();
        fuelle_liste();
    }

private:
    void schalte_knoepfe() {
        m_setzen->setEnabled(!m_position->text().isEmpty());
        m_loeschen->setEnabled(!m_position->text().isEmpty());
    }

    void fuelle_liste() {
        // Clearing and reselecting would otherwise run zeige_auswahl and overwrite what the user
        // has typed.
        const QSignalBlocker felder_bleiben(m_liste);
        // The row number is kept, not the stop: if row 2 disappears, the entry that moves up to
        // row 2 is selected.
        const int gewaehlt = m_liste->auswahl().value_or(-1);
        m_liste->clear();
        for (const t_tab& tab : m_bearbeitung.sichtbare()) {
            const std::string text = masstext(tab.position_zoll) + ' ' + tab.fuellzeichen;
            if (tab.art == t_tab_eintrag::geloescht)
                m_liste->AddString(text + " gelöscht"_t);
            else
                m_liste->AddItemWithBitmap(text, symbol(c_tabsymbole[static_cast<int>(tab.art)]));
        }
        m_liste->waehle(gewaehlt);
    }

    void zeige_auswahl() {
        const std::optional<int> zeile = m_liste->auswahl();
        if (!zeile)
            return;
        // A row number is an index into sichtbare(), not into `tabs`, which may hold further
        // entries. This works only as long as the list is refilled after each change.
        const t_tab tab = m_bearbeitung.sichtbare().at(*zeile);
        m_art->setze(static_cast<int>(tab.art));
        // A blank as fill character is shown as an empty field; setze() turns the empty field back
        // into a blank.
        m_fuellzeichen->setze(tab.fuellzeichen == ' ' ? std::string() : std::string{tab.fuellzeichen});
        m_position->setze(tab.position_zoll);
    }

    void setze() {
        const std::optional<i32> position = m_position->lies();
        if (!position)
            return;
        const std::string fuellung = m_fuellzeichen->wert();
        m_bearbeitung.setze({*position, static_cast<t_tab_eintrag>(m_art->wert().value_or(0)),
                             fuellung.empty() ? ' ' : fuellung.front()});
        fuelle_liste();
    }

    void loesche() {
        const std::optional<i32> position = m_position->lies();
        // The message is for a position that was read but has no entry near it. It repeats the
        // text as typed.
        if (position && !m_bearbeitung.loesche(*position))
            gib_fehler_aus(Meldung::kein_tabulator_an_position, m_position->wert());
        fuelle_liste();
    }

    Tabbearbeitung& m_bearbeitung;
    Massfeld* m_position = new Massfeld;
    TKalumList* m_liste = new TKalumList(8, 20);
    Textfeld* m_fuellzeichen = new Textfeld({}, 1);
    Optionsgruppe* m_art;
    QPushButton *m_setzen, *m_loeschen;
};

}  // namespace

bool oeffne_tab_fenster(t_absatz_layout& layout, t_tabs& aenderungen) {
    // Works on copies of both lists, so that cancelling leaves the caller's untouched.
    Tabbearbeitung bearbeitung{layout.tabs, aenderungen};
    if (!TTabulator(bearbeitung).ausfuehren())
        return false;
    layout.tabs = bearbeitung.tabs;
    aenderungen = bearbeitung.aenderungen;
    // Confirming without a change must not make the tabs valid, or the layout would from then on
    // count them as set by itself.
    if (bearbeitung.geaendert)
        layout.gueltig.setze(Komponente::tabs);
    return true;
}
