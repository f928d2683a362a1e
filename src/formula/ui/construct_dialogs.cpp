/*
 * Asks for the shape of a matrix or the degree of a derivative in a small form. Each function
 * presets its controls from the caller's value, runs the form, and reads the numbers back in the
 * OK handler through the same kind of combo box. The caller's value changes only when every number
 * could be read, and the result of running the form is returned.
 */
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "document/config.h"
#include "formula/tokens.h"
#include "formula/ui/editor_windows.h"

namespace {

constexpr int c_hilfe_matrix = 4001;
constexpr int c_hilfe_ableitung = 4002;
constexpr int c_max_grad = 4;

// A number from 1 to `maximum`, typed or chosen from the list below it.
class Anzahlwahl : public OffeneCombo {
public:
    Anzahlwahl(int wert, int maximum) : OffeneCombo(new Zahlfeld, maximum), m_maximum(maximum) {
        for (int zahl = 1; zahl <= maximum; ++zahl)
            liste()->AddString(str1(zahl));
        setze(str1(wert));
    }

    // The cast relies on the constructor, which gives OffeneCombo a Zahlfeld as its field.
    std::optional<i32> lies() { return static_cast<Zahlfeld*>(feld())->lies(1, m_maximum); }

private:
    int m_maximum;
};

}  // namespace

bool oeffne_matrixfenster(t_matrix& matrix) {
    Formular dialog("Matrix/Vektor-Definition", c_hilfe_matrix);
    auto [links, mitte, rechts] = dialog.inhalt().spalten<3>();
    auto* const zeilenwahl = links.darunter("&Zeilen:", new Anzahlwahl(matrix.zeilen, c_max_matrixgroesse));
    auto* const spaltenwahl = mitte.darunter("&Spalten:", new Anzahlwahl(matrix.spalten, c_max_matrixgroesse));
    const Optionsgruppe* const ausrichtung =
        rechts.gruppe("Ausrichtung").optionen({"&Linksbündig", "Re&chtsbündig", "Ze&ntriert"}, matrix.ausrichtung);
    const Optionsgruppe* const klammern =
        rechts.gruppe("Klammern").optionen({"&Keine", "&Eckig [ ]", "&Rund ( )"}, matrix.klammern);
    dialog.bei_ok([&] {
        const std::optional<i32> zeilen = zeilenwahl->lies();
        // The columns are read only once the rows are valid, so spalten holds a value only if both
        // do, and testing it alone is enough below.
        const std::optional<i32> spalten = zeilen ? spaltenwahl->lies() : std::nullopt;
        if (spalten)
            matrix = {static_cast<u8>(ausrichtung->wert().value_or(0)), static_cast<u8>(klammern->wert().value_or(0)),
                      static_cast<u8>(*zeilen), static_cast<u8>(*spalten), matrix.frei};
        return spalten.has_value();
    });
    return dialog.ausfuehren();
}

bool oeffne_ableitungsfenster(u16& grad) {
    Formular dialog("Ableitung nach t", c_hilfe_ableitung);
    auto* const wahl = dialog.inhalt().darunter("&Grad:", new Anzahlwahl(grad, c_max_grad));
    wahl->liste()->bei_doppelklick([&] { dialog.accept(); });
    dialog.bei_ok([&] {
        const std::optional<i32> gewaehlt = wahl->lies();
        // Without a readable number, grad is assigned its own old value.
        grad = static_cast<u16>(gewaehlt.value_or(grad));
        return gewaehlt.has_value();
    });
    return dialog.ausfuehren();
}
