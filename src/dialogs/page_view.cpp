/*
 * Draws one page of the document onto a canvas, either fitted into the widget or at real size with
 * a scrollable origin. Public changes of page, origin or zoom end in `zeichne`, which clamps the
 * origin, places the sheet, paints paper and page content, prepares the zone overlay and finally
 * calls the owner's callback. `m_blatt` keeps the rectangle of that last drawing, and the mouse
 * handlers measure against it. While the sheet is halted, `zeichne` returns at once.
 */
#include "dialogs/page_view.h"

#include <QIcon>
#include <QMouseEvent>
#include <algorithm>

#include "base/units.h"
#include "document/config.h"
#include "document/page_geometry.h"
#include "layout/gdi.h"
#include "layout/page_output.h"
#include "platform/icons.h"

namespace {

constexpr Farbe c_hintergrund{192, 192, 192};
constexpr Farbe c_schatten{140, 140, 140};
constexpr Farbe c_hellrot{255, 0, 0};
constexpr int c_rand = 10;
// Page output is scaled from twips, 1440 to the inch, whereas the layout counts `c_ein_zoll` units
// to the inch.
constexpr double c_twips_pro_einheit = 1440.0 / c_ein_zoll;

Rechteck als_rechteck(const QRect& r) {
    // Right and bottom are computed from the size, because `QRect::right()` and `bottom()` lie one
    // pixel short of the edge.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

QCursor lupe(std::string_view name) {
    constexpr int groesse = 24;
    constexpr int mitte_der_linse = 10;
    return QCursor(symbol(name).pixmap(groesse), mitte_der_linse, mitte_der_linse);
}

}  // namespace

Seitenblatt::Seitenblatt(int seite) : m_seite(seite) {
    setObjectName("blatt");
    setMouseTracking(true);
    setMinimumSize(160, 160);
    setFocusPolicy(Qt::NoFocus);
}

QSize Seitenblatt::originalgroesse() const {
    const t_bereichs_layout& bereich = *g.seitentabelle[m_seite - 1].bereich;
    // Independent of the zoom state: a page 8 inches wide at 96 pixels per inch gives 768 pixels.
    // The horizontal resolution serves both directions, which keeps the proportions.
    return QSize(papierbreite_zoll(bereich), papierhoehe_zoll(bereich)) * g_screen_res_x / c_ein_zoll;
}

QSize Seitenblatt::rollweg() const {
    // A page smaller than the widget gives 0 rather than a negative path, so the path is a valid
    // upper bound for the clamp in `zeichne`.
    return (originalgroesse() - size()).expandedTo({0, 0});
}

void Seitenblatt::zeige_seite(int seite) {
    m_seite = seite;
    m_angehalten = false;
    zeichne();
}

void Seitenblatt::rolle_zu(QPoint ursprung) {
    m_ursprung = ursprung;
    zeichne();
}

void Seitenblatt::schalte_zoom() {
    m_gezoomt = !m_gezoomt;
    rolle_zu({rollweg().width() / 2, 0});
}

QRect Seitenblatt::platz_des_blatts() const {
    const QSize groesse =
        m_gezoomt ? originalgroesse()
                  : originalgroesse().scaled(size().shrunkBy({c_rand, c_rand, c_rand, c_rand}), Qt::KeepAspectRatio);
    const QSize frei = size() - groesse;
    // In each direction the sheet is centred if there is room left, and otherwise shifted by the
    // origin. A whole page leaves at least the two margins free, so the origin has no effect on
    // it.
    return {QPoint(frei.width() > 0 ? frei.width() / 2 : -m_ursprung.x(),
                   frei.height() > 0 ? frei.height() / 2 : -m_ursprung.y()),
            groesse};
}

void Seitenblatt::zeichne() {
    if (m_angehalten)
        return;
    const QSize weg = rollweg();
    // Callers may pass any origin, and a resize may have shortened the path, so the limits are
    // applied here for all of them.
    m_ursprung = {std::clamp(m_ursprung.x(), 0, weg.width()), std::clamp(m_ursprung.y(), 0, weg.height())};
    m_blatt = platz_des_blatts();
    zeichne_papier();
    {
        const TDC::Zustand zustand(dc());
        // Pixels per twip: 768 pixels for 8 inches, or 11520 twips, give 1/15. The shift below
        // comes before the scaling because it is in pixels.
        const double massstab =
            m_blatt.width() / (papierbreite_zoll(*g.seitentabelle[m_seite - 1].bereich) * c_twips_pro_einheit);
        dc().beschneide(als_rechteck(m_blatt));
        dc().verschiebe(m_blatt.x(), m_blatt.y());
        dc().skaliere(massstab, massstab);
        xdrucke_eine_seite(m_seite, dc());
    }
    stelle_rahmen_bereit();
    // The sheet may have moved under a resting mouse, which sends no move event.
    maus_ueber_seite(mapFromGlobal(QCursor::pos()));
    m_bei_aenderung();
}

void Seitenblatt::zeichne_papier() {
    leinwand().loesche(c_hintergrund);
    // The paper is painted over the shadow and leaves only a strip of 3 pixels at the right and
    // bottom.
    dc().fuelle(als_rechteck(m_blatt.translated(3, 3)), c_schatten);
    dc().fuelle(als_rechteck(m_blatt), c_weiss);
    if (!m_gezoomt) {
        // A tab shows on which side the facing page lies.
        QRect reiter({}, m_blatt.size() / 10);
        reiter.moveCenter(m_blatt.center());
        // Uses the page's own number, which decides left or right, not its index in the table.
        const bool ungerade = g.seitentabelle[m_seite - 1].seitennummer % 2 == 1;
        reiter.moveLeft(ungerade ? m_blatt.left() - reiter.width() - 2 : m_blatt.right() + 6);
        dc().fuelle(als_rechteck(reiter), c_weiss);
    } else if (!rollweg().isEmpty()) {
        // No background shows where the page ends.
        dc().rechteck(als_rechteck(m_blatt.adjusted(4, 3, -4, -3)), {c_hellrot, 3});
    }
}

// The zones of header, text and footer, and the gutter.
void Seitenblatt::stelle_rahmen_bereit() {
    const t_page_info& seite = g.seitentabelle[m_seite - 1];
    const t_bereichs_layout& b = *seite.bereich;
    const i32 breite = papierbreite_zoll(b);
    const i32 hoehe = papierhoehe_zoll(b);
    const auto auf_blatt = [&](i32 links, i32 oben, i32 rechts, i32 unten) {
        // The width ratio serves for heights too, since the sheet keeps the paper's proportions.
        // On paper 12000 units wide drawn at 600 pixels, 1000 units become 50 pixels.
        const auto pixel = [&](i32 wert) { return qRound(static_cast<double>(wert) * m_blatt.width() / breite); };
        return Rechteck{m_blatt.x() + pixel(links), m_blatt.y() + pixel(oben), m_blatt.x() + pixel(rechts),
                        m_blatt.y() + pixel(unten)};
    };
    const i32 links = linker_rand_zoll(b) + seitenverschiebung_zoll(m_seite);
    // The page shift is added on both sides, so it moves the zones without changing their width;
    // the gutter is taken from the width on every page.
    const i32 rechts = breite - rechter_rand_zoll(b) - bundsteg_zoll(b) + seitenverschiebung_zoll(m_seite);
    const i32 kopf_unten = kopftext_anfang_zoll(b) + kopftext_hoehe_zoll(b);
    const i32 fuss_unten = hoehe - fusstext_ende_zoll(b);
    const i32 fuss_oben = fuss_unten - fusstext_hoehe_zoll(b);
    const std::array zonen{
        auf_blatt(links, kopftext_anfang_zoll(b), rechts, kopf_unten),
        auf_blatt(links, std::max(oberer_rand_zoll(b), kopf_unten), rechts,
                  std::min(fuss_oben, hoehe - unterer_rand_zoll(b))),
        auf_blatt(links, fuss_oben, rechts, fuss_unten),
    };
    // The gutter lies at the left edge on odd pages and at the right edge on even ones.
    const i32 bund_links = seite.seitennummer % 2 == 1 ? 0 : breite - bundsteg_zoll(b);
    const Rechteck bundsteg = auf_blatt(bund_links, 0, bund_links + bundsteg_zoll(b), hoehe);

    // Captures copies, because the overlay is drawn after this method has returned. The setting is
    // read at each drawing instead, so toggling it takes effect without preparing the zones again.
    leinwand().setze_overlay(0, [=](TDC& dc) {
        if (!g_config.seitenansicht_rahmen)
            return;
        for (const Rechteck& zone : zonen)
            dc.rechteck(zone, {c_schwarz, 0, Strichart::gepunktet});
        if (!bundsteg.leer())
            dc.rechteck(bundsteg, c_kein_stift, {c_schwarz, Fuellart::diagonalkreuz});
    });
}

void Seitenblatt::maus_ueber_seite(QPoint punkt) {
    setCursor(m_gezoomt                 ? lupe("magnifier_minus")
              : m_blatt.contains(punkt) ? lupe("magnifier_plus")
                                        : QCursor(Qt::ArrowCursor));
}

void Seitenblatt::mouseMoveEvent(QMouseEvent* ereignis) {
    maus_ueber_seite(ereignis->pos());
}

void Seitenblatt::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton || m_angehalten)
        return;
    if (m_gezoomt) {
        schalte_zoom();
    } else if (m_blatt.contains(ereignis->pos())) {
        m_gezoomt = true;
        // `m_blatt` still holds the whole page here, so the click can be converted to real size
        // and brought to the middle of the widget. With a factor of 3, a click 200 pixels into the
        // sheet lies at 600; in a widget 800 wide the origin becomes 200.
        const double faktor = static_cast<double>(originalgroesse().width()) / m_blatt.width();
        rolle_zu((ereignis->pos() - m_blatt.topLeft()) * faktor - rect().center());
    }
}
