// Lists and combo boxes over texts in the Windows code page, with pictures or colour swatches in front.
#pragma once

#include "dialogs/controls/fields.h"

#include <QComboBox>
#include <QListWidget>

#include <vector>

// A swatch of one of the program's colours; 16 is the automatic one.
QIcon farbmuster(int farbnummer);

class TKalumList : public QListWidget {
public:
    // The size it asks for, in lines and average characters.
    explicit TKalumList(int zeilen = 8, int zeichen = 28);

    // Tabs in the texts advance to these positions, counted in average characters.
    void SetTabsStops(std::vector<int> positionen);
    // These give the line's index.
    int AddString(std::string_view text) { return AddItemWithBitmap(text, {}); }
    int AddItemWithBitmap(std::string_view text, const QIcon& bild);

    std::string eintrag(int index) const;
    // The line with this text, whatever its case.
    std::optional<int> finde(std::string_view text) const;
    std::optional<int> auswahl() const;
    // An index outside the list selects nothing.
    void waehle(int index);
    void bei_auswahl(std::function<void()> aktion);
    void bei_doppelklick(std::function<void()> aktion);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_zeilen;
    int m_zeichen;
};

// A drop-down list; with an edit field after `mit_eingabe`.
class TKalumCombo : public QComboBox {
public:
    TKalumCombo() = default;

    TKalumCombo* mit_eingabe(int hoechstlaenge);
    int AddString(std::string_view text) { return AddItemWithBitmap(text, {}); }
    int AddItemWithBitmap(std::string_view text, const QIcon& bild);

    std::string wert() const;
    // Selects the entry with this text; without one the text only goes into the edit field.
    void setze(std::string_view text);
    // Called for the user's choices from the list only.
    void bei_wahl(std::function<void()> aktion);
};

// Completes what was typed to an entry of the list, shows that entry and gives its text.
std::string own_complete_comboeintrag(QComboBox& combo);

// An edit field above a list that is always open. The selection follows the text, and the text the selection.
class OffeneCombo : public QWidget {
public:
    // Takes over the field, which may be a `Zahlfeld`.
    explicit OffeneCombo(Textfeld* feld, int zeilen = 6, int zeichen = 10);

    Textfeld* feld() const { return m_feld; }
    TKalumList* liste() const { return m_liste; }

    void setze(std::string_view text);
    // Called whenever the user types or chooses.
    void bei_aenderung(std::function<void()> aktion) { m_bei_aenderung = std::move(aktion); }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void folge_dem_text();
    void uebernimm_auswahl();

    Textfeld* m_feld;
    TKalumList* m_liste;
    std::function<void()> m_bei_aenderung;
    bool m_gleicht_ab = false;
};
