#include "platform/printer.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/file_system.h"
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

namespace {

constexpr int c_neue_datei = 0666;     // less the umask, as for any file the user makes
constexpr int c_private_datei = 0600;  // in the temporary folder, which other users share

// A new file of a name that nobody else uses, beginning with `vorsatz`, in that folder; empty when none can be made
// there.
QString neue_nachbardatei(const Pfad& ordner, std::string_view vorsatz, int modus = c_neue_datei) {
    constexpr int c_versuche = 100;
    for (int versuch = 0; versuch < c_versuche; ++versuch) {
        const QString name = zu_qt(
            ordner / (std::string(vorsatz) + "." + std::to_string(QRandomGenerator::global()->generate() % 1000000)));
        const int datei = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (datei >= 0) {
            ::close(datei);
            return name;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

// What the print dialog chose beyond paper, orientation and copies: the print system's own options.
const auto c_druckoptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The print system takes the file with the options that Qt would give it, so the job comes out as if Qt had sent it.
bool an_drucker_senden(QPrinter& drucker, const QString& datei, bool querformat, const QString& titel) {
    std::vector<std::pair<QByteArray, QByteArray>> optionen{{"media", drucker.pageLayout().pageSize().key().toUtf8()}};
    switch (drucker.duplex()) {
    case QPrinter::DuplexNone:
        optionen.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        optionen.emplace_back("sides", querformat ? "two-sided-short-edge" : "two-sided-long-edge");
        break;
    case QPrinter::DuplexLongSide:
        optionen.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        optionen.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (querformat)
        optionen.emplace_back("landscape", "");
    const QStringList weitere = drucker.printEngine()->property(c_druckoptionen).toStringList();
    for (qsizetype i = 0; i + 1 < weitere.size(); i += 2)
        optionen.emplace_back(weitere[i].toUtf8(), weitere[i + 1].toUtf8());
    std::vector<cups_option_t> liste;
    for (auto& [name, wert] : optionen)
        liste.push_back({name.data(), wert.data()});
    // The name of a printer's instance follows its own after a slash.
    const QByteArray ziel = drucker.printerName().section('/', 0, 0).toUtf8();
    return cupsPrintFile2(CUPS_HTTP_DEFAULT, ziel.constData(), QFile::encodeName(datei).constData(),
                          titel.toUtf8().constData(), static_cast<int>(liste.size()), liste.data()) > 0;
}

// The chosen file gets the pages with the character lists of the symbol and formula fonts written anew, as a
// replacement in one step, and keeps its mode. `zwischen`, a file beside it, is taken as it stands when nothing
// changes. Only the file and the lists that change are held.
bool an_die_stelle_setzen(const QString& zwischen, bool ist_nachbar, const Pfad& ziel) {
    QFile quelle(zwischen);
    if (!quelle.open(QFile::ReadOnly))
        return false;
    const qint64 groesse = quelle.size();
    uchar* const abbild = groesse > 0 ? quelle.map(0, groesse) : nullptr;
    if (!abbild)
        return false;
    const QByteArray pdf = QByteArray::fromRawData(reinterpret_cast<const char*>(abbild), groesse);
    const std::optional<std::vector<QByteArray>> stuecke = symbolzeichen_stuecke(pdf);
    const Pfad datei = folge_links(ziel);
    struct stat bisher {};
    if (!stuecke && ist_nachbar) {
        if (::stat(datei.c_str(), &bisher) == 0 &&
            ::chmod(QFile::encodeName(zwischen).constData(), bisher.st_mode & 07777) != 0)
            return false;
        return ::rename(QFile::encodeName(zwischen).constData(), datei.c_str()) == 0;
    }
    QSaveFile neu(zu_qt(datei));
    neu.setDirectWriteFallback(true);
    if (!neu.open(QFile::WriteOnly))
        return false;
    for (const QByteArray& stueck : stuecke ? *stuecke : std::vector{pdf})
        if (neu.write(stueck) != stueck.size())
            return false;
    return neu.commit();
}

}  // namespace

bool kann_druckdatei_sein(const Pfad& datei) {
    struct stat status {};
    return ::stat(datei.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

struct Druckauftrag::Daten {
    QPrinter& einstellungen;
    bool querformat;
    Pfad datei;  // the chosen PDF file; empty for the printer
    QString zwischen{};
    bool zwischen_ist_nachbar = false;
    QPrinter seiten{QPrinter::HighResolution};
    QPainter maler{};
    std::optional<TDC> seite{};
    bool geschlossen = false;
    bool fehlerhaft = false;
    bool beschrieben = false;

    ~Daten() {
        seite.reset();
        if (maler.isActive())
            maler.end();
        if (!zwischen.isEmpty())
            QFile::remove(zwischen);
    }

    // The pages go to a file of the job's own: beside the chosen file, where it can replace it at once; in the
    // temporary folder for the printer, or for a file that may be written but its folder may not.
    void waehle_zwischendatei() {
        if (datei.empty()) {
            zwischen = neue_nachbardatei(pfad_von_qt(QDir::tempPath()), "morvek-druck", c_private_datei);
            return;
        }
        const Pfad ziel = folge_links(datei);
        if (!kann_druckdatei_sein(ziel))
            return;
        zwischen = neue_nachbardatei(ziel.ordner().empty() ? Pfad(".") : ziel.ordner(), "." + ziel.dateiname().utf8());
        zwischen_ist_nachbar = !zwischen.isEmpty();
        if (zwischen.isEmpty() && ist_normale_datei(ziel) && ::access(ziel.c_str(), W_OK) == 0)
            zwischen = neue_nachbardatei(pfad_von_qt(QDir::tempPath()), "morvek-druck", c_private_datei);
    }
};

Druckauftrag::Druckauftrag(Drucker& drucker, std::string_view name, bool querformat)
    : daten_(new Daten{drucker.qt(), querformat, drucker.druckt_in_datei() ? drucker.datei() : Pfad()}) {
    const QPrinter& von = drucker.qt();
    QPrinter& seiten = daten_->seiten;
    seiten.setOutputFormat(QPrinter::PdfFormat);
    seiten.setResolution(von.resolution());
    seiten.setPageLayout(von.pageLayout());
    seiten.setFullPage(true);
    seiten.setPageOrientation(querformat ? QPageLayout::Landscape : QPageLayout::Portrait);
    seiten.setColorMode(von.colorMode());
    seiten.setCreator(von.creator());
    seiten.setDocName(zu_qt(name));
    daten_->waehle_zwischendatei();
    daten_->fehlerhaft = daten_->zwischen.isEmpty();
    seiten.setOutputFileName(daten_->zwischen);
}

Druckauftrag::~Druckauftrag() = default;
Druckauftrag::Druckauftrag(Druckauftrag&&) noexcept = default;
Druckauftrag& Druckauftrag::operator=(Druckauftrag&&) noexcept = default;

bool Druckauftrag::querformat() const {
    return daten_->querformat;
}

TDC* Druckauftrag::beginne_seite() {
    QPainter& maler = daten_->maler;
    QPrinter& drucker = daten_->seiten;
    daten_->seite.reset();
    if (daten_->fehlerhaft || daten_->geschlossen || (maler.isActive() ? !drucker.newPage() : !maler.begin(&drucker)))
        return nullptr;
    daten_->beschrieben = true;
    maler.setClipping(false);
    maler.setWorldTransform(
        QTransform::fromScale(drucker.logicalDpiX() / c_twips_pro_zoll, drucker.logicalDpiY() / c_twips_pro_zoll));
    maler.setRenderHint(QPainter::LosslessImageRendering);
    return &daten_->seite.emplace(maler, Geraet::papier, c_twips_pro_zoll);
}

bool Druckauftrag::schliesse() {
    Daten& d = *daten_;
    d.seite.reset();
    if (!d.geschlossen && d.maler.isActive())
        d.fehlerhaft = !d.maler.end() || d.seiten.printerState() == QPrinter::Error || ist_abgeschnitten(d.zwischen) ||
                       d.fehlerhaft;
    d.geschlossen = true;
    return !d.fehlerhaft;
}

bool Druckauftrag::beende() {
    Daten& d = *daten_;
    if (!schliesse())
        return false;
    if (!d.beschrieben)
        return true;
    const bool gelungen = d.datei.empty()
                              ? an_drucker_senden(d.einstellungen, d.zwischen, d.querformat, d.seiten.docName())
                              : an_die_stelle_setzen(d.zwischen, d.zwischen_ist_nachbar, d.datei);
    d.beschrieben = false;
    d.fehlerhaft = !gelungen;
    return gelungen;
}
