/*
 * Lets the user pick names by moving them between two lists, of which the left one stays complete
 * and the right one holds the choice. Only one list has a selection at a time, and that decides
 * which way the middle button works. After each change beschrifte_selected_button brings the
 * buttons in line with the lists.
 */
#include "mailmerge/ui/field_chooser.h"

#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"

namespace {

constexpr int c_hilfe_felder_auswaehlen = 1090;

class TDlgMover : public Formular {
public:
    TDlgMover(std::span<const std::string> alle, std::span<const std::string> gewaehlte)
        : Formular("Auswahlfenster", c_hilfe_felder_auswaehlen) {
        auto [links, mitte, rechts] = inhalt().spalten<3>();
        m_quelle = baue_liste(links, "Alle Fel&der", alle);
        // Only the list of all names is sorted; the chosen ones keep their order, which is the
        // order of the result.
        m_quelle->sortItems();
        mitte.text({});  // level with the lists
        m_verschieben = mitte.knopf({}, [this] { verschiebe_auswahl(); });
        m_alle_hinzu = mitte.knopf("&Alle hinzufügen -->", [this] { waehle_alle(true); });
        m_alle_weg = mitte.knopf("<-- Alle &entfernen", [this] { waehle_alle(false); });
        m_ziel = baue_liste(rechts, "Ausge&wählte Felder", gewaehlte);

        for (const auto& [liste, andere] : {std::pair{m_quelle, m_ziel}, {m_ziel, m_quelle}})
            liste->bei_auswahl([this, diese = liste, jene = andere] {
                // Clearing the other list runs its handler too. That one finds no selection of its
                // own and clears nothing back, so the two do not call each other forever.
                if (diese->auswahl())
                    jene->clearSelection();
                beschrifte_selected_button();
            });
        beschrifte_selected_button();
    }

    std::vector<std::string> gewaehlte() const {
        std::vector<std::string> namen;
        for (int i = 0; i < m_ziel->count(); ++i)
            namen.push_back(m_ziel->eintrag(i));
        return namen;
    }

private:
    static TKalumList* baue_liste(Feldraster ort, const QString& titel, std::span<const std::string> namen) {
        auto* liste = ort.darunter(titel, new TKalumList(12, 16));
        liste->setSelectionMode(QAbstractItemView::MultiSelection);
        for (const std::string& name : namen)
            liste->AddString(name);
        return liste;
    }

    void beschrifte_selected_button() {
        // Fetched before the buttons change, because Qt moves the focus away from a control that
        // is disabled.
        const QWidget* const fokus = focusWidget();
        m_verschieben->setText(m_quelle->auswahl() ? "Hi&nzufügen -->" : "<-- E&ntfernen");
        m_verschieben->setEnabled(m_quelle->auswahl() || m_ziel->auswahl());
        // Comparing the counts is enough as long as the right list holds each name once and none
        // that is foreign to the left.
        m_alle_hinzu->setEnabled(m_ziel->count() != m_quelle->count());
        m_alle_weg->setEnabled(m_ziel->count() > 0);
        // Keeps the promise that the choice is not empty after OK.
        ok_knopf()->setEnabled(m_ziel->count() > 0);
        if (fokus && !fokus->isEnabled())
            abbruch_knopf()->setFocus();
    }

    void verschiebe_auswahl() {
        // Deleting an item also takes it out of its list. As only one list has a selection, either
        // this line or the loop has something to do; names already chosen are skipped.
        qDeleteAll(m_ziel->selectedItems());
        for (int i = 0; i < m_quelle->count(); ++i)
            if (m_quelle->item(i)->isSelected() && !m_ziel->finde(m_quelle->eintrag(i)))
                m_ziel->AddString(m_quelle->eintrag(i));
        m_quelle->clearSelection();
        // Called directly, since clearing a selection that is already empty raises no signal
        // although the counts have changed.
        beschrifte_selected_button();
    }

    // Rebuilds the right list, so adding all of them gives the sorted order of the left one and
    // drops the order chosen by hand.
    void waehle_alle(bool an) {
        m_ziel->clear();
        for (int i = 0; an && i < m_quelle->count(); ++i)
            m_ziel->AddString(m_quelle->eintrag(i));
        m_quelle->clearSelection();
        beschrifte_selected_button();
    }

    TKalumList *m_quelle, *m_ziel;
    QPushButton *m_verschieben, *m_alle_hinzu, *m_alle_weg;
};

}  // namespace

bool waehle_felder(std::span<const std::string> alle, std::vector<std::string>& gewaehlte) {
    TDlgMover dialog(alle, gewaehlte);
    if (!dialog.ausfuehren())
        return false;
    gewaehlte = dialog.gewaehlte();
    return true;
}
