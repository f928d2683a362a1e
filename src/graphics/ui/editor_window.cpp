/*
 * Runs an editor as a modal main window with canvas, rulers, scroll bars, menus and status line,
 * and hands canvas events to the `Ev...` handlers of the derived class. Commands, clicks and
 * understood keys end in `aktualisiere`, which brings the actions up to date and paints the
 * picture if it is stale. `neu_zeichnen` merely marks it stale and `zeichne_jetzt` clears the
 * mark. Once `geschlossen_` is set, commands, painting and event handling stop reaching the
 * derived editor. Menus have to be built before tool bars, and both before `ausfuehren`.
 */
#include "graphics/ui/editor_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <utility>

#include "base/fatal.h"
#include "base/guards.h"
#include "dialogs/ruler.h"
#include "dialogs/zoom_dialogs.h"
#include "platform/canvas_widget.h"
#include "platform/dialog.h"

namespace {

constexpr int c_rollseite = 10;
constexpr int c_overlayebene = 0;

class Editorflaeche final : public LeinwandWidget {
public:
    explicit Editorflaeche(std::function<void()> angepasst) : angepasst_(std::move(angepasst)) {
        // Tracking delivers moves without a pressed button, the input method attribute delivers
        // composed characters, and `PreventContextMenu` leaves right clicks to the mouse handlers.
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_InputMethodEnabled);
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

private:
    void leinwand_angepasst() override { angepasst_(); }

    std::function<void()> angepasst_;
};

// "Kopieren (Strg+C)" for "&Kopieren\tStrg+C".
QString kurzhilfe(QString menuetext) {
    const QStringList teile = menuetext.remove('&').remove("...").split('\t');
    return teile.size() > 1 ? QString("%1 (%2)").arg(teile[0].trimmed(), teile[1]) : teile[0].trimmed();
}

}  // namespace

EditorFenster::EditorFenster(const QString& titel, const QIcon& symbol, int zoom)
    : QMainWindow(aktives_fenster()),
      gdi_(zoom),
      flaeche_(new Editorflaeche([this] {
          // A new size needs a new picture at once, so the mark is set by hand instead of through
          // `neu_zeichnen`, which would wait for the timer.
          bild_veraltet_ = true;
          zeichne_jetzt();
      })),
      lineal_oben_(new TRuler(Qt::Horizontal, gdi_)),
      lineal_links_(new TRuler(Qt::Vertical, gdi_)),
      rollbalken_unten_(new QScrollBar(Qt::Horizontal)),
      rollbalken_rechts_(new QScrollBar(Qt::Vertical)) {
    setWindowTitle(titel);
    setWindowIcon(symbol);
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(screen()->availableSize() * 3 / 4);

    setCentralWidget(new QWidget);
    auto* raster = new QGridLayout(centralWidget());
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setSpacing(0);
    raster->addWidget(lineal_oben_, 0, 1);
    raster->addWidget(lineal_links_, 1, 0);
    raster->addWidget(flaeche_, 1, 1);
    raster->addWidget(rollbalken_rechts_, 1, 2);
    raster->addWidget(rollbalken_unten_, 2, 1);
    raster->setRowStretch(1, 1);
    raster->setColumnStretch(1, 1);

    for (QScrollBar* balken : {rollbalken_unten_, rollbalken_rechts_}) {
        balken->setRange(0, rollbereich);
        balken->setPageStep(c_rollseite);
        connect(balken, &QScrollBar::valueChanged, this,
                [this, balken](int position) { gerollt(balken->orientation(), position); });
    }

    flaeche_->installEventFilter(this);
    flaeche_->setFocus();
    // The canvas can still be painted while the window is being taken down, when
    // `zeichne_overlays` has no derived class left to go to.
    leinwand().setze_overlay(c_overlayebene, [this](TDC& dc) {
        if (!geschlossen_)
            zeichne_overlays(dc);
    });
}

// The children go later, when the derived editor is gone already: they must not reach it any more.
EditorFenster::~EditorFenster() {
    geschlossen_ = true;
    // `QMainWindow` would delete the children only after `gdi_` and the other members are gone,
    // yet the rulers were built with `gdi_`.
    delete takeCentralWidget();
}

Leinwand& EditorFenster::leinwand() const {
    return flaeche_->leinwand();
}

void EditorFenster::ausfuehren() {
    QEventLoop schleife;
    // `closeEvent` ends the loop through this pointer to a local, so it must not stay set after
    // the return.
    const Voruebergehend laeuft(schleife_, &schleife);
    setWindowModality(Qt::ApplicationModal);
    aktualisiere();
    showMaximized();
    activateWindow();
    schleife.exec();
    // The loop also ends when the desktop session does; the work must still be written back.
    if (!geschlossen_)
        close();
}

// Only now has the desktop placed the window, so that a dialog can be centred over it.
void EditorFenster::nach_erstem_zeichnen() {
    // Runs once the current paint event is over. With `this` as context it is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (!geschlossen_)
            geoeffnet();
        aktualisiere();
    });
}

void EditorFenster::closeEvent(QCloseEvent* ereignis) {
    // Once `CanClose` has agreed it is not asked again; a refusal leaves the event unaccepted and
    // the window open.
    geschlossen_ = geschlossen_ || CanClose();
    ereignis->setAccepted(geschlossen_);
    if (geschlossen_ && schleife_)
        schleife_->quit();
}

void EditorFenster::baue_menues(const std::vector<t_editormenue>& menues) {
    for (const auto& [titel, befehle] : menues) {
        QMenu* menue = menuBar()->addMenu(titel);
        // Conditions can change without a refresh, for instance on mouse moves, so the rows are
        // brought up to date before they show.
        connect(menue, &QMenu::aboutToShow, this, [this] { aktualisiere(); });
        for (const t_editorbefehl& zeile : befehle) {
            if (zeile.nummer == trenner) {
                menue->addSeparator();
                continue;
            }
            QAction* aktion = menue->addAction(zeile.symbol, zeile.text);
            aktion->setShortcuts(zeile.tasten.isEmpty() ? QList<QKeySequence>()
                                                        : QKeySequence::listFromString(zeile.tasten));
            aktion->setCheckable(zeile.abgehakt != nullptr);
            aktion->setToolTip(kurzhilfe(zeile.text));
            // The number is captured, not the row, because `menues` belongs to the caller;
            // `fuehre_aus` finds the copy in `befehle_`. Numbers must be unique, as `emplace`
            // keeps the first of two.
            connect(aktion, &QAction::triggered, this, [this, nummer = zeile.nummer] { fuehre_aus(nummer); });
            befehle_.emplace(zeile.nummer, Befehl{zeile, aktion});
        }
    }
}

QToolBar* EditorFenster::baue_leiste(const std::vector<int>& befehle, QSize symbolgroesse) {
    if (findChild<QToolBar*>())
        addToolBarBreak();
    QToolBar* leiste = addToolBar(QString());
    leiste->setMovable(false);
    leiste->setIconSize(symbolgroesse);
    // The buttons share the menus' actions, and with them the enabled and checked state, so
    // `baue_menues` must have run: `aktion` throws for an unknown number.
    for (const int befehl : befehle) {
        if (befehl == trenner)
            leiste->addSeparator();
        else
            leiste->addAction(aktion(befehl));
    }
    return leiste;
}

void EditorFenster::baue_statuszeile(const QStringList& muster) {
    for (const QString& text : muster) {
        auto* feld = new QLabel;
        feld->setTextFormat(Qt::PlainText);
        feld->setIndent(4);
        feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(text + "0000"));
        statusBar()->addWidget(feld);
        statusfelder_.push_back(feld);
    }
}

t_editorbefehl EditorFenster::schalter(int nummer, const QString& text, const QString& tasten, bool& einstellung,
                                       std::function<void()> danach) {
    // Both lambdas hold a reference to the setting, which must live as long as the command does.
    const auto umschalten = [&einstellung, danach = std::move(danach)] {
        einstellung = !einstellung;
        if (danach)
            danach();
    };
    return {nummer, text, tasten, umschalten, {}, [&einstellung] { return einstellung; }};
}

QAction* EditorFenster::aktion(int befehl) const {
    return befehle_.at(befehl).aktion;
}

void EditorFenster::fuehre_aus(int befehl) {
    const t_editorbefehl& zeile = befehle_.at(befehl).zeile;
    // The condition is checked again, as a shortcut can fire while the enabled state is out of
    // date.
    if (!geschlossen_ && (!zeile.erlaubt || zeile.erlaubt()))
        zeile.aktion();
    // Needed even if nothing was done: Qt has already toggled a checkable action, and the refresh
    // puts back the real state.
    aktualisiere();
}

void EditorFenster::aktualisiere() {
    if (geschlossen_)
        return;
    for (const auto& [nummer, befehl] : befehle_) {
        befehl.aktion->setEnabled(!befehl.zeile.erlaubt || befehl.zeile.erlaubt());
        if (befehl.zeile.abgehakt)
            befehl.aktion->setChecked(befehl.zeile.abgehakt());
    }
    zeichne_jetzt();
    leinwand().overlays_geaendert();
}

void EditorFenster::neu_zeichnen() {
    // Many calls before the next turn of the event loop share one timer. If `aktualisiere` paints
    // earlier, the timer finds the mark cleared and does nothing.
    if (!std::exchange(bild_veraltet_, true))
        QTimer::singleShot(0, this, [this] { zeichne_jetzt(); });
}

void EditorFenster::zeichne_jetzt() {
    // The mark is cleared before painting, so a `neu_zeichnen` from within `Paint` leads to
    // another pass. An empty surface can do without the mark, since its next change of size sets
    // it.
    if (!std::exchange(bild_veraltet_, false) || geschlossen_ || !g_allow_paint || leinwand().flaeche().leer())
        return;
    const GdiWechsel eigenes(gdi_);
    leinwand().loesche();
    gdi_.mache_dc_fuer_zq_gdi_bekannt(leinwand().dc());
    Paint(leinwand().dc());
}

bool EditorFenster::frage_zoom(u16& zoom) {
    i16 prozent = static_cast<i16>(zoom);
    if (!oeffne_zoomfenster(prozent))
        return false;
    zoom = static_cast<u16>(prozent);
    gdi_.set_screen_zoom(zoom);
    lineal_oben_->update();
    lineal_links_->update();
    neu_zeichnen();
    return true;
}

void EditorFenster::zeige_dekoration(bool lineale, bool rollbalken, bool statuszeile) {
    lineal_oben_->setVisible(lineale);
    lineal_links_->setVisible(lineale);
    rollbalken_unten_->setVisible(rollbalken);
    rollbalken_rechts_->setVisible(rollbalken);
    statusBar()->setVisible(statuszeile);
}

void EditorFenster::setze_lineal(Qt::Orientation richtung, i32 ursprung_zoll) {
    (richtung == Qt::Horizontal ? lineal_oben_ : lineal_links_)->zeichne_lineal(ursprung_zoll);
}

QScrollBar& EditorFenster::rollbalken(Qt::Orientation richtung) const {
    return richtung == Qt::Horizontal ? *rollbalken_unten_ : *rollbalken_rechts_;
}

void EditorFenster::setze_rollposition(Qt::Orientation richtung, int position) {
    // Without the blocker `valueChanged` would call `gerollt` from here; callers set the offset
    // themselves.
    const QSignalBlocker still(rollbalken(richtung));
    rollbalken(richtung).setValue(position);
}

void EditorFenster::setze_status(int feld, const QString& text) {
    statusfelder_.at(feld)->setText(text);
}

void EditorFenster::zeige_zoom_und_groesse(int zoom, int groesse) {
    setze_status(0, QString("Zoom: %1%").arg(zoom));
    setze_status(1, QString("Formelgröße: %1 Pt").arg(groesse));
}

bool EditorFenster::eventFilter(QObject* ziel, QEvent* ereignis) {
    // True takes an event away from the canvas, while false lets the canvas do its own part, as
    // for painting and focus.
    if (geschlossen_ || ziel != flaeche_)
        return false;
    switch (ereignis->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        verteile_maus(*static_cast<QMouseEvent*>(ereignis));
        return true;
    case QEvent::Wheel:
        rolle_mit_rad(*static_cast<QWheelEvent*>(ereignis));
        return true;
    case QEvent::KeyPress:
        return verteile_taste(*static_cast<QKeyEvent*>(ereignis));
    case QEvent::InputMethod:
        // Characters composed with dead keys arrive this way.
        return verteile_taste(
            QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, static_cast<QInputMethodEvent*>(ereignis)->commitString()));
    case QEvent::Paint:
        // `schleife_` is tested first, so that a paint before `ausfuehren` does not use up the one
        // call.
        if (schleife_ && !std::exchange(war_zu_sehen_, true))
            nach_erstem_zeichnen();
        return false;
    case QEvent::FocusIn:
        EvSetFocus();
        aktualisiere();
        return false;
    case QEvent::FocusOut:
        EvKillFocus();
        leinwand().overlays_geaendert();
        return false;
    default:
        return false;
    }
}

void EditorFenster::verteile_maus(const QMouseEvent& ereignis) {
    // On release, Qt's `buttons()` no longer holds the released button, so `maus` shows it as up.
    const t_maus maus{von_qt(ereignis.position().toPoint()), ereignis.buttons().testFlag(Qt::LeftButton),
                      ereignis.buttons().testFlag(Qt::RightButton), ereignis.modifiers().testFlag(Qt::ShiftModifier)};
    // Moves skip the refresh of all commands; a handler that changes the picture has to call
    // `neu_zeichnen`.
    if (ereignis.type() == QEvent::MouseMove) {
        EvMouseMove(maus);
        return;
    }
    const bool losgelassen = ereignis.type() == QEvent::MouseButtonRelease;
    if (ereignis.button() == Qt::RightButton)
        losgelassen ? EvRButtonUp(maus) : EvRButtonDown(maus);
    else if (ereignis.button() == Qt::LeftButton && ereignis.type() == QEvent::MouseButtonDblClick)
        EvLButtonDblClk(maus);
    else if (ereignis.button() == Qt::LeftButton)
        losgelassen ? EvLButtonUp(maus) : EvLButtonDown(maus);
    aktualisiere();
}

void EditorFenster::rolle_mit_rad(const QWheelEvent& ereignis) {
    constexpr int winkel_je_zeile = 40;
    const QPoint drehung = ereignis.angleDelta();
    const bool quer = std::abs(drehung.x()) > std::abs(drehung.y()) || ereignis.modifiers().testFlag(Qt::ShiftModifier);
    // Small turns add up: two deltas of 25 give 0 lines with 25 left, then 50 / 40 = 1 line with
    // 10 left. The remainder keeps its sign, so both directions work alike.
    radrest_ += drehung.x() + drehung.y();
    QScrollBar& balken = rollbalken(quer ? Qt::Horizontal : Qt::Vertical);
    balken.setValue(balken.value() - radrest_ / winkel_je_zeile);
    radrest_ %= winkel_je_zeile;
}

bool EditorFenster::verteile_taste(const QKeyEvent& ereignis) {
    // Typed text wins over the logical key. A key that is neither goes back to Qt and causes no
    // refresh.
    if (const std::string text = getippter_text(ereignis); !text.empty())
        EvChar(text);
    else if (const t_log_taste taste = logische_taste(ereignis); taste != t_log_taste::keine)
        EvKeyDown(taste);
    else
        return false;
    aktualisiere();
    return true;
}
