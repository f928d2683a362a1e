/*
 * Turns the reading position into one of 200 gauge steps and touches the window just when the step
 * has changed and takt_ is due, which keeps frequent calls cheap.
 */
#include "graphics/ui/import_progress.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QProgressBar>
#include <utility>

#include "platform/qt_text.h"

namespace {

constexpr int c_schritte = 200;

}  // namespace

TBarline::TBarline(QWidget* vater)
    : fenster_(vater, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), balken_(new QProgressBar) {
    fenster_.setAttribute(Qt::WA_ShowWithoutActivating);
    balken_->setRange(0, c_schritte);
    balken_->setMinimumWidth(260);
    (new QVBoxLayout(&fenster_))->addWidget(balken_);
}

void TBarline::zeigen(std::string_view titel, i64 maximum) {
    fenster_.setWindowTitle(zu_qt(titel));
    // At least 1, because setze_wert divides by it.
    maximum_ = std::max<i64>(maximum, 1);
}

void TBarline::setze_wert(i64 wert) {
    // With maximum_ 400, a wert of 50 gives step 25.
    const int schritt = static_cast<int>(wert * c_schritte / maximum_);
    if (std::exchange(schritt_, schritt) == schritt || !takt_.faellig())
        return;
    balken_->setValue(schritt);
    fenster_.show();
    // Lets the window paint during the reading, but holds back clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
