/*
 * Builds dialogs from grids of two columns, filled row by row, with a row of standard buttons
 * below. Groups and columns give back a new Feldraster over their own widget, so nested parts are
 * filled by the same calls. A Formular completes itself when it is first shown, because tab order,
 * first focus and size depend on the finished content.
 */
#include "dialogs/controls/form.h"

#include "platform/help.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <utility>

namespace {

constexpr int c_spaltenabstand = 10;
constexpr int c_zeilenabstand = 6;

QPushButton* neuer_knopf(const QString& beschriftung, std::function<void()> aktion) {
    auto* knopf = new QPushButton(beschriftung);
    // The button is its own context object, so the connection and the stored action go when it
    // does.
    QObject::connect(knopf, &QPushButton::clicked, knopf, [aktion = std::move(aktion)] { aktion(); });
    return knopf;
}

// The focus enters a radio group at its checked button.
bool ist_ungewaehlte_option(const QWidget* widget) {
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    // In a group with no checked button no option is skipped, so the focus can still enter it.
    return option && !option->isChecked() && option->group() && option->group()->checkedButton();
}

Feldraster ohne_rand(Feldraster raster) {
    raster.raster()->setContentsMargins(0, 0, 0, 0);
    return raster;
}

}  // namespace

Feldraster::Feldraster(QWidget* flaeche) : m_raster(new QGridLayout(flaeche)) {
    m_raster->setHorizontalSpacing(c_spaltenabstand);
    m_raster->setVerticalSpacing(c_zeilenabstand);
    // Spare height stays at the bottom, unless a list takes it.
    m_raster->setAlignment(Qt::AlignTop);
}

QWidget* Feldraster::flaeche() const {
    return m_raster->parentWidget();
}

int Feldraster::naechste_zeile() const {
    // An empty QGridLayout already reports one row, so without the count the first widget would
    // land in row 1.
    return m_raster->count() == 0 ? 0 : m_raster->rowCount();
}

QLabel* Feldraster::neue_beschriftung(const QString& text, QWidget* fuer) {
    auto* beschriftung = new QLabel(text);
    // Keeps Qt from reading characters such as "<" in a caption or value as markup.
    beschriftung->setTextFormat(Qt::PlainText);
    beschriftung->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    beschriftung->setBuddy(fuer);
    return beschriftung;
}

void Feldraster::fuege_an(QWidget* widget) {
    m_raster->addWidget(widget, naechste_zeile(), 0, 1, 2);
}

void Feldraster::fuege_zeile_an(const QString& beschriftung, QWidget* widget) {
    const int zeile = naechste_zeile();
    // Beside a widget that grows in height, such as a list, the caption belongs at the top and not
    // at the middle; the 3 pixels move it down towards the first line.
    const bool ist_hoch = widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
    QLabel* const text = neue_beschriftung(beschriftung, widget);
    text->setContentsMargins(0, ist_hoch ? 3 : 0, 0, 0);
    text->setMinimumWidth(text->sizeHint().width() + 2);  // Qt measures too short where "&" kerns with its letter
    m_raster->addWidget(text, zeile, 0, ist_hoch ? Qt::AlignTop : Qt::Alignment{});
    m_raster->addWidget(widget, zeile, 1);
    m_raster->setColumnStretch(1, 1);
}

QLabel* Feldraster::text(const QString& text) {
    return dazu(neue_beschriftung(text, nullptr));
}

QLabel* Feldraster::anzeige(const QString& beschriftung, const QString& wert) {
    return zeile(beschriftung, neue_beschriftung(wert, nullptr));
}

Kaestchen* Feldraster::kaestchen(const QString& beschriftung, bool an) {
    return dazu(new Kaestchen(beschriftung, an));
}

QPushButton* Feldraster::knopf(const QString& beschriftung, std::function<void()> aktion) {
    return dazu(neuer_knopf(beschriftung, std::move(aktion)));
}

Optionsgruppe* Feldraster::optionen(const QStringList& beschriftungen, int wert) {
    auto* optionen = new Optionsgruppe(flaeche());
    // An option's value is its position in the list, so a `wert` outside the list leaves all of
    // them unchecked.
    for (int i = 0; i < beschriftungen.size(); ++i)
        dazu(optionen->option(beschriftungen[i], i));
    optionen->setze(wert);
    return optionen;
}

Feldraster Feldraster::gruppe(const QString& titel) {
    // Groups share the spare height, so that those of neighbouring columns end level.
    m_raster->setAlignment(Qt::Alignment{});
    return Feldraster(dazu(new QGroupBox(titel)));
}

Feldraster Feldraster::gruppe_als_spalte(const QString& titel) {
    // The stretch is set on the column's own widget, not on the group inside it: columns of one
    // row share the width equally only if they all carry the same stretch.
    QSizePolicy gleich_breit = flaeche()->sizePolicy();
    gleich_breit.setHorizontalStretch(1);
    flaeche()->setSizePolicy(gleich_breit);
    return gruppe(titel);
}

QHBoxLayout* Feldraster::neue_reihe() {
    auto* reihe = new QHBoxLayout;
    reihe->setSpacing(c_spaltenabstand);
    m_raster->addLayout(reihe, naechste_zeile(), 0, 1, 2);
    return reihe;
}

Feldraster Feldraster::neue_spalte(QHBoxLayout* reihe) {
    auto* spalte = new QWidget;
    reihe->addWidget(spalte);
    return ohne_rand(Feldraster(spalte));
}

void Feldraster::abstand() {
    m_raster->addItem(new QSpacerItem(0, 2 * c_zeilenabstand, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      naechste_zeile(), 0);
}

Formular::Formular(const QString& titel, int hilfekontext)
    : TDialog_zentriert(titel, hilfekontext),
      m_inhalt(ohne_rand(Feldraster(new QWidget(this)))),
      m_knopfreihe(new QHBoxLayout),
      m_ok(neuer_knopf("OK", [this] { accept(); })),
      m_abbruch(neuer_knopf("Abbruch", [this] { reject(); })),
      m_hilfe(neuer_knopf("&Hilfe", [hilfekontext] { zeige_hilfe(hilfekontext); })) {
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setSpacing(14);
    // The stretch gives spare height to the content and not to the buttons.
    aufbau->addWidget(m_inhalt.flaeche(), 1);
    aufbau->addLayout(m_knopfreihe);

    m_knopfreihe->setSpacing(c_zeilenabstand);
    // The spacing and the stretch must stay directly before OK, as knopf() counts back over these
    // two items.
    m_knopfreihe->addSpacing(2 * c_spaltenabstand);
    m_knopfreihe->addStretch();
    for (QPushButton* knopf : {m_ok, m_abbruch, m_hilfe})
        m_knopfreihe->addWidget(knopf);
    m_ok->setDefault(true);
    if (hilfekontext == ohne_hilfe)
        m_hilfe->hide();
}

QPushButton* Formular::knopf(const QString& beschriftung, std::function<void()> aktion) {
    QPushButton* const knopf = neuer_knopf(beschriftung, std::move(aktion));
    // Extra buttons go left of the spacing and the stretch, in the order of the calls. At first OK
    // has index 2 and the new button is inserted at 0; then OK has index 3 and the next goes in at
    // 1.
    constexpr int luecke_vor_ok = 2;
    m_knopfreihe->insertWidget(m_knopfreihe->indexOf(m_ok) - luecke_vor_ok, knopf);
    return knopf;
}

void Formular::accept() {
    // accept() can be reached without a click on OK, so a disabled OK has to block it here too. If
    // m_uebernahme gives false, the dialog stays open.
    if (m_ok->isEnabled() && (!m_uebernahme || m_uebernahme()))
        TDialog_zentriert::accept();
}

void Formular::setVisible(bool sichtbar) {
    // The flag is set by the test itself, so showing a hidden dialog again leaves its focus and
    // size as they are.
    if (sichtbar && !std::exchange(m_aufgebaut, true)) {
        vollende_aufbau();
        // Qt would make a window whose contents may grow at least 100 pixels high, leaving a gap in a small dialog.
        if (!testAttribute(Qt::WA_Resized))
            resize(sizeHint());
    }
    TDialog_zentriert::setVisible(sichtbar);
}

// The buttons were made first but come last in the tab order.
void Formular::vollende_aufbau() {
    QWidget* letztes = nullptr;
    QWidget* erstes = nullptr;
    // The focus chain is a ring, so the walk ends when it is back at the dialog. Afterwards
    // `letztes` is the last content widget that Tab reaches, and `erstes` the first that can take
    // the focus now.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (!m_inhalt.flaeche()->isAncestorOf(widget) || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy())
            continue;
        letztes = widget;
        // The dialog is not shown yet, so isVisible would be false throughout; isVisibleTo tells
        // what will be visible once it is.
        if (!erstes && widget->isEnabled() && widget->isVisibleTo(this) && !ist_ungewaehlte_option(widget))
            erstes = widget;
    }
    // Hangs each button behind the one before it: last field, extra buttons, OK, Abbruch, Hilfe.
    // Spacings have no widget and are passed over; without a focusable field the order stays as it
    // was.
    for (int i = 0; letztes && i < m_knopfreihe->count(); ++i)
        if (QWidget* const knopf = m_knopfreihe->itemAt(i)->widget()) {
            setTabOrder(letztes, knopf);
            letztes = knopf;
        }
    // A focus that was set while the dialog was being built takes precedence. The Tab reason makes
    // an edit field select its text.
    if (erstes && !focusWidget())
        erstes->setFocus(Qt::TabFocusReason);
}
