// Drawing values on their way to and from Qt.
#pragma once

#include <QColor>
#include <QRect>

#include "platform/drawing.h"

inline QColor zu_qt(Farbe farbe) {
    return {farbe.rot, farbe.gruen, farbe.blau};
}

inline QPoint zu_qt(Punkt punkt) {
    return {punkt.x, punkt.y};
}

// QRect's corners are inclusive, while a Rechteck ends one past its last pixel, hence the 1 taken
// off: 0 to 10 becomes left 0 and right 9, still 10 wide.
inline QRect zu_qt(Rechteck bereich) {
    return {QPoint(bereich.links, bereich.oben), QPoint(bereich.rechts - 1, bereich.unten - 1)};
}

inline Punkt von_qt(QPoint punkt) {
    return {punkt.x(), punkt.y()};
}

inline Rechteck von_qt(const QRect& bereich) {
    return {bereich.left(), bereich.top(), bereich.right() + 1, bereich.bottom() + 1};
}
