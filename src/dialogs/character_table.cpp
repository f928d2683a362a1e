/*
 * Lets the user pick a character from a font and hands it over through callbacks, since the
 * opening call does not wait. A change of font or character ends in zeige_zeichen, which brings
 * grid, preview and key hint into line. Every regular end goes through done, which releases the
 * lock, closes the window and then calls the target. The window deletes itself, and the guarded
 * pointer to it becomes null on its own.
 */
#include "dialogs/character_table.h"

#include "base/strings.h"
#include "dialogs/controls/character_grid.h"
#include "dialogs/controls/font_sample.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "document/modal_work.h"
#include "platform/fonts.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPointer>

namespace {

constexpr int c_hilfe_zeichentabelle = 1015;

// Wide enough for nearly every character at the height of the table beside it.
constexpr QSize c_vorschau(230, 130);

// How the character is typed on a German keyboard.
std::string tastenhinweis(char zeichen) {
    // This string and the next belong together position by position, so a character added to one
    // needs its key at the same place in the other. `{` is at index 4, where the second string has
    // `7`, which gives "Strg+Alt+7".
    constexpr std::string_view mit_altgr = "@[\\]{|}~²³µ"_t;
    constexpr std::string_view ihre_tasten = "Q8ß97<0+23M"_t;
    constexpr std::string_view tote_tasten = "^`";
    constexpr std::string_view eigene_tasten = "§°ÄÖÜäöüß"_t;
    if (zeichen == ' ')
        return "Leertaste";
    if (const std::size_t index = mit_altgr.find(zeichen); index != mit_altgr.npos)
        return "Strg+Alt+"_t + ihre_tasten[index];
    // The AltGr characters have to be dealt with before this test, because `@` or `[` would pass
    // it as ordinary keys. Dead keys wait for a following letter, so `^` and the backtick fall
    // through to the Alt form.
    if ((zeichen <= '~' && tote_tasten.find(zeichen) == tote_tasten.npos) ||
        eigene_tasten.find(zeichen) != eigene_tasten.npos)
        return {zeichen};
    return "Alt+0" + str1(zeichen);
}

std::vector<i32> angebotene_schriften(t_zeichentabelle_anwendung anwendung) {
    std::vector<i32> schriften;
    if (anwendung == t_zeichentabelle_anwendung::formel)
        schriften = {c_times, c_symbol, c_mathe, c_mathe_1};
    else if (anwendung == t_zeichentabelle_anwendung::chemie)
        schriften = {c_times, c_mathe};
    else
        std::ranges::transform(g_unikate_fonts(), std::back_inserter(schriften), &t_unikater_font::nummer);
    // Applies to the fixed lists too, so formulas and chemistry may be offered fewer fonts than
    // are named above.
    std::erase_if(schriften, [](i32 nummer) { return !schrift_vorhanden(nummer); });
    return schriften;
}

class TZeichentabelleWindow : public Formular {
public:
    TZeichentabelleWindow(t_zeichentabelle_ziel ziel, i32 schrift, t_zeichentabelle_anwendung anwendung)
        : Formular("Zeichentabelle", c_hilfe_zeichentabelle), m_ziel(std::move(ziel)), m_schrift(schrift) {
        auto [links, rechts] = inhalt().spalten<2>();
        links.spalten<2>().front().zeile("&Schrift", m_schriften->mit_eingabe(32));
        links.darunter("&Tabelle", m_raster);
        m_info = links.text({});
        rechts.dazu(m_vorschau)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        for (const i32 nummer : angebotene_schriften(anwendung))
            m_schriften->AddString(ermittle_namen_aus_unikater_nummer(nummer));
        m_schriften->setze(ermittle_namen_aus_unikater_nummer(schrift));
        m_schriften->bei_wahl([this] { Klick_auf_font(); });
        connect(m_schriften->lineEdit(), &QLineEdit::editingFinished, this, [this] { Klick_auf_font(); });

        m_raster->klammeraffe_als_blank = anwendung == t_zeichentabelle_anwendung::formel;
        m_raster->bei_auswahl = [this] { zeige_zeichen(); };
        m_raster->bei_doppelklick = [this] { accept(); };
        m_raster->setFocus();
        // Comes last because it writes to the preview and the info label, and `m_info` has no
        // value until the label is created above.
        zeige_zeichen();
    }

    void fokussiere() {
        activateWindow();
        m_raster->setFocus();
    }

    // The target gets the character only when its window takes commands again.
    void done(int ergebnis) override {
        // The lock also marks whether the table is still running: once it is released, a second
        // call does nothing.
        if (!m_sperre)
            return;
        // Takes in a font name that was typed but not yet confirmed, so the target gets the font
        // shown in the field.
        Klick_auf_font();
        m_sperre.reset();
        Formular::done(ergebnis);
        // Deletion waits until control returns to the event loop, so `m_ziel` and `m_raster` can
        // still be used for the calls below.
        deleteLater();
        if (m_ziel.beendet && !m_ueber_den_rahmen)
            m_ziel.beendet();
        if (ergebnis == Accepted)
            m_ziel.gewaehlt(m_raster->zeichen(), m_schrift);
    }

protected:
    // Closed through the window's frame, the table tells its target nothing.
    void closeEvent(QCloseEvent* ereignis) override {
        // Must be set before the base class handles the event, because closing a dialog leads to
        // done, which reads the flag.
        m_ueber_den_rahmen = true;
        Formular::closeEvent(ereignis);
    }

    void keyPressEvent(QKeyEvent* ereignis) override {
        // Escape in the font field only leads back to the grid. From elsewhere it goes to the base
        // class as usual.
        if (ereignis->key() == Qt::Key_Escape && focusWidget() == m_schriften)
            m_raster->setFocus();
        else
            Formular::keyPressEvent(ereignis);
    }

private:
    // Choosing from the list, finishing the text entry and done can all report the same font, so
    // an unchanged name returns early.
    void Klick_auf_font() {
        if (m_schriften->wert() == ermittle_namen_aus_unikater_nummer(m_schrift))
            return;
        m_schrift = ermittle_unikate_nummer_aus_namen(own_complete_comboeintrag(*m_schriften));
        zeige_zeichen();
    }

    void zeige_zeichen() {
        // A font that is not installed is displayed in the substitute font, but `m_schrift` keeps
        // its number, and that number is what the target receives.
        const std::string familie =
            schrift_vorhanden(m_schrift) ? ermittle_namen_aus_unikater_nummer(m_schrift) : ersatz_schrift().name;
        const Schrift& schrift = Schrift::hole(familie, false, false);
        m_raster->setze_schrift(schrift);
        m_vorschau->zeige(std::string{m_raster->zeichen()}, {&schrift});
        m_info->setText(
            zu_qt("ANSI " + str1(m_raster->code()) + "       Taste(n): " + tastenhinweis(m_raster->code())));
    }

    t_zeichentabelle_ziel m_ziel;
    i32 m_schrift;
    // Taken when the window is constructed and held until done resets it.
    std::optional<RahmenSperre> m_sperre{std::in_place};
    bool m_ueber_den_rahmen = false;
    TKalumCombo* m_schriften = new TKalumCombo;
    Zeichenraster* m_raster = new Zeichenraster;
    Schriftprobe* m_vorschau = new Schriftprobe(c_vorschau, true);
    QLabel* m_info;
};

QPointer<TZeichentabelleWindow> l_tabelle;

}  // namespace

void Oeffne_zeichentabelle(t_zeichentabelle_ziel ziel, i32 schrift, t_zeichentabelle_anwendung anwendung) {
    if (!zeichentabelle_ist_offen()) {
        l_tabelle = new TZeichentabelleWindow(std::move(ziel), schrift, anwendung);
        l_tabelle->open();
    }
    fokussiere_zeichentabelle();
}

bool zeichentabelle_ist_offen() {
    // The pointer alone is not enough: a finished table is hidden but exists until its deferred
    // deletion. Testing visibility lets a new one open in the meantime.
    return l_tabelle && l_tabelle->isVisible();
}

void fokussiere_zeichentabelle() {
    if (zeichentabelle_ist_offen())
        l_tabelle->fokussiere();
}
