/*
 * Paints a document's ruler and turns a mouse drag on it into a new paragraph layout. show_ruler()
 * stores the data to draw; a press chooses the marker and takes the indents of the marked
 * paragraphs, moves update zug_, and the release passes the computed layout to abgelegt_. While
 * zug_ is set, painting shows the layout a drop would give, and a guide line lies over the text.
 * New data from show_ruler() ends a running drag without a result.
 */
#include "app/document_ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/canvas.h"

namespace {

constexpr int c_bereichshoehe = 17;
constexpr int c_oben = TRuler::skalenbreite;
constexpr int c_unten = c_oben + c_bereichshoehe - 1;
constexpr int c_markenbreite = 5;  // to either side
constexpr int c_markenhoehe = 7;
constexpr i32 c_tab_fangweite_zoll = 350;
constexpr int c_hilfslinien_ebene = 100;
constexpr QRgb c_akzent = 0x1976d2;

// Rests on the order of the enumeration: kinds after strich are neither drawn nor taken by the
// mouse.
bool ist_sichtbar(const t_tab& tab) {
    return tab.art <= t_tab_eintrag::strich;
}

void zeichne_dreieck(QPainter& maler, int x, int basis, int spitze) {
    // The half pixel puts the tip in the middle of the marker's column. For x = 20 the base runs
    // from 15 to 26, five pixels to either side of column 20.
    const double mitte = x + 0.5;
    maler.drawPolygon(QPolygonF({{mitte - c_markenbreite - 0.5, double(basis)},
                                 {mitte + c_markenbreite + 0.5, double(basis)},
                                 {mitte, double(spitze)}}));
}

// A tab stop's mark: a stem two pixels wide that starts at the stop's pixel, on a foot that points the way the text
// runs from the stop (both ways for a centred or decimal stop); a bar stop is a stem alone.
constexpr int c_stielbreite = 2;
constexpr int c_fussbreite = 7;

bool fuss_rechts(t_tab_eintrag art) {
    return art != t_tab_eintrag::rechts && art != t_tab_eintrag::strich;
}

bool fuss_links(t_tab_eintrag art) {
    return art != t_tab_eintrag::links && art != t_tab_eintrag::strich;
}

// The columns of the mark, from the stop's pixel; the last one included.
std::pair<int, int> spalten_der_marke(t_tab_eintrag art) {
    // Gives 0 to 6 for a left stop, -5 to 1 for a right one, -5 to 6 for a centred one and 0 to 1
    // for a bar. zug_bei() tests hits with these numbers, so they must change together with
    // zeichne_tab().
    return {fuss_links(art) ? c_stielbreite - c_fussbreite : 0,
            fuss_rechts(art) ? c_fussbreite - 1 : c_stielbreite - 1};
}

void zeichne_tab(QPainter& maler, int x, t_tab_eintrag art, const QBrush& farbe) {
    constexpr int fuss = c_unten - 5;
    if (art == t_tab_eintrag::strich) {
        maler.fillRect(x, c_oben + 2, c_stielbreite, c_bereichshoehe - 5, farbe);
        return;
    }
    // The stem's eight rows end level with the two rows of the foot.
    maler.fillRect(x, fuss - 6, c_stielbreite, 8, farbe);
    if (fuss_rechts(art))
        maler.fillRect(x, fuss, c_fussbreite, 2, farbe);
    if (fuss_links(art))
        maler.fillRect(x + c_stielbreite - c_fussbreite, fuss, c_fussbreite, 2, farbe);
    if (art == t_tab_eintrag::dezimal)
        maler.fillRect(x + 4, fuss - 4, 2, 2, farbe);
}

}  // namespace

// massstab comes from the private base Linealmassstab. That base is listed before TRuler, so the
// scale is already constructed when TRuler receives it.
TDokumentLineal::TDokumentLineal(Leinwand& text, std::function<void(const std::optional<t_absatz_layout>&)> abgelegt,
                                 std::function<std::optional<std::vector<t_einzuege>>()> im_block)
    : TRuler(Qt::Horizontal, massstab), text_(text), abgelegt_(std::move(abgelegt)), im_block_(std::move(im_block)) {
    setFixedHeight(skalenbreite + c_bereichshoehe);
}

void TDokumentLineal::show_ruler(const t_linealdaten& daten) {
    // Equal data must return here, or any refresh would end a running drag. Changed data does end
    // it, since the drag may hold the index of a stop that has moved or gone.
    if (daten == daten_)
        return;
    daten_ = daten;
    massstab.set_screen_zoom(daten.zoom);
    zeichne_lineal(daten.ursprung);
    zug_.reset();
    text_.entferne_overlay(c_hilfslinien_ebene);
}

void TDokumentLineal::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    zeichne_textbereich(maler);
    zeichne_skala(maler);

    t_linealdaten daten = daten_;
    // If the drop would give no layout, the unchanged one is drawn.
    if (zug_)
        daten.layout = ergebnis(*zug_).value_or(daten.layout);
    zeichne_tabs(maler, daten);
    zeichne_einzuege(maler, daten);
    // Painted last, so that the hatching covers the markers too.
    if (daten.gemischt())
        maler.fillRect(0, c_oben, width(), c_bereichshoehe - 1, QBrush(palette().mid().color(), Qt::Dense6Pattern));
}

void TDokumentLineal::zeichne_textbereich(QPainter& maler) const {
    const QColor rand = palette().mid().color();
    maler.fillRect(QRect(QPoint(pixel(0), 0), QPoint(pixel(daten_.spaltenbreite), c_unten)), palette().base());
    maler.fillRect(0, c_unten, width(), 1, rand);
    maler.fillRect(pixel(0), c_oben, 1, c_bereichshoehe, rand);
    maler.fillRect(pixel(daten_.spaltenbreite), c_oben, 1, c_bereichshoehe, rand);
    // The paper's right edge, counted from the text margin like the other positions: a paper 12000
    // wide with a margin of 1000 ends at 11000.
    maler.fillRect(pixel(daten_.papierbreite - daten_.linker_rand), c_oben, 1, c_bereichshoehe,
                   QBrush(palette().windowText().color(), Qt::Dense4Pattern));
}

void TDokumentLineal::zeichne_tabs(QPainter& maler, const t_linealdaten& daten) const {
    for (const i32 position : standardtabs(daten, wert_zoll(width())))
        maler.fillRect(pixel(position), c_unten - 4, 1, 4, palette().dark());
    for (const t_tab& tab : daten.layout.tabs)
        if (ist_sichtbar(tab))
            zeichne_tab(maler, pixel(tab.position_zoll), tab.art, palette().windowText());
}

// The first-line mark hangs from the top and the left indent stands on the bottom, so zug_bei()
// can tell them apart by height when both lie at one position.
void TDokumentLineal::zeichne_einzuege(QPainter& maler, const t_linealdaten& daten) const {
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(c_akzent));
    zeichne_dreieck(maler, pixel(daten.layout.erstzeileneinzug_zoll), c_oben, c_oben + c_markenhoehe);
    zeichne_dreieck(maler, pixel(daten.layout.linker_einzug_zoll), c_unten, c_unten - c_markenhoehe);
    zeichne_dreieck(maler, pixel(daten.rechter_einzug()), c_unten, c_unten - c_markenhoehe);
}

// The order of the tests settles overlaps: the right indent wins at any height in the band, then
// the left or first-line indent by height, and tab stops come last.
TDokumentLineal::Zug TDokumentLineal::zug_bei(QPoint punkt) const {
    // Keeps the marker from jumping to the mouse. A marker at pixel 100 taken at 97 gives 3, which
    // is added to the mouse position for the rest of the drag.
    const auto versatz = [&](i32 position) { return pixel(position) - punkt.x(); };
    const auto trifft = [&](i32 position) { return std::abs(versatz(position)) <= c_markenbreite + 3; };
    const auto zug = [&](t_linealgriff griff, i32 position) { return Zug{griff, versatz(position), punkt}; };
    const t_absatz_layout& layout = daten_.layout;

    if (punkt.y() >= c_oben - 10) {
        const bool unten = punkt.y() >= c_oben + c_markenhoehe;
        if (trifft(daten_.rechter_einzug()))
            return zug({t_linealmarke::rechter_einzug}, daten_.rechter_einzug());
        if (unten && trifft(layout.linker_einzug_zoll))
            return zug({t_linealmarke::linker_einzug}, layout.linker_einzug_zoll);
        if (!unten && trifft(layout.erstzeileneinzug_zoll))
            return zug({t_linealmarke::erste_zeile}, layout.erstzeileneinzug_zoll);
    }
    // A stop is taken on its mark and within a fixed distance of its position; of several, the nearest.
    std::optional<int> naechster;
    for (int i = 0; i < layout.tabs.anzahl && punkt.y() >= c_oben; ++i) {
        const t_tab& tab = layout.tabs[i];
        const auto [links, rechts] = spalten_der_marke(tab.art);
        // The mouse's column counted from the stop's pixel, as spalten_der_marke() counts.
        const int spalte = -versatz(tab.position_zoll);
        const bool getroffen = (spalte >= links && spalte <= rechts) ||
                               std::abs(wert_zoll(punkt.x()) - tab.position_zoll) <= c_tab_fangweite_zoll;
        // Of two stops equally near, the one with the lower index stays chosen.
        if (ist_sichtbar(tab) && getroffen &&
            (!naechster ||
             std::abs(versatz(tab.position_zoll)) < std::abs(versatz(layout.tabs[*naechster].position_zoll))))
            naechster = i;
    }
    if (naechster)
        return zug({t_linealmarke::tab, *naechster}, layout.tabs[*naechster].position_zoll);
    // No marker was hit, so there is no offset to keep. The drag still runs, and ergebnis() passes
    // g_neue_tabart along for a stop set by a click.
    return {{}, 0, punkt};
}

t_linealdaten TDokumentLineal::beim_zug(const Zug& zug) const {
    t_linealdaten daten = daten_;
    daten.absaetze = zug.absaetze;
    return daten;
}

// Serves both the preview and the drop, so what is painted is what gets delivered. The last
// argument is true once the mouse is below the ruler.
std::optional<t_absatz_layout> TDokumentLineal::ergebnis(const Zug& zug) const {
    return lasse_los(beim_zug(zug), zug.griff, wert_zoll(zug.punkt.x() + zug.versatz), g_neue_tabart,
                     zug.punkt.y() > height());
}

void TDokumentLineal::zeige_zug() {
    const int x = pixel(raste_ein(beim_zug(*zug_), zug_->griff.marke, wert_zoll(zug_->punkt.x() + zug_->versatz)));
    // Position and height are captured by value, because the overlay may be drawn again after zug_
    // has changed or been reset.
    text_.setze_overlay(c_hilfslinien_ebene, [x, hoehe = text_.hoehe()](TDC& dc) {
        dc.invertiere({x, 0, x + 1, hoehe});
    });
    update();
}

void TDokumentLineal::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton)
        return;
    zug_ = zug_bei(ereignis->pos());
    zug_->absaetze = im_block_();
    zeige_zug();
}

void TDokumentLineal::mouseMoveEvent(QMouseEvent* ereignis) {
    if (!zug_)
        return;
    zug_->punkt = ereignis->pos();
    zeige_zug();
}

void TDokumentLineal::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (!zug_ || ereignis->button() != Qt::LeftButton)
        return;
    zug_->punkt = ereignis->pos();
    // The drag is ended before abgelegt_ runs, since the callback can lead to a repaint or to
    // show_ruler(), which should not meet the old drag.
    const std::optional<t_absatz_layout> layout = ergebnis(*std::exchange(zug_, std::nullopt));
    text_.entferne_overlay(c_hilfslinien_ebene);
    update();
    abgelegt_(layout);
}
