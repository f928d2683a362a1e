// The game's window: buttons and keys, and the turns of a game.
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "base/messages/game.h"
#include "document/modal_work.h"
#include "game/game.h"
#include "game/opponent.h"
#include "game/ui/board_view.h"
#include "platform/dialog.h"
#include "platform/help.h"

namespace {

constexpr int c_hilfe_spiel = 1086;
constexpr int c_eroeffnungsspalte = 4;

// Each move runs through ziehe, the fall of the disc and nach_zug, which ends the game or has the
// computer answer. No member records whose turn it is: the computer's disc starts to fall within
// the call that ends the player's fall, so the player cannot move in between.
class TVierGewinnt final : public TDialog_zentriert {
public:
    TVierGewinnt() : TDialog_zentriert("3 + 1 vivezor", c_hilfe_spiel) {
        m_seite->addWidget(m_fortschritt);
        knopf("&Hilfe", Qt::Key_H, [] { zeige_hilfe(c_hilfe_spiel); });
        knopf("Abbruch", Qt::Key_Escape, [this] { reject(); });
        knopf("&Neues Spiel", Qt::Key_N, [this] { ant_new(); });
        m_seite->addSpacing(12);
        // setChecked emits no clicked signal, so the strength is not set here; the checked button
        // must match the default of m_budget.
        stufe("&Anfänger", Qt::Key_F, t_spielstaerke::anfaenger)->setChecked(true);
        stufe("&Schüler", Qt::Key_S, t_spielstaerke::schueler);
        stufe("&Meister", Qt::Key_M, t_spielstaerke::meister);
        m_seite->addStretch();

        // Until now the widgets have no parent; this layout makes the window their owner,
        // including those in m_seite.
        auto* const anordnung = new QHBoxLayout(this);
        anordnung->setSizeConstraint(QLayout::SetFixedSize);
        anordnung->setContentsMargins(16, 8, 20, 20);
        anordnung->setSpacing(20);
        anordnung->addLayout(m_seite);
        anordnung->addWidget(m_ansicht);
        m_seite->setSpacing(6);
        m_fortschritt->setMinimumHeight(22);
        setFocusPolicy(Qt::StrongFocus);
    }

private:
    // The buttons never take the focus, so that the window gets every key.
    void fuege_hinzu(QAbstractButton* knopf, Qt::Key taste, std::function<void()> aktion) {
        knopf->setFocusPolicy(Qt::NoFocus);
        connect(knopf, &QAbstractButton::clicked, this, std::move(aktion));
        m_seite->addWidget(knopf);
        m_tasten[taste] = knopf;
    }

    void knopf(const QString& text, Qt::Key taste, std::function<void()> aktion) {
        fuege_hinzu(new QPushButton(text), taste, std::move(aktion));
    }

    QRadioButton* stufe(const QString& text, Qt::Key taste, t_spielstaerke staerke) {
        auto* const knopf = new QRadioButton(text);
        fuege_hinzu(knopf, taste, [this, staerke] { m_gegner.setze_staerke(staerke); });
        return knopf;
    }

    void paintEvent(QPaintEvent*) override {
        // The first paint event starts a game. The question of who begins has to wait until
        // painting is over, hence the timer.
        if (!std::exchange(m_war_zu_sehen, true))
            QTimer::singleShot(0, this, [this] { ant_new(); });
    }

    void keyPressEvent(QKeyEvent* ereignis) override {
        // The key 4 gives 4; keys other than 1 to 7 give numbers that zug_moeglich refuses.
        const int spalte = ereignis->key() - Qt::Key_0;
        if (m_ansicht->stein_faellt())
            return;
        // Button keys come before columns. Whatever is left and has a text beeps, as does the
        // digit of a full column; with Alt held only the digits 1 to 7 do.
        if (const auto knopf = m_tasten.find(ereignis->key()); knopf != m_tasten.end())
            qobject_cast<QPushButton*>(knopf->second) ? knopf->second->animateClick() : knopf->second->click();
        else if (spielbar(spalte))
            spielerzug(spalte);
        else if (ereignis->key() == Qt::Key_F1)
            TDialog_zentriert::keyPressEvent(ereignis);
        else if (!ereignis->text().isEmpty() && (!(ereignis->modifiers() & Qt::AltModifier) || ist_spalte(spalte)))
            beep();
    }

    static bool ist_spalte(int spalte) { return spalte >= 1 && spalte <= Spielbrett::spalten; }
    bool spielbar(int spalte) const { return m_laeuft && m_brett.zug_moeglich(spalte); }

    void ant_new() {
        // Needed for mouse clicks on the button, which do not pass through keyPressEvent.
        if (m_ansicht->stein_faellt())
            return;
        // Assigned in place, since m_ansicht holds a reference to this object.
        m_brett = {};
        m_ansicht->update();
        const bool spieler_beginnt = frage_ja_nein(Meldung::spiel_wer_beginnt);
        m_laeuft = true;
        if (!spieler_beginnt)
            ziehe(t_stein::rechner, c_eroeffnungsspalte);
    }

    void spielerzug(int spalte) { ziehe(t_stein::spieler, spalte); }

    void ziehe(t_stein farbe, int spalte) {
        // The board comes first, as the view takes the landing cell from its height. The result is
        // not looked at: the callers pass only playable columns.
        m_brett.mache_zug(farbe, spalte);
        m_ansicht->einwerfen(spalte, [this, farbe] { nach_zug(farbe); });
    }

    void nach_zug(t_stein farbe) {
        // The window can be closed while the disc falls; then neither a message nor a search
        // follows.
        if (!isVisible())
            return;
        // Tested before the full board, because the last disc may still win.
        if (m_brett.vierer(farbe) > 0)
            beende_spiel(farbe == t_stein::spieler ? Meldung::spiel_gewonnen : Meldung::spiel_verloren);
        else if (m_brett.Verbleibende_zuege() == 0)
            beende_spiel(Meldung::spiel_unentschieden);
        else if (farbe == t_stein::spieler)
            rechnerzug();
    }

    void rechnerzug() {
        const Sanduhr sanduhr;
        const int spalte = m_gegner.berechne_rechnerzug(m_brett, [this](int rest) {
            m_fortschritt->setNum(rest);
            // The search does not return to the event loop, so the number has to be painted at
            // once.
            m_fortschritt->repaint();
        });
        m_fortschritt->clear();
        ziehe(t_stein::rechner, spalte);
    }

    void beende_spiel(t_meldung ausgang) {
        // Set before the message, so that no column is playable while it is shown.
        m_laeuft = false;
        gib_fehler_aus(ausgang);
    }

    const RahmenSperre m_sperre;
    Spielbrett m_brett;
    Rechnergegner m_gegner;
    bool m_war_zu_sehen = false;
    bool m_laeuft = false;
    std::map<int, QAbstractButton*> m_tasten;
    QVBoxLayout* const m_seite = new QVBoxLayout;
    QLabel* const m_fortschritt = new QLabel;
    Brettansicht* const m_ansicht = new Brettansicht(
        m_brett, {[this](int spalte) { return spielbar(spalte); }, [this](int spalte) { spielerzug(spalte); }});
};

}  // namespace

void Ex_vier_gewinnt() {
    auto* const fenster = new TVierGewinnt;
    // Nothing else owns the window; it deletes itself on closing.
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setModal(true);
    fenster->show();
}
