/*
 * Runs a modal dialog around a `Seitenblatt` that draws one page, and turns keys, mouse wheel,
 * scroll bars and a menu into calls on it. Control goes round in a circle: an input changes the
 * page, origin or zoom of the sheet, the sheet redraws itself, and its callback `zeige_zustand`
 * then sets scroll bars and page label from the sheet's new state. The sheet alone holds that
 * state, so the window keeps no copy of it. Printing runs from inside the preview and may change
 * the page table, so the sheet is halted meanwhile.
 */
#include "dialogs/page_preview.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "base/messages.h"
#include "dialogs/page_view.h"
#include "document/config.h"
#include "document/document.h"
#include "document/modal_work.h"
#include "document/position_text.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_hilfe_ganze_seite = 1035;
constexpr int c_hilfe_zoom = 1110;
constexpr int c_zoll_in_pixeln = 96;
// The page label's left edge; its bottom lies half as far above the sheet's bottom.
constexpr int c_abstand_der_seitennummer = 10;

class TSeitenansichtWindow : public QDialog {
public:
    TSeitenansichtWindow(int seite, std::function<bool(int)> drucken);

    int seite() const { return m_blatt->seite(); }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    void baue_auf();
    void zeige_zustand();
    bool bewege(t_log_taste taste);
    void blaettere_zu(int seite);
    void do_it_menu(QPoint bildschirmpunkt);
    void oeffne_menue_am_knopf() { do_it_menu(m_aktion->mapToGlobal(m_aktion->rect().bottomLeft())); }

    void Ev_rahmen();
    void Ev_zoom() { m_blatt->schalte_zoom(); }
    void Ev_drucken();
    // The help topic follows the zoom state at the moment of the call.
    void Ev_hilfe() const { zeige_hilfe(m_blatt->gezoomt() ? c_hilfe_zoom : c_hilfe_ganze_seite); }

    std::function<bool(int)> m_drucken;
    // Has no parent at first; the layout in `baue_auf` makes it a child of the dialog, which then
    // deletes it.
    Seitenblatt* m_blatt;
    QPushButton* m_aktion = new QPushButton("&Aktion");
    QLabel* m_seitentext = new QLabel;
    QScrollBar* m_senkrecht = new QScrollBar(Qt::Vertical);
    QScrollBar* m_waagrecht = new QScrollBar(Qt::Horizontal);
    // Wheel rotation that has not yet made up a full page step, with its sign.
    int m_raddrehung = 0;
};

TSeitenansichtWindow::TSeitenansichtWindow(int seite, std::function<bool(int)> drucken)
    : QDialog(aktives_fenster(), Qt::Window), m_drucken(std::move(drucken)), m_blatt(new Seitenblatt(seite)) {
    setWindowTitle("Seitenansicht");
    baue_auf();
    m_blatt->bei_aenderung([this] { zeige_zustand(); });
    m_blatt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_blatt, &QWidget::customContextMenuRequested,
            [this](QPoint punkt) { do_it_menu(m_blatt->mapToGlobal(punkt)); });
    connect(m_aktion, &QPushButton::clicked, [this] { oeffne_menue_am_knopf(); });
    connect(m_waagrecht, &QScrollBar::valueChanged, [this](int x) { m_blatt->rolle_zu({x, m_blatt->ursprung().y()}); });
    // This bar has two meanings: the vertical origin in pixels while zoomed, otherwise the page
    // number. `zeige_zustand` gives it the matching range after each drawing.
    connect(m_senkrecht, &QScrollBar::valueChanged, [this](int wert) {
        if (m_blatt->gezoomt())
            m_blatt->rolle_zu({m_blatt->ursprung().x(), wert});
        else
            m_blatt->zeige_seite(wert);
    });
    resize(screen()->availableSize() * 3 / 4);
    setWindowState(Qt::WindowMaximized);
}

void TSeitenansichtWindow::baue_auf() {
    // The button must not take the focus or react to Enter, so that the keys reach `keyPressEvent`
    // of the window.
    m_aktion->setFocusPolicy(Qt::NoFocus);
    m_aktion->setAutoDefault(false);
    auto* const leiste = new QHBoxLayout;
    leiste->setContentsMargins(6, 4, 10, 4);
    leiste->addWidget(m_aktion);
    leiste->addStretch();
    // The page label lies over the sheet, transparently, at its bottom left.
    m_seitentext->setParent(m_blatt);
    m_seitentext->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* const raster = new QGridLayout(this);
    raster->setContentsMargins({});
    raster->setSpacing(0);
    raster->addLayout(leiste, 0, 0, 1, 2);
    raster->addWidget(m_blatt, 1, 0);
    raster->addWidget(m_senkrecht, 1, 1);
    raster->addWidget(m_waagrecht, 2, 0);
    raster->setRowStretch(1, 1);
    raster->setColumnStretch(0, 1);
    m_waagrecht->hide();
    setFocusPolicy(Qt::StrongFocus);
}

void TSeitenansichtWindow::zeige_zustand() {
    const auto stelle_ein = [](QScrollBar* balken, int von, int bis, int wert, int schritt, int seitenschritt) {
        // Without the blocker, setting range and value would emit `valueChanged`, and its handler
        // would make the sheet draw again from within its own callback.
        const QSignalBlocker still(balken);
        balken->setRange(von, bis);
        balken->setSingleStep(schritt);
        balken->setPageStep(seitenschritt);
        balken->setValue(wert);
    };
    const QSize weg = m_blatt->rollweg();
    if (m_blatt->gezoomt()) {
        stelle_ein(m_senkrecht, 0, weg.height(), m_blatt->ursprung().y(), c_zoll_in_pixeln, m_blatt->height());
        stelle_ein(m_waagrecht, 0, weg.width(), m_blatt->ursprung().x(), c_zoll_in_pixeln, m_blatt->width());
    } else {
        // Page numbers count from 1, so the bar's value can go to `zeige_seite` unchanged; only
        // the access to `seitentabelle` subtracts 1.
        stelle_ein(m_senkrecht, 1, g.seitenanzahl, seite(), 1, 1);
    }
    m_waagrecht->setVisible(m_blatt->gezoomt());
    m_seitentext->setText(zu_qt(str1_seite_bereich(seite(), g.seitentabelle[seite() - 1].bereichsnummer)));
    // The label needs its new size first, because its position is computed from its height.
    m_seitentext->adjustSize();
    m_seitentext->move(c_abstand_der_seitennummer,
                       m_blatt->height() - c_abstand_der_seitennummer / 2 - m_seitentext->height());
    m_seitentext->setVisible(!m_blatt->gezoomt());
}

// Refuses with a beep a page outside the document and also the page already shown, such as
// Ctrl+Home on page 1.
void TSeitenansichtWindow::blaettere_zu(int neue_seite) {
    if (neue_seite < 1 || neue_seite > g.seitenanzahl || neue_seite == seite())
        beep();
    else
        m_blatt->zeige_seite(neue_seite);
}

bool TSeitenansichtWindow::bewege(t_log_taste taste) {
    struct t_bewegung {
        t_log_taste taste;
        QPoint weg;               // in the zoomed page
        std::optional<int> ziel;  // among the whole pages
    };
    // The whole scroll path is enough to reach either end from anywhere, because the sheet clamps
    // the origin. With a path of 700 and an origin of 300, Ctrl+Home gives -400, which becomes 0,
    // and Ctrl+End gives 1000, which becomes 700.
    const int ganz = m_blatt->rollweg().height();
    const t_bewegung bewegungen[] = {
        {t_log_taste::page_up, {0, -m_blatt->height()}, seite() - 1},
        {t_log_taste::page_down, {0, m_blatt->height()}, seite() + 1},
        {t_log_taste::ctrl_home, {0, -ganz}, 1},
        {t_log_taste::ctrl_end, {0, ganz}, g.seitenanzahl},
        {t_log_taste::up, {0, -c_zoll_in_pixeln}, {}},
        {t_log_taste::down, {0, c_zoll_in_pixeln}, {}},
        {t_log_taste::left, {-c_zoll_in_pixeln, 0}, {}},
        {t_log_taste::right, {c_zoll_in_pixeln, 0}, {}},
    };
    const t_bewegung* const bewegung = std::ranges::find(bewegungen, taste, &t_bewegung::taste);
    if (bewegung == std::end(bewegungen))
        return false;
    // An arrow key has no target among whole pages; it then does nothing but still counts as
    // handled.
    if (m_blatt->gezoomt())
        m_blatt->rolle_zu(m_blatt->ursprung() + bewegung->weg);
    else if (bewegung->ziel)
        blaettere_zu(*bewegung->ziel);
    return true;
}

void TSeitenansichtWindow::keyPressEvent(QKeyEvent* ereignis) {
    switch (const t_log_taste taste = logische_taste(*ereignis)) {
    case t_log_taste::f1:
        return Ev_hilfe();
    case t_log_taste::esc:
        // Esc goes back one level at a time: from the zoomed page to the whole page, and from
        // there out of the preview.
        return m_blatt->gezoomt() ? Ev_zoom() : reject();
    case t_log_taste::z:
    case t_log_taste::ctrl_z:
        return Ev_zoom();
    case t_log_taste::d:
    case t_log_taste::ctrl_d:
        return Ev_drucken();
    case t_log_taste::r:
    case t_log_taste::ctrl_r:
        return Ev_rahmen();
    case t_log_taste::a:
        return oeffne_menue_am_knopf();
    default:
        // A key that `bewege` does not know is marked as not accepted, so Qt can pass it on.
        ereignis->setAccepted(bewege(taste));
    }
}

void TSeitenansichtWindow::wheelEvent(QWheelEvent* ereignis) {
    if (m_blatt->gezoomt()) {
        // One usual wheel step of 120 moves the page by 60 pixels. Turning forward gives a
        // positive delta, so it is subtracted to move towards the top.
        m_blatt->rolle_zu(m_blatt->ursprung() - ereignis->angleDelta() / 2);
        return;
    }
    // Fine wheels and touchpads send parts of a step, which are summed up here. Two events of 80
    // make 160: one page is turned and 40 remain for the next event. Division and remainder both
    // round towards zero, so turning backwards works alike.
    m_raddrehung += ereignis->angleDelta().y();
    const int seiten = m_raddrehung / QWheelEvent::DefaultDeltasPerStep;
    m_raddrehung %= QWheelEvent::DefaultDeltasPerStep;
    // Goes through the scroll bar, which limits the value to the existing pages and emits
    // `valueChanged` only on a real change. Turning on past the last page therefore neither draws
    // nor beeps.
    m_senkrecht->setValue(seite() - seiten);
}

void TSeitenansichtWindow::do_it_menu(QPoint bildschirmpunkt) {
    const bool gezoomt = m_blatt->gezoomt();
    QMenu menue(this);
    // The key names after the tab are only text in the menu; `keyPressEvent` handles the keys
    // themselves.
    QAction* const rahmen = menue.addAction("&Rahmen\tR", [this] { Ev_rahmen(); });
    rahmen->setCheckable(true);
    rahmen->setChecked(g_config.seitenansicht_rahmen);
    menue.addAction(gezoomt ? "Gan&ze Seite\tZ , Esc" : "&Zoom 100%\tZ", [this] { Ev_zoom(); });
    menue.addAction("&Drucken\tD", [this] { Ev_drucken(); });
    menue.addSeparator();
    menue.addAction("&Hilfe\tF1", [this] { Ev_hilfe(); });
    menue.addSeparator();
    menue.addAction(gezoomt ? "&Schließen\tAlt+F4" : "&Schließen\tAlt+F4, Esc", [this] { reject(); });
    menue.exec(bildschirmpunkt);
}

void TSeitenansichtWindow::Ev_rahmen() {
    g_config.seitenansicht_rahmen = !g_config.seitenansicht_rahmen;
    // The overlay reads the setting when it is drawn, so the page itself need not be output again.
    m_blatt->leinwand().overlays_geaendert();
}

void TSeitenansichtWindow::Ev_drucken() {
    // Has to come before printing, since a redraw during it could read a page table that is just
    // changing. On success `zeige_seite` ends the halt, and the minimum covers a document that now
    // has fewer pages. On failure the sheet stays halted until the window closes, so it does not
    // touch the invalid pages.
    m_blatt->halte_an();
    if (m_drucken(seite()))
        m_blatt->zeige_seite(std::min(seite(), g.seitenanzahl));
    else
        reject();
}

}  // namespace

int zeige_seitenansicht(int seite, const std::function<bool(int)>& drucken) {
    const RahmenSperre sperre;
    // Any page number may be passed in, but there must be at least one page: `std::clamp` requires
    // that the upper bound is not below the lower one.
    TSeitenansichtWindow fenster(std::clamp(seite, 1, g.seitenanzahl), drucken);
    fenster.exec();
    return fenster.seite();
}
