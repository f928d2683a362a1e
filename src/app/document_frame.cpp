/*
 * Ties one document slot to its window and turns input from text area, ruler and scroll bars into
 * editor commands. Such input passes through bearbeite(), which first makes the slot's document
 * current, because the commands work on globals such as g and g_ex. Results come back through the
 * Dokumentfenster methods, which set caret, bars, ruler and title. A change of size or settings
 * only marks the window stale and reports it; passe_an() does the measuring and drawing. Once the
 * document is closed slot_ is 0, and the frame lives on only until its deferred deletion.
 */
#include "app/document_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>

#include "app/document_ruler.h"
#include "app/document_window.h"
#include "app/operation.h"
#include "base/messages/commands.h"
#include "document/config.h"
#include "document/effective_layout.h"
#include "document/open_documents.h"
#include "document/page_geometry.h"
#include "edit/close_document.h"
#include "edit/dispatcher.h"
#include "edit/history.h"
#include "layout/caret.h"
#include "layout/graphic_frame.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "layout/viewport.h"
#include "platform/icons.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_caretbreite = 2;
constexpr int c_titelknoepfe_pixel = 90;
constexpr i32 c_seitwaertsschritt_zoll = 1350;

// The range is in percent. Without tracking, a dragged thumb reports SliderMove when it is let go,
// so one drag gives one command.
QScrollBar* neuer_rollbalken(Qt::Orientation richtung) {
    auto* balken = new QScrollBar(richtung);
    balken->setRange(0, 100);
    balken->setTracking(false);
    balken->setContextMenuPolicy(Qt::NoContextMenu);
    return balken;
}

// Positions on the ruler count from the left text margin, while x_base_zoll counts from the
// paper's edge. With a base of 0 and a margin of 1000 the origin is -1000, so the margin itself is
// in view.
t_linealdaten linealdaten() {
    return {.layout = g_eff,
            .ursprung = g.x_base_zoll - linker_rand_zoll(),
            .linker_rand = linker_rand_zoll(),
            .papierbreite = papierbreite_zoll(),
            .spaltenbreite = Ermittle_spaltenbreite_zoll(),
            .standardtab = g.text_layout.standardtab,
            .zoom = g.ansicht.zoom,
            .einheit = g_config.desktop.masseinheit};
}

void Cm_layout_von_ruler(const std::optional<t_absatz_layout>& layout) {
    if (!layout) {
        gib_fehler_aus(Meldung::zu_viele_tabulatoren);
        return;
    }
    // g_ex carries the argument of the command, so it is filled before ex() runs.
    g_eff = g_ex.absatzlayout = *layout;
    ex(Teste_ob_tabellen_breite_aenderung() ? t_kommando::absatzlayout_mit_tabelle_anwenden
                                            : t_kommando::absatzlayout_anwenden);
}

// Asks each slot afresh, since closing one child can empty others. schliesse() comes back here for
// the child, so grandchildren close before children. The first refusal stops the walk; what closed
// before it stays closed.
bool schliesse_abhaengige_dokumente(int vater, bool fragen) {
    for (int slot = 1; slot <= c_max_dokumente; ++slot) {
        if (!slot_belegt(slot) || dokument_im_slot(slot).vater_slot != vater)
            continue;
        auto* rahmen = dynamic_cast<TDokumentrahmen*>(dokument_im_slot(slot).fenster);
        if (rahmen && !rahmen->schliesse(fragen))
            return false;
    }
    return true;
}

}  // namespace

// slot_ is taken from g_cur_file, so the document must already be current when its frame is made.
// The ruler's initializer uses text_, which therefore has to be declared before lineal_ in the
// class.
TDokumentrahmen::TDokumentrahmen(std::function<void()> veraltet)
    : slot_(g_cur_file),
      veraltet_melden_(std::move(veraltet)),
      text_(new TMorvek([this](const auto& vorgang) { bearbeite(vorgang); },
                        [this] {
                            veraltet_ = true;
                            veraltet_melden_();
                        })),
      lineal_(new TDokumentLineal(
          text_->leinwand(), [this](const auto& layout) { bearbeite([&] { Cm_layout_von_ruler(layout); }); },
          [this] {
              // A press, unlike a drop, leaves another document current.
              const DokumentWechsel hier(slot_);
              return einzuege_im_block(t_layout_anwendung::komponenten);
          })),
      senkrecht_(neuer_rollbalken(Qt::Vertical)),
      waagerecht_(neuer_rollbalken(Qt::Horizontal)) {
    auto* inhalt = new QWidget;
    auto* raster = new QGridLayout(inhalt);
    raster->setContentsMargins({});
    raster->setSpacing(0);
    raster->addWidget(lineal_, 0, 0);
    raster->addWidget(text_, 1, 0);
    raster->addWidget(senkrecht_, 0, 1, 2, 1);
    raster->addWidget(waagerecht_, 2, 0);
    raster->setRowStretch(1, 1);
    raster->setColumnStretch(0, 1);
    inhalt->setFocusProxy(text_);
    setWidget(inhalt);

    setWindowIcon(symbol("document"));
    for (QAction* aktion : systemMenu()->actions())
        aktion->setShortcuts(QList<QKeySequence>());  // Ctrl+W repeats
    verbinde_rollbalken();
    uebernimm_einstellungen();
    zeige_titel();
    connect(this, &QMdiSubWindow::windowStateChanged, this, &TDokumentrahmen::zeige_titel);
}

void TDokumentrahmen::verbinde_rollbalken() {
    const auto verbinde = [this](QScrollBar* balken, void (TDokumentrahmen::*rolle)(int, int)) {
        connect(balken, &QScrollBar::actionTriggered, this, [=, this](int aktion) {
            // The thumb shows where the document is, not where the bar would have stepped to.
            const int prozent = balken->sliderPosition();
            // Qt sends actionTriggered after moving the slider but before taking the position over
            // as value. Putting the slider back here cancels the bar's own step; it moves once the
            // document reports its new place. The percentage has to be read before that.
            const QSignalBlocker still(balken);
            balken->setSliderPosition(balken->value());
            bearbeite([=, this] { (this->*rolle)(aktion, prozent); });
        });
    };
    verbinde(senkrecht_, &TDokumentrahmen::rolle_senkrecht);
    verbinde(waagerecht_, &TDokumentrahmen::rolle_waagerecht);
}

void TDokumentrahmen::rolle_senkrecht(int aktion, int prozent) {
    static const std::map<int, t_kommando> kommandos = {
        {QScrollBar::SliderSingleStepSub, t_kommando::hoch},
        {QScrollBar::SliderSingleStepAdd, t_kommando::runter},
        {QScrollBar::SliderPageStepSub, t_kommando::seite_hoch},
        {QScrollBar::SliderPageStepAdd, t_kommando::seite_runter},
        {QScrollBar::SliderMove, t_kommando::gehe_zu_prozent},
    };
    // Actions without an entry, such as SliderToMaximum, do nothing.
    if (!kommandos.contains(aktion))
        return;
    g_x_base_changed_by_ex = true;
    g_ex.prozent = prozent;
    ex(kommandos.at(aktion));
}

void TDokumentrahmen::rolle_waagerecht(int aktion, int prozent) {
    static const std::map<int, i32> schritte = {
        {QScrollBar::SliderSingleStepSub, -c_seitwaertsschritt_zoll},
        {QScrollBar::SliderSingleStepAdd, c_seitwaertsschritt_zoll},
        {QScrollBar::SliderPageStepSub, -c_ein_zoll},
        {QScrollBar::SliderPageStepAdd, c_ein_zoll},
    };
    // Steps are relative to the present base, the thumb is absolute: 25 percent of a paper 12000
    // wide scrolls to 3000. x_base_geaendert() does the reverse sum.
    if (schritte.contains(aktion))
        rolle_seitwaerts_nach(g.x_base_zoll + schritte.at(aktion));
    else if (aktion == QScrollBar::SliderMove)
        rolle_seitwaerts_nach(prozent * papierbreite_zoll() / 100);
}

// Events can still reach a closed frame before it is deleted; they end at the test for slot 0. If
// the document is already current, window and focus are left as they are.
void TDokumentrahmen::bearbeite(const std::function<void()>& vorgang) {
    if (slot_ == 0)
        return;
    fuehre_vorgang_aus([&] {
        if (g_cur_file != slot_) {
            aktiviere();
            mache_aktuell();
        }
        vorgang();
    });
}

void TDokumentrahmen::mache_aktuell() {
    // More than a shortcut: a real switch also calls vergiss_verlauf(), which must not happen to a
    // document that simply stays current.
    if (g_cur_file == slot_)
        return;
    setze_g(slot_);
    vergiss_verlauf();
    format_and_show_para(t_show::nur_formatieren);
    Aktionen_nach_kommando();
}

bool TDokumentrahmen::schliesse(bool fragen) {
    if (!schliesse_abhaengige_dokumente(slot_, fragen))
        return false;
    // Closing a sub-document makes that one current on the way, and the commands below close
    // whatever is current, so this document is fetched back first.
    aktiviere();
    mache_aktuell();
    if (fragen)
        ex(t_kommando::schliessen);
    else
        ex_datei_schliessen(t_show::nur_formatieren);
    Aktionen_nach_kommando();
    // dokument_geschlossen() sets slot_ to 0 when the document really goes; a refusal leaves it.
    // Reading it here works because the frame is deleted with deleteLater() and not at once.
    return slot_ == 0;
}

void TDokumentrahmen::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();  // the window goes with its document
    bearbeite([this] { schliesse(); });
}

// Reads the view through the slot and not through g, so the document need not be current. Full
// screen hides all three parts whatever the view says.
void TDokumentrahmen::uebernimm_einstellungen() {
    const t_ansicht& ansicht = dokument_im_slot(slot_).ansicht;
    const bool mit_rand = !g_config.ganzer_bildschirm;
    lineal_->setVisible(mit_rand && ansicht.lineal);
    senkrecht_->setVisible(mit_rand && ansicht.vertikaler_rollbalken);
    waagerecht_->setVisible(mit_rand && ansicht.horizontaler_rollbalken);
    veraltet_ = true;
    veraltet_melden_();
}

// A minimized frame keeps its mark and counts as stale again once it is restored. Before
// zeige_erstmals() has set fenster_bereit, it does not count at all.
bool TDokumentrahmen::ist_veraltet() const {
    const t_dokument& dokument = dokument_im_slot(slot_);
    return dokument.fenster_bereit && !isMinimized() && (veraltet_ || dokument.neu_zeichnen_noetig);
}

void TDokumentrahmen::passe_an() {
    // Both marks are cleared before the work, so a request raised while it runs is not lost.
    veraltet_ = false;
    g.neu_zeichnen_noetig = false;
    passe_zoom_und_raender_an();
    format_and_show_all_visible();
    if (Graphik_aktiviert()) {
        belege_g_maus_in_graphik_xy(F_ermittle_absatzverschiebung_zoll());
        Buttons_umschalten(true);
    }
    get_current_state_and_define_cursor(t_show::bildschirm);
    zeige_zustand();
}

void TDokumentrahmen::zeige_zustand() {
    zeige_titel();
    x_base_geaendert();
}

void TDokumentrahmen::zeige_titel() {
    // The window state can still change after closing, as with showNormal() in
    // dokument_geschlossen(), when there is no document left to name.
    if (slot_ == 0)
        return;
    const t_dokument& dokument = dokument_im_slot(slot_);
    const bool kurz = isMinimized() || ist_unterdokument(dokument.dokumentenart);
    const QString titel = zu_qt(kurz ? dokument.dateiname.dateiname() : dokument.dateiname);
    // Qt would cut a long path at its end, where the name is.
    const QFontMetrics schrift(QApplication::font("QMdiSubWindowTitleBar"));
    // Only a normal window with a full path is shortened. At a width of 690 the text gets (690 -
    // 90) * 5 / 6 = 500 pixels.
    const bool kuerzen = !kurz && !isMaximized();
    setWindowTitle(kuerzen ? schrift.elidedText(titel, Qt::ElideLeft, (width() - c_titelknoepfe_pixel) * 5 / 6)
                           : titel);
}

Leinwand& TDokumentrahmen::leinwand() {
    return text_->leinwand();
}

void TDokumentrahmen::zeige_erstmals() {
    // Delivers waiting layout requests at once, so that passe_an() measures the text area at its
    // laid-out size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    g.merk_x_uebernehmen = true;
    passe_an();
    g.fenster_bereit = true;
    Aktionen_nach_kommando();
}

// war_maximiert_ counts only for a frame coming out of its lock; one that was merely minimized
// returns at normal size.
void TDokumentrahmen::aktiviere() {
    const bool war_gesperrt = !isEnabled();
    setEnabled(true);
    if (war_gesperrt && war_maximiert_)
        showMaximized();
    else if (isMinimized())
        showNormal();
    mdiArea()->setActiveSubWindow(this);
    text_->setFocus();
}

void TDokumentrahmen::sperre_fuer_unterdokument() {
    QMdiSubWindow* unterdokument = mdiArea()->currentSubWindow();
    // Either window may hold the maximized state by now, so both are asked, and before
    // showMinimized() changes it. aktiviere() uses the answer when this frame is needed again.
    war_maximiert_ = isMaximized() || unterdokument->isMaximized();
    showMinimized();
    setEnabled(false);
    if (unterdokument == this)
        return;
    if (war_maximiert_)
        unterdokument->showMaximized();
    static_cast<TDokumentrahmen*>(unterdokument)->aktiviere();
}

void TDokumentrahmen::dokument_geschlossen() {
    // Set first, so that whatever the following window changes set off already finds a closed
    // frame. The area is fetched before removeSubWindow(), after which mdiArea() would be null.
    slot_ = 0;
    QMdiArea* flaeche = mdiArea();
    const bool maximiert = isMaximized();
    if (maximiert)
        showNormal();  // gives the menu bar its corners and the main window its title back
    hide();
    flaeche->removeSubWindow(this);
    deleteLater();

    // The most recently used enabled frame takes over, along with the maximized state; frames
    // locked for a sub-document are passed over.
    const QList<QMdiSubWindow*> uebrige = flaeche->subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto letztes = std::find_if(uebrige.rbegin(), uebrige.rend(), std::mem_fn(&QWidget::isEnabled));
    if (letztes != uebrige.rend()) {
        flaeche->setActiveSubWindow(*letztes);
        if (maximiert)
            (*letztes)->showMaximized();
    }
    veraltet_melden_();
}

void TDokumentrahmen::zeige_caret() {
    // From the paper's edge, as the text is drawn, or rounding would set it a pixel aside.
    const int x = g.gdi->geraet_x(g.caret_x_zoll + g.x_base_zoll) - g.gdi->geraet_x(g.x_base_zoll);
    text_->setze_caret(
        {x - 1, g.gdi->geraet_y(g.caret_oben_zoll), x - 1 + c_caretbreite, g.gdi->geraet_y(g.caret_unten_zoll)});
}

// setValue() sends no actionTriggered, so reporting the position back starts no new scroll
// command.
void TDokumentrahmen::setze_vertikalen_rollpunkt(int prozent) {
    senkrecht_->setValue(prozent);
}

void TDokumentrahmen::x_base_geaendert() {
    // Widened to 64 bits because a base above 21474836 times 100 no longer fits into 32.
    waagerecht_->setValue(static_cast<int>(i64{g.x_base_zoll} * 100 / papierbreite_zoll()));
    lineal_->show_ruler(linealdaten());
}
