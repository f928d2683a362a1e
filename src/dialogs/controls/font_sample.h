// Text drawn in a document font, by its byte codes, so that symbol and formula fonts show as they do in the text.
#pragma once

#include "platform/device_context.h"

#include <QFrame>

#include <string>

// Centred in `flaeche`, on a baseline that does not depend on the text.
void zeichne_mittig(TDC& dc, const QRectF& flaeche, std::string_view text, const Textstil& stil);

// A white box with one line of text in its middle.
class Schriftprobe : public QFrame {
public:
    // With `fuellt_hoehe` the text is drawn at the size whose line height is the box's, whatever the style says.
    explicit Schriftprobe(QSize groesse, bool fuellt_hoehe = false);

    // A style without a typeface shows nothing.
    void zeige(std::string_view text, const Textstil& stil);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool m_fuellt_hoehe;
    std::string m_text;
    Textstil m_stil;
};
