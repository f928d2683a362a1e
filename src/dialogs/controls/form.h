// The frame that every dialog is built on: contents in a grid of labelled rows, a row of buttons below, a check at OK.
// Widgets are created with `new` and belong to the dialog once they are added; the tab order is the order of adding.
// dialogs/input_dialogs.cpp has short examples, dialogs/layouts/paragraph_dialog.cpp a long one.
#pragma once

#include "dialogs/controls/choices.h"
#include "dialogs/controls/fields.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <utility>

class QGridLayout;
class QHBoxLayout;

// A part of a dialog that is filled from top to bottom. A light handle: pass it by value.
class Feldraster {
public:
    // Lays out an empty widget, for forms outside a `Formular`.
    explicit Feldraster(QWidget* flaeche);

    // A widget over the whole width.
    template <class Widget>
    Widget* dazu(Widget* widget) {
        fuege_an(widget);
        return widget;
    }
    // A widget with its label to the left; the label's "&" letter gives it the focus.
    template <class Widget>
    Widget* zeile(const QString& beschriftung, Widget* widget) {
        fuege_zeile_an(beschriftung, widget);
        return widget;
    }
    // A widget with its label above, as lists have it.
    template <class Widget>
    Widget* darunter(const QString& beschriftung, Widget* widget) {
        dazu(neue_beschriftung(beschriftung, widget));
        return dazu(widget);
    }

    QLabel* text(const QString& text);
    // A labelled value that the user only reads.
    QLabel* anzeige(const QString& beschriftung, const QString& wert);
    Kaestchen* kaestchen(const QString& beschriftung, bool an);
    QPushButton* knopf(const QString& beschriftung, std::function<void()> aktion);
    // Radio buttons below one another, with the values 0, 1, 2 ...; any other `wert` checks none.
    Optionsgruppe* optionen(const QStringList& beschriftungen, int wert);

    Feldraster gruppe(const QString& titel);
    // Parts side by side: `auto [links, rechts] = inhalt.spalten<2>();`
    template <std::size_t anzahl>
    std::array<Feldraster, anzahl> spalten() {
        QHBoxLayout* const reihe = neue_reihe();
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            return std::array{(static_cast<void>(i), neue_spalte(reihe))...};
        }
        (std::make_index_sequence<anzahl>{});
    }
    // Groups side by side, of one height and, where their contents allow, of one width.
    template <std::size_t anzahl>
    std::array<Feldraster, anzahl> gruppen(const std::array<QString, anzahl>& titel) {
        std::array<Feldraster, anzahl> teile = spalten<anzahl>();
        for (std::size_t i = 0; i < anzahl; ++i)
            teile[i] = teile[i].gruppe_als_spalte(titel[i]);
        return teile;
    }
    void abstand();

    // The group box or column itself, to hide or disable it as a whole.
    QWidget* flaeche() const;
    QGridLayout* raster() const { return m_raster; }

private:
    static QLabel* neue_beschriftung(const QString& text, QWidget* fuer);
    static Feldraster neue_spalte(QHBoxLayout* reihe);
    Feldraster gruppe_als_spalte(const QString& titel);
    QHBoxLayout* neue_reihe();
    int naechste_zeile() const;
    void fuege_an(QWidget* widget);
    void fuege_zeile_an(const QString& beschriftung, QWidget* widget);

    QGridLayout* m_raster;
};

// A modal dialog with "OK", "Abbruch" and "Hilfe". Use it as a local variable or derive from it.
class Formular : public TDialog_zentriert {
public:
    static constexpr int ohne_hilfe = 0;

    Formular(const QString& titel, int hilfekontext);

    Feldraster inhalt() const { return m_inhalt; }

    // Checks and stores the input; returning false keeps the dialog open.
    void bei_ok(std::function<bool()> uebernahme) { m_uebernahme = std::move(uebernahme); }
    // A further button in the bottom row.
    QPushButton* knopf(const QString& beschriftung, std::function<void()> aktion);

    // To rename, disable or hide them. Esc closes the dialog even when "Abbruch" is hidden.
    QPushButton* ok_knopf() const { return m_ok; }
    QPushButton* abbruch_knopf() const { return m_abbruch; }
    QPushButton* hilfe_knopf() const { return m_hilfe; }

    // Runs the dialog; true if it was closed with OK.
    bool ausfuehren() { return exec() == Accepted; }

    void accept() override;
    void setVisible(bool sichtbar) override;

private:
    void vollende_aufbau();

    Feldraster m_inhalt;
    QHBoxLayout* m_knopfreihe;
    QPushButton* m_ok;
    QPushButton* m_abbruch;
    QPushButton* m_hilfe;
    std::function<bool()> m_uebernahme;
    bool m_aufgebaut = false;
};
