/*
 * Shows each lock state as an enabled or greyed label, worked out anew from every key press that
 * the filtered widget receives.
 */
#include "graphics/ui/lock_keys.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {

struct t_feststelltaste {
    Qt::Key taste;
    // Its bit among the keyboard's modifiers; Scroll Lock has none.
    quint32 maske;
    const char* kuerzel;
    const char* name;
};

constexpr t_feststelltaste c_tasten[] = {
    {Qt::Key_CapsLock, 0x02, "UF", "Feststelltaste"},
    {Qt::Key_NumLock, 0x10, "NUM", "Ziffernblock"},
    {Qt::Key_ScrollLock, 0, "RF", "Rollen"},
};

}  // namespace

Feststellanzeige::Feststellanzeige(QWidget& eingabe) {
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 4, 0);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        felder_[i] = new QLabel(c_tasten[i].kuerzel);
        felder_[i]->setToolTip(c_tasten[i].name);
        felder_[i]->setEnabled(false);
        reihe->addWidget(felder_[i]);
    }
    eingabe.installEventFilter(this);
}

bool Feststellanzeige::eventFilter(QObject*, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    // The modifiers are those from before the press.
    const auto& druck = *static_cast<QKeyEvent*>(ereignis);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        // A press of the lock key itself flips the state that held before it: with bit 0x02 clear,
        // Caps Lock gives false != true and the field lights up, while another key copies the bit.
        // Scroll Lock has no bit, so its label's own enabled state serves as the memory.
        const bool vorher = c_tasten[i].maske ? druck.nativeModifiers() & c_tasten[i].maske : felder_[i]->isEnabled();
        felder_[i]->setEnabled(vorher != (druck.key() == c_tasten[i].taste));
    }
    // The key still has to reach the widget.
    return false;
}
