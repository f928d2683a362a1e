/*
 * Extends Qt's check box and button group with a missing value, expressed as std::nullopt. The
 * check box remembers the state it was built with and reports only a departure from it; the group
 * uses the button ids as its values.
 */
#include "dialogs/controls/choices.h"

#include <QButtonGroup>

Kaestchen::Kaestchen(const QString& beschriftung, std::optional<bool> an)
    : QCheckBox(beschriftung),
      m_anfang(!an   ? Qt::PartiallyChecked
               : *an ? Qt::Checked
                     : Qt::Unchecked) {
    // Setting the partial state also makes Qt treat the box as tristate, so the user can click
    // back to "undetermined".
    setCheckState(m_anfang);
}

std::optional<bool> Kaestchen::aenderung() const {
    if (checkState() == Qt::PartiallyChecked || checkState() == m_anfang)
        return std::nullopt;
    return an();
}

void Kaestchen::bei_klick(std::function<void()> aktion) {
    connect(this, &QCheckBox::clicked, this, [aktion = std::move(aktion)] { aktion(); });
}

Optionsgruppe::Optionsgruppe(QObject* besitzer) : QObject(besitzer), m_knoepfe(new QButtonGroup(this)) {}

QRadioButton* Optionsgruppe::option(const QString& beschriftung, int wert) {
    auto* knopf = new QRadioButton(beschriftung);
    m_knoepfe->addButton(knopf, wert);
    return knopf;
}

QAbstractButton* Optionsgruppe::knopf(int wert) const {
    return m_knoepfe->button(wert);
}

std::optional<int> Optionsgruppe::wert() const {
    if (!m_knoepfe->checkedButton())
        return std::nullopt;
    return m_knoepfe->checkedId();
}

void Optionsgruppe::setze(int wert) {
    if (QAbstractButton* const gewaehlt = knopf(wert))
        gewaehlt->setChecked(true);
    else
        leere();
}

void Optionsgruppe::leere() {
    QAbstractButton* const gewaehlt = m_knoepfe->checkedButton();
    if (!gewaehlt)
        return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for that one step.
    m_knoepfe->setExclusive(false);
    gewaehlt->setChecked(false);
    m_knoepfe->setExclusive(true);
}

void Optionsgruppe::bei_wahl(std::function<void(int)> aktion) {
    connect(m_knoepfe, &QButtonGroup::idClicked, this, [aktion = std::move(aktion)](int wert) { aktion(wert); });
}
