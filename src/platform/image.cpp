/*
 * Makes pictures from raw pixel rows, from BMP or PNG contents or from a DIB, and reads size,
 * pixels and PNG bytes back out of them. The makers end in the constructor, which keeps nothing of
 * a null QImage, so failed decoding turns into an empty picture. The accessors go through qt(),
 * which stands in a null QImage for an empty picture, so none of them tests for emptiness itself.
 */
#include "platform/image.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

Bild dekodiere_bild(std::span<const std::uint8_t> inhalt, const char* format) {
    // The array borrows the caller's bytes without copying; that holds because reading is finished
    // before this function returns.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(inhalt.data()), static_cast<qsizetype>(inhalt.size()));
    QBuffer puffer(&bytes);
    QImageReader leser(&puffer, format);
    leser.setAutoDetectImageFormat(false);
    return Bild(leser.read());
}

Farbe farbe_in_zeile(const std::uint8_t* zeile, std::size_t x, int bits, std::span<const Farbe> palette) {
    if (bits == 24)
        return {zeile[3 * x + 2], zeile[3 * x + 1], zeile[3 * x]};
    const std::size_t bit = x * bits;
    // The leftmost pixel sits in the highest bits. With 4 bits and x = 3, bit is 12: byte 1,
    // shifted by 0, gives its low half.
    const std::size_t index = (zeile[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
    return index < palette.size() ? palette[index] : c_schwarz;
}

}  // namespace

Bild::Bild(QImage bild) {
    if (bild.isNull())
        return;
    bild.setDevicePixelRatio(1);
    bild_ = std::make_shared<const QImage>(std::move(bild));
}

Bild Bild::aus_zeilen(int breite, int hoehe, int bits_pro_pixel, int zeilenlaenge, std::span<const std::uint8_t> zeilen,
                      std::span<const Farbe> palette) {
    const bool tiefe_bekannt =
        bits_pro_pixel == 1 || bits_pro_pixel == 4 || bits_pro_pixel == 8 || bits_pro_pixel == 24;
    // Rows round up to whole bytes: 10 pixels of 1 bit need 2. The product is 64-bit so that it
    // cannot overflow, and the checks before the division ensure that the row length is not zero.
    if (!tiefe_bekannt || breite <= 0 || hoehe <= 0 || zeilenlaenge < (std::int64_t{breite} * bits_pro_pixel + 7) / 8 ||
        zeilen.size() / zeilenlaenge < static_cast<std::size_t>(hoehe))
        return {};
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // The height comes from the image: if its memory could not be allocated it is 0, no row is
    // written, and the result is empty.
    for (int y = 0; y < bild.height(); ++y) {
        const std::uint8_t* quelle = zeilen.data() + static_cast<std::size_t>(hoehe - 1 - y) * zeilenlaenge;
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const Farbe farbe = farbe_in_zeile(quelle, x, bits_pro_pixel, palette);
            ziel[x] = qRgb(farbe.rot, farbe.gruen, farbe.blau);
        }
    }
    return Bild(std::move(bild));
}

Bild Bild::aus_datei(std::span<const std::uint8_t> inhalt) {
    return dekodiere_bild(inhalt, !inhalt.empty() && inhalt[0] == 'B' ? "bmp" : "png");
}

Bild Bild::aus_dib(std::span<const std::uint8_t> dib) {
    // A file header whose pixel offset is 0 makes the reader take the pixels from right behind the palette.
    constexpr std::size_t dateikopf = 14;
    std::vector<std::uint8_t> datei(dateikopf + dib.size());
    datei[0] = 'B';
    datei[1] = 'M';
    std::ranges::copy(dib, datei.begin() + dateikopf);
    return dekodiere_bild(datei, "bmp");
}

int Bild::breite() const {
    return qt().width();
}

int Bild::hoehe() const {
    return qt().height();
}

std::size_t Bild::bytes() const {
    return static_cast<std::size_t>(qt().sizeInBytes());
}

Farbe Bild::pixel(int x, int y) const {
    if (!qt().valid(x, y))
        return c_weiss;
    const QRgb rgb = qt().pixelFormat().premultiplied() == QPixelFormat::Premultiplied
                         ? qUnpremultiply(qt().pixel(x, y))
                         : qt().pixel(x, y);
    const auto auf_weiss = [alpha = qAlpha(rgb)](int c) {
        // Black with alpha 128 becomes 255 - 128 = 127; alpha 0 gives 255, plain white. The
        // formula needs colours that are not premultiplied, hence the conversion before it.
        return static_cast<std::uint8_t>(255 - (255 - c) * alpha / 255);
    };
    return {auf_weiss(qRed(rgb)), auf_weiss(qGreen(rgb)), auf_weiss(qBlue(rgb))};
}

std::vector<std::uint8_t> Bild::als_png() const {
    QBuffer puffer;
    qt().save(&puffer, "png");
    return {puffer.data().begin(), puffer.data().end()};
}

const QImage& Bild::qt() const {
    static const QImage kein_bild;
    return bild_ ? *bild_ : kein_bild;
}
