/*
 * Draws lines, shapes, text and pictures through a QPainter, for screen, paper and vector
 * pictures. The public methods build a path or rectangle and hand it to Daten, which chooses pen
 * widths, aligns to pixels, paints, and reports the touched area to the observer. On paper, text
 * is held back in a run, so whatever paints something else or changes the painter's state must
 * first call gib_text_aus, or order and position would be wrong. On the screen, level and upright
 * lines go to whole pixels, and large glyphs are drawn as separate pictures.
 */
#include "platform/device_context.h"

#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QVarLengthArray>
#include <cmath>
#include <optional>

#include "platform/fonts.h"
#include "platform/image.h"
#include "platform/qt_drawing.h"

namespace {

constexpr double c_bildschirm_dpi = 96;
// Off the screen the thinnest line is 1/288 inch, a quarter of a point.
constexpr double c_haarlinien_pro_zoll = 288;
constexpr double c_schraffur_pixel = 8;
constexpr int c_max_schraffurlinien = 4000;
// Beyond this, a rasteriser's fixed-point arithmetic overflows.
constexpr double c_groesste_schrift = 30000;
// Pixels; Qt fills larger glyphs as outlines.
constexpr double c_groesste_gecachte_glyphe = 64;
constexpr qint64 c_groesstes_glyphenbild = 2048 * 2048;

// Right and bottom are edges, not last pixels: 0 to 10 is 10 wide. Swapped corners are put in
// order.
QRectF als_flaeche(Rechteck bereich) {
    return QRectF(QPointF(bereich.links, bereich.oben), QPointF(bereich.rechts, bereich.unten)).normalized();
}

template <typename P>
QPolygonF als_polygon(std::span<const P> punkte) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(punkte.size()));
    for (const P& punkt : punkte)
        polygon.emplaceBack(punkt.x, punkt.y);
    return polygon;
}

template <typename P>
QPainterPath als_pfad(std::span<const P> punkte) {
    QPainterPath pfad;
    pfad.addPolygon(als_polygon(punkte));
    return pfad;
}

// Closes only the last subpath, so a path of several polygons must have closed the others already.
QPainterPath geschlossen(QPainterPath pfad, Fuellregel regel) {
    pfad.closeSubpath();
    pfad.setFillRule(regel == Fuellregel::windung ? Qt::WindingFill : Qt::OddEvenFill);
    return pfad;
}

// Dashes and gaps in screen pixels.
QList<qreal> strichmuster(Strichart art) {
    switch (art) {
    case Strichart::gestrichelt:
        return {8, 4};
    case Strichart::gepunktet:
        return {2, 2};
    case Strichart::strichpunkt:
        return {8, 3, 2, 3};
    case Strichart::strichpunktpunkt:
        return {8, 3, 2, 3, 2, 3};
    default:
        return {};
    }
}

// Square root of the area factor, one number for unequal scales too: 2 across and 8 down give 4.
// Turning and mirroring leave it at 1.
double massstab(const QTransform& abbildung) {
    return std::sqrt(std::abs(abbildung.determinant()));
}

}  // namespace

// The painter is borrowed and must stay active as long as the TDC, whose destructor may still
// paint text with it.
struct TDC::Daten {
    QPainter& maler;
    Geraet geraet;
    double einheiten_pro_zoll;
    std::function<void(Rechteck)> beobachter;
    // The painter's own scale when it was handed over; a canvas restarts its painter unscaled.
    double grundmassstab = massstab(maler.worldTransform());

    // On paper, text of one font and colour is gathered until something else is drawn or the painter's state
    // changes: the output then holds one run of glyphs for many lines, not one for each.
    struct Textlauf {
        QRawFont font;
        QColor farbe;
        std::vector<quint32> glyphen;
        std::vector<QPointF> orte;
    };
    mutable Textlauf lauf{};

    // The positions are kept in the coordinates of the moment, which is why the methods that
    // change transformation or clip put the run out first.
    void sammle(const QRawFont& font, const quint32* glyphen, const QPointF* orte, int anzahl,
                const QColor& farbe) const {
        if (!lauf.glyphen.empty() && (lauf.farbe != farbe || lauf.font != font))
            gib_text_aus();
        if (lauf.glyphen.empty()) {
            lauf.font = font;
            lauf.farbe = farbe;
        }
        lauf.glyphen.insert(lauf.glyphen.end(), glyphen, glyphen + anzahl);
        lauf.orte.insert(lauf.orte.end(), orte, orte + anzahl);
    }

    // Before anything else reaches the painter.
    void gib_text_aus() const {
        if (lauf.glyphen.empty())
            return;
        QGlyphRun glyphenlauf;
        glyphenlauf.setRawFont(lauf.font);
        // setRawData keeps the pointers and copies nothing, so the vectors are cleared only after
        // drawing.
        glyphenlauf.setRawData(lauf.glyphen.data(), lauf.orte.data(), static_cast<int>(lauf.glyphen.size()));
        maler.setPen(lauf.farbe);
        maler.drawGlyphRun({}, glyphenlauf);
        lauf.glyphen.clear();
        lauf.orte.clear();
    }

    // Coordinates name whole screen pixels, so straight lines can be crisp.
    bool pixelgenau() const {
        // Scaling or turning takes straight lines off the pixel grid, while a shift is let
        // through. The screen's own density is not part of this test.
        return geraet == Geraet::bildschirm && maler.worldTransform().type() <= QTransform::TxTranslate;
    }

    // An inch in the present coordinates.
    double zoll() const { return einheiten_pro_zoll * grundmassstab / massstab(maler.worldTransform()); }

    void melde(const QRectF& bereich, double rand = 0) const {
        if (!beobachter)
            return;
        // The observer gets device coordinates, whatever the present transformation, cut to the
        // device and rounded outwards so that half-touched pixels are included.
        const QRectF abgebildet = maler.worldTransform().mapRect(bereich.adjusted(-rand, -rand, rand, rand));
        const QRectF sichtbar = abgebildet.intersected(QRectF(0, 0, maler.device()->width(), maler.device()->height()));
        if (!sichtbar.isEmpty())
            beobachter(von_qt(sichtbar.toAlignedRect()));
    }

    double strichbreite(const Stift& stift) const {
        // With 600 units to the inch a hairline on paper is 600 / 288 = 2.08 units, and a thinner
        // pen is widened to that. On a screen whose total scale is 4 it is 0.25 units, one device
        // pixel.
        double haarlinie = zoll() / c_haarlinien_pro_zoll;
        if (geraet == Geraet::bildschirm)
            haarlinie = pixelgenau() ? 1 : 1 / massstab(maler.deviceTransform());
        return std::max<double>(stift.breite, haarlinie);
    }

    QPen feder(const Stift& stift, Qt::PenJoinStyle ecken) const {
        const double breite = strichbreite(stift);
        QPen feder(zu_qt(stift.farbe), breite, Qt::SolidLine, Qt::RoundCap, ecken);
        if (stift.art != Strichart::voll) {
            QList<qreal> muster = strichmuster(stift.art);
            // Qt counts dash lengths in pen widths. On paper with 600 units to the inch and a pen
            // of 2.08, the factor is 600 / 96 / 2.08 = 3, so a dash of 8 becomes 24 pen widths, 50
            // units or 1/12 inch, which is 8 pixels at 96 dpi. For thick pens the factor stays 1
            // and the dashes grow with the width.
            for (qreal& laenge : muster)
                laenge *= std::max(1.0, zoll() / c_bildschirm_dpi / breite);
            feder.setDashPattern(muster);
            // Round caps would stick out by half a pen width at both ends of a dash and eat into
            // the gaps.
            feder.setCapStyle(Qt::FlatCap);
        }
        return feder;
    }

    void schraffiere(const QPainterPath& pfad, const Pinsel& pinsel) const {
        const QRectF rahmen = pfad.controlPointRect();
        const double spanne = rahmen.width() + rahmen.height();
        // Normally 8 screen pixels; an area with width plus height of 80000 pixels gets 80000 /
        // 4000 = 20.
        const double schritt = std::max(c_schraffur_pixel * zoll() / c_bildschirm_dpi, spanne / c_max_schraffurlinien);
        const auto hat = [&](Fuellart einzeln, Fuellart gekreuzt) {
            return pinsel.art == einzeln || pinsel.art == gekreuzt;
        };
        QList<QLineF> linien;
        // Width plus height is the distance that the slanted lines need to sweep the whole frame.
        // In a frame of 30 by 20 with step 8, d takes 4, 12, 20, 28, 36 and 44: the slanted lines
        // use all six, the upright ones those below 30, the level ones only 4 and 12.
        for (double d = schritt / 2; d < spanne; d += schritt) {
            const double x = rahmen.left() + d;
            if (hat(Fuellart::waagrecht, Fuellart::kreuz) && d < rahmen.height())
                linien.emplaceBack(rahmen.left(), rahmen.top() + d, rahmen.right(), rahmen.top() + d);
            if (hat(Fuellart::senkrecht, Fuellart::kreuz) && d < rahmen.width())
                linien.emplaceBack(x, rahmen.top(), x, rahmen.bottom());
            if (hat(Fuellart::fallend, Fuellart::diagonalkreuz))
                linien.emplaceBack(x - rahmen.height(), rahmen.top(), x, rahmen.bottom());
            if (hat(Fuellart::steigend, Fuellart::diagonalkreuz))
                linien.emplaceBack(x, rahmen.top(), x - rahmen.height(), rahmen.bottom());
        }
        gib_text_aus();
        maler.save();
        // The lines cover the whole frame and are cut to the shape here; intersecting keeps the
        // caller's clip in force.
        maler.setClipPath(pfad, Qt::IntersectClip);
        maler.setPen(feder({pinsel.farbe}, Qt::MiterJoin));
        maler.drawLines(linien);
        maler.restore();
    }

    // Fills first and strokes last, so that the inner half of the outline lies on the filling.
    void zeichne(QPainterPath pfad, const Stift& stift, const Pinsel& pinsel = c_kein_pinsel,
                 Qt::PenJoinStyle ecken = Qt::RoundJoin) const {
        const bool umrandet = stift.art != Strichart::keine;
        const double breite = umrandet ? strichbreite(stift) : 0;
        // A line of odd width runs through the middle of its pixels.
        if (pixelgenau() && std::lround(breite) % 2 == 1)
            pfad.translate(0.5, 0.5);
        gib_text_aus();
        maler.setRenderHint(QPainter::Antialiasing);
        if (pinsel.art == Fuellart::voll)
            maler.fillPath(pfad, zu_qt(pinsel.farbe));
        else if (pinsel.art != Fuellart::hohl)
            schraffiere(pfad, pinsel);
        if (umrandet)
            maler.strokePath(pfad, feder(stift, ecken));
        // Half the pen width sticks out of the path; the full width and one unit more leave room
        // for smoothed edges.
        melde(pfad.controlPointRect(), breite + 1);
    }

    void fuelle(const QRectF& bereich, const QColor& farbe) const {
        if (bereich.isEmpty())
            return;
        gib_text_aus();
        maler.setRenderHint(QPainter::Antialiasing, !pixelgenau());
        maler.fillRect(bereich, farbe);
        melde(bereich);
    }

    // A horizontal or vertical line as whole pixels.
    void gerade_linie(Punkt von, Punkt bis, const Stift& stift) const {
        const bool waagrecht = von.y == bis.y;
        const int breite = std::max(1, stift.breite);
        // Integer halving puts the extra pixel of an even width above or to the left: at y = 10,
        // width 3 covers rows 9 to 11 and width 2 rows 8 + 1 and 10.
        const double quer = (waagrecht ? von.y : von.x) - breite / 2;
        const double start = waagrecht ? von.x : von.y;
        const double ziel = waagrecht ? bis.x : bis.y;
        double anfang = std::min(start, ziel) - breite / 2;
        double ende = std::max(start, ziel) - breite / 2 + breite;
        // A one-pixel line leaves out its end point. From x = 2 to 5 it fills pixels 2, 3 and 4;
        // from 5 to 2 it fills 5, 4 and 3. With equal points nothing remains. Wider lines cover
        // both ends.
        if (breite == 1 && ziel < start)
            ++anfang;
        else if (breite == 1)
            --ende;

        if (stift.art == Strichart::voll) {
            fuelle(
                waagrecht ? QRectF(anfang, quer, ende - anfang, breite) : QRectF(quer, anfang, breite, ende - anfang),
                zu_qt(stift.farbe));
            return;
        }
        const double mitte = quer + breite / 2.0;
        const QLineF linie = waagrecht ? QLineF(anfang, mitte, ende, mitte) : QLineF(mitte, anfang, mitte, ende);
        gib_text_aus();
        maler.setRenderHint(QPainter::Antialiasing);
        QPainterPath pfad(linie.p1());
        pfad.lineTo(linie.p2());
        maler.strokePath(pfad, feder(stift, Qt::MiterJoin));
        melde(pfad.controlPointRect(), breite);
    }

    // Where the pen runs so that the outline stays within the rectangle's pixels.
    QRectF umriss(Rechteck bereich, const Stift& stift) const {
        const QRectF flaeche = als_flaeche(bereich);
        if (!pixelgenau() || stift.art == Strichart::keine)
            return flaeche;
        // A frame 10 wide is drawn from 0 to 9; the half-pixel shift in zeichne then makes a
        // one-pixel pen cover exactly pixels 0 to 9.
        return {flaeche.topLeft(), QSizeF(std::max(0.0, flaeche.width() - 1), std::max(0.0, flaeche.height() - 1))};
    }

    void zeichne_glyphen(const QRawFont& font, const quint32* glyphen, const QPointF* orte, int anzahl,
                         const QColor& farbe) const {
        if (geraet == Geraet::papier) {
            sammle(font, glyphen, orte, anzahl, farbe);
            return;
        }
        if (geraet == Geraet::vektorbild) {
            // A vector picture holds outlines instead of text, so it does not need the font where
            // it is shown. Winding fill keeps overlapping glyphs from cancelling each other.
            QPainterPath umrisse;
            umrisse.setFillRule(Qt::WindingFill);
            for (int i = 0; i < anzahl; ++i)
                umrisse.addPath(font.pathForGlyph(glyphen[i]).translated(orte[i]));
            maler.setRenderHint(QPainter::Antialiasing);
            maler.fillPath(umrisse, farbe);
            return;
        }
        QVarLengthArray<quint32, 256> sichtbare_glyphen;
        QVarLengthArray<QPointF, 256> sichtbare_orte;
        if (lasse_unsichtbare_weg(font, glyphen, orte, anzahl, sichtbare_glyphen, sichtbare_orte)) {
            glyphen = sichtbare_glyphen.data();
            orte = sichtbare_orte.data();
            anzahl = static_cast<int>(sichtbare_glyphen.size());
            if (anzahl == 0)
                return;
        }
        if (!einzeln_abzubilden(font)) {
            zeichne_lauf(font, glyphen, orte, anzahl, farbe);
            return;
        }
        for (int i = 0; i < anzahl; ++i)
            if (!zeichne_glyphe_als_bild(font, glyphen[i], orte[i], farbe))
                zeichne_lauf(font, &glyphen[i], &orte[i], 1, farbe);
    }

    // Where the ink of any of the font's glyphs can lie around its origin: within the font's own bounds, widened by
    // an em for fonts whose bounds are not tight. Kept for the last font, as most texts follow one in the same font.
    mutable QRawFont tinte_von;
    mutable std::optional<QRectF> tinte;

    // Empty when the font has no usable head table; that result is kept as well, so the table is
    // not fetched again for the same font.
    std::optional<QRectF> tinte_der_schrift(const QRawFont& font) const {
        if (tinte_von == font)
            return tinte;
        constexpr int kopf_laenge = 54;
        tinte_von = font;
        tinte.reset();
        const QByteArray kopf = font.fontTable("head");
        if (kopf.size() < kopf_laenge)
            return tinte;
        // The table is big-endian: units per em at 18, then the bounds xMin, yMin, xMax and yMax
        // at 36 to 42. Font heights grow upwards, hence the minus signs. At 1000 units per em and
        // size 20, a yMax of 900 gives -18, and -38 with the em added.
        const auto zahl = [&](int stelle) {
            return static_cast<qint16>(static_cast<quint8>(kopf[stelle]) << 8 | static_cast<quint8>(kopf[stelle + 1]));
        };
        const int einheiten_pro_em = static_cast<quint16>(zahl(18));
        if (einheiten_pro_em == 0)
            return tinte;
        const double em = font.pixelSize();
        const double s = em / einheiten_pro_em;
        tinte = QRectF(QPointF(zahl(36) * s, -zahl(42) * s), QPointF(zahl(40) * s, -zahl(38) * s))
                    .normalized()
                    .adjusted(-em, -em, em, em);
        return tinte;
    }

    // Qt builds the outline of every large glyph that it is handed, wherever it lies, so a long line of large text
    // costs as much far outside the clip as inside it. Here only the glyphs whose ink can reach the visible pixels are
    // kept. The test maps glyphs and clip through the painter's world transformation, so turned and slanted text is
    // held, and measures them against the device's size in pixels, which on our devices is at least the logical size.
    // A short run of small glyphs, as a document's line is, costs too little to be worth the test. False when all are
    // kept.
    bool lasse_unsichtbare_weg(const QRawFont& font, const quint32* glyphen, const QPointF* orte, int anzahl,
                               QVarLengthArray<quint32, 256>& sichtbare_glyphen,
                               QVarLengthArray<QPointF, 256>& sichtbare_orte) const {
        constexpr int wenige = 256;
        constexpr double rand_pixel = 2;
        // Both conditions must hold to skip the test: 300 small glyphs are tested, and so is a
        // single glyph of 65 pixels.
        if (anzahl <= wenige && font.pixelSize() * massstab(maler.deviceTransform()) <= c_groesste_gecachte_glyphe)
            return false;
        const std::optional<QRectF> umriss = tinte_der_schrift(font);
        if (!umriss || !maler.device())
            return false;
        const QTransform abbildung = maler.worldTransform();
        QRectF sichtbar(0, 0, maler.device()->width(), maler.device()->height());
        // The clip comes back in present coordinates and has to be mapped to the same space as the
        // device rectangle.
        if (maler.hasClipping())
            sichtbar &= abbildung.mapRect(maler.clipBoundingRect());
        sichtbar.adjust(-rand_pixel, -rand_pixel, rand_pixel, rand_pixel);
        bool weggelassen = false;
        for (int i = 0; i < anzahl; ++i) {
            if (!abbildung.mapRect(umriss->translated(orte[i])).intersects(sichtbar)) {
                weggelassen = true;
                continue;
            }
            sichtbare_glyphen.append(glyphen[i]);
            sichtbare_orte.append(orte[i]);
        }
        return weggelassen;
    }

    void zeichne_lauf(const QRawFont& font, const quint32* glyphen, const QPointF* orte, int anzahl,
                      const QColor& farbe) const {
        QGlyphRun lauf;
        lauf.setRawFont(font);
        lauf.setRawData(glyphen, orte, anzahl);
        maler.setPen(farbe);
        maler.drawGlyphRun({}, lauf);
    }

    // Qt fills glyphs too large for its glyph cache as outlines, and how it shades an outline depends a little on where
    // the image's edges and the run's other glyphs lie. On the screen each such glyph is therefore shaded alone, in a
    // picture of its own that is then copied: it looks the same wherever it is drawn, and scrolling the pixels gives
    // what drawing anew gives.
    bool einzeln_abzubilden(const QRawFont& font) const {
        // Turned or slanted text is left out, as zeichne_glyphe_als_bild takes only the two scale
        // factors from the transformation. The limit applies to device pixels: size 40 at density
        // 2 counts as 80 and passes it.
        const QTransform abbildung = maler.deviceTransform();
        return geraet == Geraet::bildschirm && abbildung.type() <= QTransform::TxScale && maler.paintEngine() &&
               maler.paintEngine()->type() == QPaintEngine::Raster &&
               font.pixelSize() * massstab(abbildung) > c_groesste_gecachte_glyphe;
    }

    // False for a glyph too large for a picture of its own.
    bool zeichne_glyphe_als_bild(const QRawFont& font, quint32 glyphe, QPointF ort, const QColor& farbe) const {
        const QTransform abbildung = maler.deviceTransform();
        // At density 2 the place (10.3, 20) is device pixel (20.6, 40): the picture is placed from
        // (20, 40), and the 0.6 moves into form.
        const QPointF punkt = abbildung.map(ort);
        const QPointF ganz(std::floor(punkt.x()), std::floor(punkt.y()));
        // The fraction of a pixel stays with the glyph, so that it is shaded as at its place.
        const QTransform form = QTransform::fromScale(abbildung.m11(), abbildung.m22()) *
                                QTransform::fromTranslate(punkt.x() - ganz.x(), punkt.y() - ganz.y());
        const QPainterPath umriss = font.pathForGlyph(glyphe);
        const QRect feld = form.mapRect(umriss.controlPointRect()).toAlignedRect().adjusted(-1, -1, 1, 1);
        if (qint64{feld.width()} * feld.height() > c_groesstes_glyphenbild)
            return false;
        // An empty or clipped glyph counts as done: true tells the caller not to draw it again as
        // a run.
        if (umriss.isEmpty() ||
            (maler.hasClipping() &&
             !feld.translated(ganz.toPoint()).intersects(abbildung.mapRect(maler.clipBoundingRect()).toAlignedRect())))
            return true;
        QImage bild(feld.size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter glyphenmaler(&bild);
            glyphenmaler.setRenderHint(QPainter::Antialiasing);
            glyphenmaler.translate(-feld.topLeft());
            glyphenmaler.setTransform(form, true);
            glyphenmaler.fillPath(umriss, farbe);
        }
        // The picture goes to the device's pixels as they are. Resetting the painter's transformation is not enough:
        // a widget inside a window paints with its place in the window beneath that transformation.
        maler.save();
        // The device transformation is the world transformation followed by what lies beneath it.
        // Its inverse in front cancels both, and one unit becomes one device pixel.
        maler.setWorldTransform(abbildung.inverted() * maler.worldTransform());
        maler.drawImage(ganz + feld.topLeft(), bild);
        maler.restore();
        return true;
    }
};

TDC::TDC(QPainter& maler, Geraet geraet, double einheiten_pro_zoll)
    : daten_(new Daten{maler, geraet, einheiten_pro_zoll, {}}) {}

TDC::~TDC() {
    if (daten_)
        daten_->gib_text_aus();
}

Geraet TDC::geraet() const {
    return daten_->geraet;
}

// Device pixels per unit of the present coordinates: 2 on a canvas of density 2, and 6 there after
// skaliere(3, 3).
double TDC::pixeldichte() const {
    return massstab(daten_->maler.deviceTransform());
}

void TDC::sichere() {
    daten_->gib_text_aus();
    daten_->maler.save();
}

// Text gathered since sichere() belongs to the inner state and must go out before that state is
// dropped.
void TDC::stelle_wieder_her() {
    daten_->gib_text_aus();
    daten_->maler.restore();
}

void TDC::verschiebe(double dx, double dy) {
    daten_->gib_text_aus();
    daten_->maler.translate(dx, dy);
}

void TDC::skaliere(double faktor_x, double faktor_y) {
    daten_->gib_text_aus();
    daten_->maler.scale(faktor_x, faktor_y);
}

void TDC::beschneide(Rechteck bereich) {
    daten_->gib_text_aus();
    if (daten_->pixelgenau())
        daten_->maler.setClipRect(zu_qt(bereich.geordnet()), Qt::IntersectClip);
    else
        daten_->maler.setClipRect(als_flaeche(bereich), Qt::IntersectClip);
}

void TDC::schliesse_aus(Rechteck bereich) {
    daten_->gib_text_aus();
    QPainter& maler = daten_->maler;
    const QRectF alles = maler.hasClipping() ? maler.clipBoundingRect()
                                             : maler.worldTransform().inverted().mapRect(QRectF(maler.viewport()));
    // A path fills by the odd-even rule unless told otherwise, so the inner rectangle, covered
    // twice, becomes a hole.
    QPainterPath rest;
    rest.addRect(alles);
    rest.addRect(als_flaeche(bereich).intersected(alles));
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setClipPath(rest, Qt::IntersectClip);
}

void TDC::pixel(Punkt punkt, Farbe farbe) {
    const double seite = daten_->strichbreite({});
    daten_->fuelle(QRectF(punkt.x, punkt.y, seite, seite), zu_qt(farbe));
}

void TDC::linie(Punkt von, Punkt bis, const Stift& stift) {
    if (stift.art == Strichart::keine)
        return;
    if (daten_->pixelgenau() && (von.x == bis.x || von.y == bis.y))
        daten_->gerade_linie(von, bis, stift);
    else
        linienzug(std::array{von, bis}, stift);
}

void TDC::linienzug(std::span<const Punkt> punkte, const Stift& stift) {
    daten_->zeichne(als_pfad(punkte), stift);
}

void TDC::linienzug(std::span<const PunktF> punkte, const Stift& stift) {
    daten_->zeichne(als_pfad(punkte), stift);
}

void TDC::bezier(std::span<const PunktF> punkte, const Stift& stift) {
    if (punkte.empty())
        return;
    const QPolygonF p = als_polygon(punkte);
    QPainterPath pfad(p[0]);
    // The first point is the start, then each curve takes three. Seven points give two curves;
    // with six the last two are ignored.
    for (qsizetype i = 1; i + 2 < p.size(); i += 3)
        pfad.cubicTo(p[i], p[i + 1], p[i + 2]);
    daten_->zeichne(pfad, stift);
}

void TDC::polygon(std::span<const Punkt> punkte, const Stift& stift, const Pinsel& pinsel, Fuellregel regel) {
    daten_->zeichne(geschlossen(als_pfad(punkte), regel), stift, pinsel);
}

void TDC::polygon(std::span<const PunktF> punkte, const Stift& stift, const Pinsel& pinsel, Fuellregel regel) {
    daten_->zeichne(geschlossen(als_pfad(punkte), regel), stift, pinsel);
}

void TDC::polygone(std::span<const PunktF> punkte, std::span<const int> anzahlen, const Stift& stift,
                   const Pinsel& pinsel, Fuellregel regel) {
    // All polygons share one path, so that the fill rule works across them and one can be a hole
    // in another.
    QPainterPath pfad;
    for (const int anzahl : anzahlen) {
        // A count beyond the points that are left takes just those.
        const std::size_t n = std::min(static_cast<std::size_t>(anzahl), punkte.size());
        pfad.addPolygon(als_polygon(punkte.first(n)));
        pfad.closeSubpath();
        punkte = punkte.subspan(n);
    }
    daten_->zeichne(geschlossen(pfad, regel), stift, pinsel);
}

void TDC::fuelle(Rechteck bereich, Farbe farbe) {
    daten_->fuelle(als_flaeche(bereich), zu_qt(farbe));
}

void TDC::invertiere(Rechteck bereich) {
    if (daten_->geraet != Geraet::bildschirm)
        return;
    // XOR with white flips every colour bit, 0x123456 to 0xEDCBA9, so inverting the same area
    // twice restores it. Other devices are left alone.
    daten_->maler.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    fuelle(bereich, c_weiss);
    daten_->maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TDC::rechteck(Rechteck bereich, const Stift& stift, const Pinsel& pinsel) {
    const QRectF umriss = daten_->umriss(bereich, stift);
    if (!daten_->pixelgenau() || stift.breite > 1 || pinsel.art > Fuellart::hohl || umriss.isEmpty()) {
        QPainterPath pfad;
        pfad.addRect(umriss);
        daten_->zeichne(pfad, stift, pinsel, Qt::MiterJoin);
        return;
    }
    if (pinsel.art == Fuellart::voll)
        fuelle(bereich, pinsel.farbe);
    const auto [links, oben, rechts, unten] = bereich.geordnet();
    // Each one-pixel line omits its end point, which the next one starts with, so no corner is
    // painted twice. A 10 by 10 frame is four lines of 9 pixels, 36 in all.
    const Punkt ecken[] = {{links, oben}, {rechts - 1, oben}, {rechts - 1, unten - 1}, {links, unten - 1}};
    for (int i = 0; i < 4; ++i)
        linie(ecken[i], ecken[(i + 1) % 4], stift);
}

void TDC::rundes_rechteck(Rechteck bereich, int eckbreite, int eckhoehe, const Stift& stift, const Pinsel& pinsel) {
    QPainterPath pfad;
    pfad.addRoundedRect(daten_->umriss(bereich, stift), std::abs(eckbreite / 2.0), std::abs(eckhoehe / 2.0));
    daten_->zeichne(pfad, stift, pinsel);
}

void TDC::ellipse(Rechteck bereich, const Stift& stift, const Pinsel& pinsel) {
    QPainterPath pfad;
    pfad.addEllipse(daten_->umriss(bereich, stift));
    daten_->zeichne(pfad, stift, pinsel);
}

void TDC::bogen(Rechteck bereich, double start, double spanne, const Stift& stift, Bogenform form,
                const Pinsel& pinsel) {
    const QRectF umriss = daten_->umriss(bereich, stift);
    QPainterPath pfad;
    // For a sector the path starts in the centre, so arcTo adds the first radius and closing adds
    // the second. Otherwise it starts on the arc, and closing draws the chord.
    if (form == Bogenform::sektor)
        pfad.moveTo(umriss.center());
    else
        pfad.arcMoveTo(umriss, start);
    pfad.arcTo(umriss, start, spanne);
    if (form != Bogenform::offen)
        pfad.closeSubpath();
    daten_->zeichne(pfad, stift, form == Bogenform::offen ? c_kein_pinsel : pinsel);
}

void TDC::text(PunktF ursprung, std::string_view zeichen, const Textstil& stil, std::span<const double> abstaende) {
    // Written as a negated range so that a size that is not a number is refused too.
    if (zeichen.empty() || !stil.schrift || !(stil.groesse >= 0.1 && stil.groesse <= c_groesste_schrift))
        return;
    const bool gedreht = stil.winkel != 0 || stil.schrift->neigung() != 0;
    // Turned or slanted text is laid out from the origin, which is moved to its place below, so it
    // turns about its own starting point.
    const QPointF start = gedreht ? QPointF() : QPointF(ursprung.x, ursprung.y);

    QVarLengthArray<quint32, 256> glyphen;
    QVarLengthArray<QPointF, 256> orte;
    glyphen.reserve(static_cast<qsizetype>(zeichen.size()));
    orte.reserve(static_cast<qsizetype>(zeichen.size()));
    double x = 0;
    double links = 0;
    double rechts = 0;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        // Given positions replace the running sum, which carries on after the last one. With
        // positions 0 and 12, size 10 and an advance of 0.5, the third character stands at 17.
        if (i < abstaende.size())
            x = abstaende[i];
        const Schriftmasse::Zeichen& masse = stil.schrift->masse().zeichen[static_cast<std::uint8_t>(zeichen[i])];
        // Blanks only make the output longer; the gap they leave is the same without them.
        if (!masse.ohne_tinte) {
            glyphen.append(stil.schrift->glyphe(zeichen[i]));
            orte.append(start + QPointF(x, 0));
        }
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        x += masse.vorschub * stil.groesse;
    }

    if (gedreht) {
        sichere();
        daten_->maler.translate(ursprung.x, ursprung.y);
        // Qt turns clockwise for positive angles, so the minus makes winkel run counter-clockwise.
        daten_->maler.rotate(-stil.winkel);
        daten_->maler.shear(-stil.schrift->neigung(), 0);
    }
    if (!glyphen.empty())
        daten_->zeichne_glyphen(stil.schrift->qt(stil.groesse), glyphen.data(), orte.data(),
                                static_cast<int>(glyphen.size()), zu_qt(stil.farbe));
    const double em = stil.groesse;
    // A generous frame instead of measured ink: at size 10 it reaches 13 above and 6 below the
    // baseline, 10 left of the leftmost origin and 20 right of the rightmost. It has to be
    // reported before the turned state is dropped, since melde maps through it.
    daten_->melde(QRectF(links - em, -1.3 * em, rechts - links + 3 * em, 1.9 * em).translated(start));
    if (gedreht)
        stelle_wieder_her();
}

void TDC::bild(Rechteck ziel, const Bild& bild) {
    this->bild(ziel, bild, {0, 0, bild.breite(), bild.hoehe()});
}

void TDC::bild(Rechteck ziel, const Bild& bild, Rechteck quelle) {
    const QRectF flaeche = als_flaeche(ziel);
    const QRect ausschnitt = zu_qt(quelle.geordnet()).intersected(QRect(0, 0, bild.breite(), bild.hoehe()));
    if (ausschnitt.isEmpty() || flaeche.isEmpty())
        return;
    daten_->gib_text_aus();
    QPainter& maler = daten_->maler;
    // The size in device pixels picks the method on the screen: a picture of 1000 by 800 shown at
    // 600 by 480 is interpolated, at 400 by 320 first scaled with smoothing, at 2000 by 1600 drawn
    // in blocks.
    const QSizeF pixel = maler.deviceTransform().mapRect(flaeche).size();
    const bool bildschirm = daten_->geraet == Geraet::bildschirm;
    // Enlarged, a picture's pixels become blocks, as on paper; only a shrunk one is smoothed on the screen.
    const bool verkleinert = pixel.width() < ausschnitt.width() && pixel.height() < ausschnitt.height();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, bildschirm && verkleinert);
    // The painter only interpolates, which drops thin lines when it shrinks a picture a lot.
    if (bildschirm && pixel.width() * 2 < ausschnitt.width() && pixel.height() * 2 < ausschnitt.height())
        maler.drawImage(
            flaeche, bild.qt()
                         .copy(ausschnitt)
                         .scaled(pixel.toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        maler.drawImage(flaeche, bild.qt(), ausschnitt);
    daten_->melde(flaeche);
}

void TDC::beobachte(std::function<void(Rechteck)> beobachter) {
    daten_->beobachter = std::move(beobachter);
}
