// Status line fields for Caps Lock, Num Lock and Scroll Lock. The desktop tells their state only along with a key
// press, so the fields follow the keys that reach one widget.
#pragma once

#include <QWidget>
#include <array>

class QLabel;

class Feststellanzeige : public QWidget {
public:
    explicit Feststellanzeige(QWidget& eingabe);

private:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

    std::array<QLabel*, 3> felder_;
};
