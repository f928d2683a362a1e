#include "platform/printer.h"

#include <zlib.h>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <optional>

#include "platform/pdf_text_layer.h"
#include "platform/qt_text.h"

namespace {

constexpr double c_twips_pro_zoll = 1440;

// Qt does not notice when the disk runs full under a PDF file.
bool ist_abgeschnitten(const QString& pdf) {
    constexpr qint64 schluss = 16;
    QFile datei(pdf);
    if (!QFileInfo(pdf).isFile() || !datei.open(QFile::ReadOnly))
        return false;
    return !datei.seek(std::max<qint64>(0, datei.size() - schluss)) || !datei.readAll().contains("%%EOF");
}

// Fast enough for pages of a few hundred kilobytes that mostly repeat the same few operators.
constexpr int c_pdf_kompression = 3;

}  // namespace

// Qt compresses every page of a PDF file at zlib's default level and has no setting for it; with a long text that is
// most of the time printing takes. The fast level writes it in a third of the time, for a file a quarter larger. This
// definition takes the place of zlib's for whatever in the program asks for the default level; a named level is kept.
extern "C" __attribute__((visibility("default"))) int deflateInit_(z_streamp strom, int stufe, const char* version,
                                                                   int groesse) {
    constexpr int c_speicherstufe = 8;  // zlib's own
    return deflateInit2_(strom, stufe == Z_DEFAULT_COMPRESSION ? c_pdf_kompression : stufe, Z_DEFLATED, MAX_WBITS,
                         c_speicherstufe, Z_DEFAULT_STRATEGY, version, groesse);
}

Drucker::Drucker() : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (druckt_in_datei())
        drucker_->setPageSize(QPageSize(QPageSize::A4));
    drucker_->setFullPage(true);
    drucker_->setCreator("MORVEK IV");
}

Drucker::~Drucker() = default;

std::string Drucker::name() const {
    return druckt_in_datei() ? "PDF" : von_qt(drucker_->printerName());
}

Papierformat Drucker::papier() const {
    const QPageSize format = drucker_->pageLayout().pageSize();
    const QSize zehntel = (format.size(QPageSize::Millimeter) * 10).toSize();
    return {format.id() == QPageSize::Custom ? 0 : format.windowsId(), zehntel.width(), zehntel.height()};
}

bool Drucker::druckt_in_datei() const {
    return drucker_->outputFormat() == QPrinter::PdfFormat || !drucker_->outputFileName().isEmpty();
}

Pfad Drucker::datei() const {
    return pfad_von_qt(drucker_->outputFileName());
}

void Drucker::setze_datei(const Pfad& datei) {
    drucker_->setOutputFormat(QPrinter::PdfFormat);
    drucker_->setOutputFileName(zu_qt(datei));
}

QPrinter& Drucker::qt() const {
    return *drucker_;
}

struct Druckauftrag::Daten {
    QPrinter& drucker;
    bool querformat;
    // The user's settings, for the next dialog.
    QPageLayout::Orientation ausrichtung = drucker.pageLayout().orientation();
    int kopien = drucker.copyCount();
    QPainter maler{};
    std::optional<TDC> seite{};
};

Druckauftrag::Druckauftrag(Drucker& drucker, std::string_view name, bool querformat)
    : daten_(new Daten{drucker.qt(), querformat}) {
    QPrinter& geraet = drucker.qt();
    geraet.setDocName(zu_qt(name));
    geraet.setFullPage(true);
    geraet.setCopyCount(1);
    geraet.setPageOrientation(querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
}

Druckauftrag::~Druckauftrag() {
    beende();
    daten_->drucker.setPageOrientation(daten_->ausrichtung);
    daten_->drucker.setCopyCount(daten_->kopien);
}

bool Druckauftrag::querformat() const {
    return daten_->querformat;
}

TDC* Druckauftrag::beginne_seite() {
    QPainter& maler = daten_->maler;
    QPrinter& drucker = daten_->drucker;
    daten_->seite.reset();
    if (maler.isActive() ? !drucker.newPage() : !maler.begin(&drucker))
        return nullptr;
    maler.setClipping(false);
    maler.setWorldTransform(
        QTransform::fromScale(drucker.logicalDpiX() / c_twips_pro_zoll, drucker.logicalDpiY() / c_twips_pro_zoll));
    maler.setRenderHint(QPainter::LosslessImageRendering);
    return &daten_->seite.emplace(maler, Geraet::papier, c_twips_pro_zoll);
}

bool Druckauftrag::beende() {
    daten_->seite.reset();
    if (!daten_->maler.isActive())
        return true;
    const QPrinter& drucker = daten_->drucker;
    if (!daten_->maler.end() || drucker.printerState() == QPrinter::Error ||
        ist_abgeschnitten(drucker.outputFileName()))
        return false;
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        berichtige_symbolzeichen(drucker.outputFileName());
    return true;
}
