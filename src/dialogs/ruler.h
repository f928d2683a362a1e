// A ruler: a scale in the user's measure unit beside a drawing window. The
// editors use it as it is; the document window's ruler adds indents and tab
// stops below the scale.
#pragma once

#include <QWidget>
#include <cstdint>

class TGdi;

class TRuler : public QWidget {
public:
    // `gdi` gives the zoom and must outlive the ruler. The ruler's first pixel
    // has to lie flush with the first pixel of the window that it measures.
    TRuler(Qt::Orientation richtung, const TGdi& gdi, QWidget* vater = nullptr);

    // Shows the scale with `ursprung_zoll` (internal units) at its first pixel.
    // Call it after scrolling and after a change of the zoom or the measure unit.
    void zeichne_lineal(std::int32_t ursprung_zoll);

    // Height of a horizontal ruler's scale, width of a vertical one's.
    static constexpr int skalenbreite = 22;

protected:
    void paintEvent(QPaintEvent*) override;

    void zeichne_skala(QPainter& maler) const;
    int pixel(std::int32_t wert_zoll) const;
    std::int32_t wert_zoll(int pixel) const;
    std::int32_t ursprung_zoll() const { return ursprung_zoll_; }

private:
    Qt::Orientation richtung_;
    const TGdi& gdi_;
    std::int32_t ursprung_zoll_ = 0;
};
