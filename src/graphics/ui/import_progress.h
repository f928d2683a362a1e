// The small window with a gauge that shows while a picture or plot file is read. It cannot be cancelled.
#pragma once

#include <QDialog>

#include "graphics/import/progress.h"
#include "platform/clock.h"

class QProgressBar;

// Appears only when the reading takes more than a moment, and goes with the object.
class TBarline : public Importfortschritt {
public:
    explicit TBarline(QWidget* vater);

    void zeigen(std::string_view titel, i64 maximum) override;
    void setze_wert(i64 wert) override;

private:
    QDialog fenster_;
    QProgressBar* balken_;
    Takt takt_{100};
    i64 maximum_ = 1;
    int schritt_ = -1;
};
