/*
 * Exchanges content with the desktop's clipboard, or with a private content kept here where there
 * is no window system. Formats are collected in one QMimeData while an OffeneZwischenablage lives,
 * and the end of the outermost guard hands them over in one go. Reading and the menu queries look
 * at the current clipboard and do not see what is still being collected. Our bytes are converted
 * to and from Qt's text and images on the way out and in.
 */
#include "platform/clipboard.h"

#include "platform/qt_text.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QUuid>
#include <QtEndian>

#include <map>
#include <memory>

namespace {

constexpr char weicher_trennstrich = 5;
constexpr qsizetype bmp_dateikopf = 14;

// Desktops disagree on the name of a metafile; the first is the one that we offer.
QStringList mimetypen(t_ablageformat format) {
    switch (format) {
    case t_ablageformat::block:
        return {"application/x-morvek-block"};
    case t_ablageformat::grafik:
        return {"application/x-morvek-grafik"};
    case t_ablageformat::chemie:
        return {"application/x-morvek-chemie"};
    case t_ablageformat::svg:
        return {"image/svg+xml"};
    case t_ablageformat::png:
        return {"image/png"};
    case t_ablageformat::wmf:
        return {"image/wmf", "image/x-wmf"};
    case t_ablageformat::text:
    case t_ablageformat::dib:
        break;
    }
    // Text and images have no name here, because QMimeData handles them through calls of their
    // own.
    return {};
}

// Tells our own block marker from that of a second running program, whose work file is not ours.
const QByteArray& prozesskennung() {
    static const QByteArray kennung = QUuid::createUuid().toByteArray();
    return kennung;
}

// Number of living guards; only the step back to zero publishes l_neuer_inhalt, which is null
// until the first format is added.
int l_offen = 0;
std::unique_ptr<QMimeData> l_neuer_inhalt;
std::unique_ptr<QMimeData> l_inhalt_ohne_desktop;
std::map<t_ablageformat, bool> l_bekannte_antworten;

// Null where the program runs without a window system.
QClipboard* desktop_ablage() {
    static QPointer<QClipboard> ablage;
    // The pointer turns null when the clipboard object is destroyed; a later application's
    // clipboard is then fetched and watched anew, and the old answers are dropped.
    if (!ablage && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        ablage = QGuiApplication::clipboard();
        l_bekannte_antworten.clear();
        QObject::connect(ablage, &QClipboard::dataChanged, [] { l_bekannte_antworten.clear(); });
    }
    return ablage;
}

const QMimeData* inhalt() {
    const QClipboard* ablage = desktop_ablage();
    return ablage ? ablage->mimeData() : l_inhalt_ohne_desktop.get();
}

void ersetze_inhalt(std::unique_ptr<QMimeData> neu) {
    if (QClipboard* ablage = desktop_ablage())
        ablage->setMimeData(neu.release());
    else
        l_inhalt_ohne_desktop = std::move(neu);
    // Without a desktop no signal reports the change, so the answers are dropped here as well.
    l_bekannte_antworten.clear();
}

Bytes kopiere(const auto& bytes) {
    return {bytes.begin(), bytes.end()};
}

QString text_fuer_desktop(std::string_view text) {
    std::string sichtbar(text);
    std::erase(sichtbar, weicher_trennstrich);
    return zu_qt(sichtbar).replace("\r\n", "\n").replace('\v', '\n');
}

std::string text_vom_desktop(QString text) {
    // The appended zero makes the search succeed in any case: a text without a zero keeps its full
    // length, one with a zero ends there.
    text.truncate((text + QChar(0)).indexOf(QChar(0)));
    // All line ends become LF first, so that CR LF does not turn into CR CR LF.
    text.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    // In composed form an a followed by a combining diaeresis becomes one letter, which code page
    // 1252 has.
    return von_qt(text.normalized(QString::NormalizationForm_C));
}

// Qt reads bitmaps only with their file header, which says where the pixels begin.
QImage bild_aus_dib(const QByteArray& dib) {
    constexpr qsizetype infokopf = 40;
    if (dib.size() < infokopf)
        return {};
    const auto kopfgroesse = qFromLittleEndian<quint32>(dib.data());
    const auto bits = qFromLittleEndian<quint16>(dib.data() + 14);
    // Zero stands for the full palette of a low-depth bitmap. With 8 bits that is 256 entries of 4
    // bytes, so behind a 40-byte header the pixels begin at 14 + 40 + 1024 = 1078.
    auto farben = qFromLittleEndian<quint32>(dib.data() + 32);
    if (farben == 0 && bits <= 8)
        farben = 1U << bits;

    QByteArray kopf = QByteArray("BM").leftJustified(bmp_dateikopf, '\0');
    qToLittleEndian<quint32>(bmp_dateikopf + dib.size(), kopf.data() + 2);
    qToLittleEndian<quint32>(bmp_dateikopf + kopfgroesse + 4 * farben, kopf.data() + 10);
    return QImage::fromData(kopf + dib, "BMP");
}

// A bitmap has no transparency, so the image is laid on white paper. A bitmap of one bit a pixel counts as black and
// white, so two other colours take more.
std::optional<Bytes> dib_aus_bild(QImage bild) {
    const QList<QRgb> schwarzweiss{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    const auto farben = bild.colorTable();
    if (bild.depth() == 1 && farben != schwarzweiss &&
        farben != QList<QRgb>(schwarzweiss.rbegin(), schwarzweiss.rend()))
        bild = bild.convertToFormat(QImage::Format_Indexed8);
    if (bild.hasAlphaChannel()) {
        QImage papier(bild.size(), QImage::Format_RGB32);
        papier.fill(Qt::white);
        // A new image has a default resolution; without these lines the picture's physical size
        // would be lost.
        papier.setDotsPerMeterX(bild.dotsPerMeterX());
        papier.setDotsPerMeterY(bild.dotsPerMeterY());
        QPainter(&papier).drawImage(papier.rect(), bild);
        bild = papier;
    }
    QBuffer datei;
    if (bild.isNull() || !bild.save(&datei, "BMP"))
        return std::nullopt;
    return kopiere(datei.data().mid(bmp_dateikopf));
}

std::optional<QString> angebotener_typ(const QMimeData& daten, t_ablageformat format) {
    for (const QString& typ : mimetypen(format))
        if (daten.hasFormat(typ))
            return typ;
    return std::nullopt;
}

bool bietet_an(const QMimeData& daten, t_ablageformat format) {
    if (format == t_ablageformat::text)
        return daten.hasText();
    if (format == t_ablageformat::dib)
        return daten.hasImage();
    const std::optional<QString> typ = angebotener_typ(daten, format);
    return typ && (format != t_ablageformat::block || daten.data(*typ) == prozesskennung());
}

}  // namespace

OffeneZwischenablage::OffeneZwischenablage() {
    ++l_offen;
}

OffeneZwischenablage::~OffeneZwischenablage() {
    if (--l_offen == 0 && l_neuer_inhalt)
        ersetze_inhalt(std::move(l_neuer_inhalt));
}

void lege_in_zwischenablage(t_ablageformat format, Bytesicht daten) {
    // With no guard open outside, this one is the outermost and publishes the format on return.
    const OffeneZwischenablage offen;
    if (!l_neuer_inhalt)
        l_neuer_inhalt = std::make_unique<QMimeData>();

    const QByteArray bytes(als_text(daten).data(), static_cast<qsizetype>(daten.size()));
    if (format == t_ablageformat::text)
        l_neuer_inhalt->setText(text_fuer_desktop(als_text(daten)));
    else if (format == t_ablageformat::dib)
        l_neuer_inhalt->setImageData(bild_aus_dib(bytes));
    else
        l_neuer_inhalt->setData(mimetypen(format).front(), format == t_ablageformat::block ? prozesskennung() : bytes);
}

bool zwischenablage_enthaelt(t_ablageformat format) {
    if (const auto bekannt = l_bekannte_antworten.find(format); bekannt != l_bekannte_antworten.end())
        return bekannt->second;
    const QMimeData* daten = inhalt();
    const bool antwort = daten && bietet_an(*daten, format);
    l_bekannte_antworten[format] = antwort;
    return antwort;
}

std::optional<Bytes> lies_aus_zwischenablage(t_ablageformat format) {
    const QMimeData* daten = inhalt();
    if (!daten || !bietet_an(*daten, format))
        return std::nullopt;
    if (format == t_ablageformat::text)
        return kopiere(text_vom_desktop(daten->text()));
    if (format == t_ablageformat::dib)
        return dib_aus_bild(qvariant_cast<QImage>(daten->imageData()));
    return kopiere(daten->data(angebotener_typ(*daten, format).value_or(QString())));
}

void leere_zwischenablage() {
    // Takes effect at once, even under an open guard; formats already collected stay and replace
    // the empty content when the guard ends.
    ersetze_inhalt(std::make_unique<QMimeData>());
}
