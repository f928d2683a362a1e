/*
 * Runs the dialogs for searching, replacing, sorting and numbering, and carries values between
 * their controls and the caller's record. A dialog is a local object: its controls are filled from
 * the argument, ausfuehren() runs it, and the results are read through the kept pointers while the
 * object still lives. Search and replace share a form whose menu types special characters.
 * Numbering stores its result in the OK handler instead, because its two numbers can still be
 * refused there.
 */
#include "dialogs/text_command_dialogs.h"

#include <QMenu>
#include <QPushButton>

#include "dialogs/controls/choices.h"
#include "dialogs/controls/fields.h"
#include "dialogs/controls/form.h"

namespace {

constexpr int c_hilfe_numerieren = 1008;
constexpr int c_hilfe_sortieren = 1016;
constexpr int c_hilfe_suchen = 1017;
constexpr int c_hilfe_ersetzen = 1018;

constexpr int c_max_suchtext = 63;
constexpr int c_suchfeldbreite = 40;
constexpr int c_max_startwert = 999;
constexpr int c_max_inkrement = 99;

// The second text goes into the field as it stands, as two ordinary characters; it is converted
// with the rest of the input after OK.
constexpr std::pair<const char*, const char*> c_sonderzeichenmenue[] = {
    {"Hartes &Leerzeichen", "^B"},   {"Hartes &Minus", "^M"},         {"&Trenn-Minus", "^T"},
    {"Harter &Zeilenumbruch", "^Z"}, {"Harter &Seitenumbruch", "^-"}, {"Harter Sp&altenumbruch", "^:"},
    {"Ta&bulatorzeichen", "^>"},     {"&Fragezeichen", "^?"},
};

// What the search and the replace dialog share: text fields, and a menu that types into the one used last.
class Suchformular : public Formular {
public:
    Suchformular(const QString& titel, int hilfe) : Formular(titel, hilfe) {
        auto* menue = new QMenu(this);
        for (const auto& [eintrag, zeichen] : c_sonderzeichenmenue) {
            // `zeichen` is captured by value and points to a string literal, so it outlives the
            // loop. m_zuletzt is read when the entry is chosen; while the menu is built there is
            // no field yet.
            menue->addAction(eintrag, this, [this, zeichen] {
                // Qt's line edits select their whole text on a tab or shortcut focus but not on a
                // popup focus; an insert would replace that selection.
                m_zuletzt->setFocus(Qt::PopupFocusReason);
                m_zuletzt->insert(zeichen);
            });
        }
        QPushButton* sonderzeichen = knopf("S&onderzeichen", [] {});
        sonderzeichen->setMenu(menue);
        // Taking the focus would drop the selection that the character is to replace.
        sonderzeichen->setFocusPolicy(Qt::TabFocus);
    }

    // The first field is the menu's target until another one has been left. The menu uses
    // m_zuletzt without a null check, so at least one call must come before the dialog runs.
    Textfeld* textfeld(const QString& beschriftung, std::string_view text) {
        Textfeld* feld = inhalt().zeile(beschriftung, new Textfeld(text, c_max_suchtext));
        feld->setze_breite(c_suchfeldbreite);
        feld->beim_verlassen([this, feld] { m_zuletzt = feld; });
        if (!m_zuletzt)
            m_zuletzt = feld;
        return feld;
    }

private:
    Textfeld* m_zuletzt = nullptr;
};

}  // namespace

bool suchen_dialog(t_suchauftrag& auftrag) {
    Suchformular dialog("Suchen", c_hilfe_suchen);
    const Textfeld* text = dialog.textfeld("&Suche:", suchtext_zum_zeigen(auftrag.suchtext));
    const Kaestchen* gross_klein =
        dialog.inhalt().kaestchen("&Groß- / Kleinschrift ignorieren", auftrag.ignoriere_gross_klein);
    const Kaestchen* als_wort = dialog.inhalt().kaestchen("&Als Wort", auftrag.ganze_woerter);
    const Kaestchen* vorwaerts = dialog.inhalt().kaestchen("&Vorwärts", auftrag.vorwaerts);
    if (!dialog.ausfuehren())
        return false;
    // The replacement text and the replace options in `auftrag` survive a search, as only these
    // four members change.
    auftrag.suchtext = suchtext_aus_eingabe(text->wert());
    auftrag.ignoriere_gross_klein = gross_klein->an();
    auftrag.ganze_woerter = als_wort->an();
    auftrag.vorwaerts = vorwaerts->an();
    return true;
}

bool ersetzen_dialog(t_suchauftrag& auftrag) {
    Suchformular dialog("Suchen und Ersetzen", c_hilfe_ersetzen);
    const Textfeld* alt = dialog.textfeld("&Ersetze:", suchtext_zum_zeigen(auftrag.suchtext));
    const Textfeld* neu = dialog.textfeld("&durch:", ersetzungstext_zum_zeigen(auftrag.ersetzungstext));
    const Kaestchen* gross_klein =
        dialog.inhalt().kaestchen("&Groß- / Kleinschrift ignorieren", auftrag.ignoriere_gross_klein);
    const Kaestchen* als_wort = dialog.inhalt().kaestchen("Als &Wort", auftrag.ganze_woerter);
    const Kaestchen* nachfrage = dialog.inhalt().kaestchen("Mit &Nachfrage", auftrag.nachfragen);
    bool alle = false;
    dialog.ok_knopf()->setText("Erset&zen");
    // Ends the dialog by accepting it; `alle` is what tells the two buttons apart afterwards.
    dialog.knopf("&Alles ersetzen", [&] {
        alle = true;
        dialog.accept();
    });
    if (!dialog.ausfuehren())
        return false;
    // The whole record is replaced, so members not named here, such as `vorwaerts`, fall back to
    // their defaults.
    auftrag = {.suchtext = suchtext_aus_eingabe(alt->wert()),
               .ersetzungstext = ersetzungstext_aus_eingabe(neu->wert()),
               .ignoriere_gross_klein = gross_klein->an(),
               .ganze_woerter = als_wort->an(),
               .alle = alle,
               .nachfragen = nachfrage->an()};
    return true;
}

bool sortier_dialog(t_sortieren& einstellungen) {
    Formular dialog("Sortieren", c_hilfe_sortieren);
    auto [links, rechts] = dialog.inhalt().spalten<2>();
    // The option index is the negated flag: `numerisch` true gives 0, the first entry, and false
    // gives 1. Reading back compares with 0, so the entries must keep this order.
    const Optionsgruppe* art =
        links.gruppe("Art").optionen({"&Numerisch", "&Alphanumerisch"}, !einstellungen.numerisch);
    const Optionsgruppe* folge =
        rechts.gruppe("Reihenfolge").optionen({"&Steigend", "&Fallend"}, !einstellungen.steigend);
    const Kaestchen* gross_klein =
        dialog.inhalt().kaestchen("&Groß / Kleinschrift ignorieren", einstellungen.ignoriere_gross_klein);
    const Kaestchen* fuellung =
        dialog.inhalt().kaestchen("Führende &Leerzeichen ignorieren", einstellungen.ignoriere_fuellung);
    if (!dialog.ausfuehren())
        return false;
    einstellungen = {.ignoriere_gross_klein = gross_klein->an(),
                     .numerisch = art->wert() == 0,
                     .steigend = folge->wert() == 0,
                     .ignoriere_fuellung = fuellung->an()};
    return true;
}

bool numerier_dialog(t_num_in& werte) {
    Formular dialog("Numerieren", c_hilfe_numerieren);
    auto [links, rechts] = dialog.inhalt().spalten<2>();
    Feldraster darstellung = links.gruppe("Zählerdarstellung");
    // The index is cast to and from the enumeration without a table, so the entries must stand in
    // the order of t_nummernart. The same holds for `anhang` and t_anhang.
    const Optionsgruppe* art =
        darstellung.optionen({"&123", "iii", "III", "&abcd", "A&BCD"}, static_cast<int>(werte.art));
    const Kaestchen* punkt = darstellung.kaestchen("&Mit Punkt", werte.punkt);
    const Optionsgruppe* aktion = rechts.gruppe("Nummern").optionen({"&Einfügen", "E&ntfernen"}, !werte.einfuegen);
    const Optionsgruppe* anhang =
        rechts.gruppe("Füllung").optionen({"Mit &Tab", "Mit &Leerzeichen"}, static_cast<int>(werte.anhang));
    Zahlfeld* startwert = dialog.inhalt().zeile("&Startwert:", new Zahlfeld(werte.startwert));
    Zahlfeld* inkrement = dialog.inhalt().zeile("&Inkrement:", new Zahlfeld(werte.inkrement));
    dialog.bei_ok([&] {
        const std::optional<i32> start = startwert->lies(0, c_max_startwert);
        // Without a valid start value the increment is not read, so a filled `schritt` proves both
        // valid and *start may be used below. Otherwise `werte` stays untouched.
        const std::optional<i32> schritt = start ? inkrement->lies(0, c_max_inkrement) : std::nullopt;
        if (schritt)
            werte = {.art = static_cast<t_nummernart>(art->wert().value()),
                     .anhang = static_cast<t_anhang>(anhang->wert().value()),
                     .startwert = *start,
                     .inkrement = *schritt,
                     .punkt = punkt->an(),
                     .einfuegen = aktion->wert() == 0};
        return schritt.has_value();
    });
    return dialog.ausfuehren();
}
