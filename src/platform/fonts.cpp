#include "platform/fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/code_page.h"
#include "platform/file_system.h"
#include "platform/qt_text.h"

namespace {

constexpr std::size_t c_laengster_name = 32;
constexpr int c_messgroesse = 2048;
// Qt thickens a family that has no bold face only when the font is asked for at a small size.
constexpr int c_ladegroesse = 48;
constexpr double c_kuenstliche_neigung = 0.2;
constexpr std::size_t c_max_groessen = 24;

// Documents name these families, so the free fonts with the same measures stand in under their names.
struct Vertretung {
    std::string_view name;
    const char* vertreter;
};
constexpr Vertretung c_vertretungen[] = {{"Times New Roman", "Liberation Serif"},
                                         {"Arial", "Liberation Sans"},
                                         {"Courier New", "Liberation Mono"},
                                         {"Symbol", "Standard Symbols PS"}};

// Qt lists a family that several foundries make as "Family [Foundry]".
QStringList familien_des_systems() {
    QStringList familien = QFontDatabase::families();
    for (QString& familie : familien)
        familie = familie.section(QLatin1String(" ["), 0, 0);
    return familien;
}

QString systemname(std::string_view familie) {
    QString name = zu_qt(familie);
    const auto* vertretung = std::ranges::find(c_vertretungen, familie, &Vertretung::name);
    if (vertretung == std::end(c_vertretungen))
        return name;
    const QStringList familien = familien_des_systems();
    return familien.contains(name) || !familien.contains(vertretung->vertreter) ? name : vertretung->vertreter;
}

// Symbol fonts map the raw codes, some of them in the private use area.
quint32 suche_glyphe(const QRawFont& font, int code) {
    for (const int unicode : {int{zu_unicode(static_cast<char>(code))}, code, 0xF000 + code}) {
        const QChar zeichen(unicode);
        quint32 glyphe = 0;
        int anzahl = 1;
        if (font.glyphIndexesForChars(&zeichen, 1, &glyphe, &anzahl) && glyphe != 0)
            return glyphe;
    }
    return 0;
}

// A big-endian 16-bit entry of a font table, as a fraction of the font size.
double tabellenwert(const QRawFont& font, const char* tabelle, int stelle, double ersatz) {
    const QByteArray bytes = font.fontTable(tabelle);
    if (bytes.size() < stelle + 2 || font.unitsPerEm() <= 0)
        return ersatz;
    const auto wert = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[stelle]) << 8 |
                                                static_cast<std::uint8_t>(bytes[stelle + 1]));
    return wert == 0 ? ersatz : wert / font.unitsPerEm();
}

// By the italic angle, or the italic bit of the style.
bool ist_kursiver_schnitt(const QRawFont& font) {
    const QByteArray kopf = font.fontTable("head");
    return kopf.size() < 46 || (kopf[45] & 2) || tabellenwert(font, "post", 4, 0) != 0;
}

Schriftmasse vermesse(const QRawFont& font, const std::array<quint32, 256>& glyphen, double neigung) {
    Schriftmasse masse;
    masse.oberlaenge = font.ascent() / c_messgroesse;
    masse.unterlaenge = font.descent() / c_messgroesse;
    // Some fonts give only the extent of their letters without accents, so that lines would touch.
    if (masse.oberlaenge + masse.unterlaenge < 1.05) {
        masse.oberlaenge = std::max(masse.oberlaenge, 0.9);
        masse.unterlaenge = std::max(masse.unterlaenge, 0.22);
    }
    masse.mittlere_breite = font.averageCharWidth() / c_messgroesse;
    masse.unterstrich_lage = std::max(tabellenwert(font, "post", 8, -0.1), -masse.unterlaenge / 2);
    masse.unterstrich_dicke = tabellenwert(font, "post", 10, 0.05);
    masse.durchstrich_dicke = tabellenwert(font, "OS/2", 26, 0.05);
    masse.durchstrich_lage = tabellenwert(font, "OS/2", 28, masse.oberlaenge / 3);

    std::array<QPointF, 256> vorschuebe{};
    font.advancesForGlyphIndexes(glyphen.data(), vorschuebe.data(), 256, QRawFont::UseDesignMetrics);
    for (std::size_t code = 1; code < glyphen.size(); ++code) {
        const QRectF tinte = font.boundingRect(glyphen[code]);
        const double ueberhang = -tinte.top() * neigung;
        const double vorschub = vorschuebe[code].x();
        masse.zeichen[code] = {.vorschub = vorschub / c_messgroesse,
                               .links = tinte.left() / c_messgroesse,
                               .rechts = (vorschub - tinte.right() - ueberhang) / c_messgroesse,
                               .vorhanden = glyphen[code] != 0,
                               .ohne_tinte = glyphen[code] != 0 && tinte.isEmpty()};
    }
    return masse;
}

}  // namespace

std::vector<std::string> installierte_schriftfamilien() {
    QStringList familien = familien_des_systems();
    for (const auto& [name, vertreter] : c_vertretungen)
        if (familien.contains(vertreter))
            familien.append(zu_qt(name));
    familien.removeDuplicates();
    familien.sort(Qt::CaseInsensitive);

    std::vector<std::string> namen;
    for (const QString& familie : familien) {
        std::string name = von_qt(familie);
        const bool sammelname = familie == u"Monospace" || familie == u"Sans Serif" || familie == u"Serif";
        if (!name.empty() && name.size() <= c_laengster_name && zu_qt(name) == familie && !sammelname)
            namen.push_back(std::move(name));
    }
    return namen;
}

bool lade_schriftdatei(const Pfad& datei) {
    // Reading a pipe of that name would hold the program until somebody writes to it.
    return ist_normale_datei(datei) && QFontDatabase::addApplicationFont(zu_qt(datei)) >= 0;
}

struct Schrift::Daten {
    std::string familie;
    QRawFont vorlage;
    std::array<quint32, 256> glyphen{};
    Schriftmasse masse;
    double neigung = 0;
    std::map<long, QRawFont> groessen;  // by 64ths of a device unit
};

Schrift::Schrift(std::string_view familie, bool fett, bool kursiv) : daten_(std::make_shared<Daten>()) {
    QFont font(systemname(familie));
    font.setPixelSize(c_ladegroesse);
    font.setBold(fett);
    font.setItalic(kursiv);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoSubpixelAntialias));

    daten_->familie = familie;
    daten_->vorlage = QRawFont::fromFont(font);
    // Qt would slant an upright face itself, but half as much again in a PDF as on the screen.
    if (kursiv && !ist_kursiver_schnitt(daten_->vorlage)) {
        font.setItalic(false);
        daten_->vorlage = QRawFont::fromFont(font);
        daten_->neigung = c_kuenstliche_neigung;
    }
    daten_->vorlage.setPixelSize(c_messgroesse);
    for (int code = 1; code < 256; ++code)
        daten_->glyphen[code] = suche_glyphe(daten_->vorlage, code);
    daten_->masse = vermesse(daten_->vorlage, daten_->glyphen, daten_->neigung);
    // The pieces of large brackets and integrals rise far above what the substitute declares.
    if (familie == "Symbol") {
        daten_->masse.oberlaenge = 1.005;
        daten_->masse.unterlaenge = 0.22;
    }
}

const Schrift& Schrift::hole(std::string_view familie, bool fett, bool kursiv) {
    // Never destroyed: Qt's font engines must not outlive the application object, and static objects would.
    static auto& geladen = *new std::map<std::tuple<std::string, bool, bool>, Schrift, std::less<>>;
    auto gefunden = geladen.find(std::tuple(familie, fett, kursiv));
    if (gefunden == geladen.end())
        gefunden =
            geladen.emplace(std::tuple(std::string(familie), fett, kursiv), Schrift(familie, fett, kursiv)).first;
    return gefunden->second;
}

const std::string& Schrift::familie() const {
    return daten_->familie;
}

const Schriftmasse& Schrift::masse() const {
    return daten_->masse;
}

double Schrift::neigung() const {
    return daten_->neigung;
}

std::uint32_t Schrift::glyphe(char zeichen) const {
    return daten_->glyphen[static_cast<std::uint8_t>(zeichen)];
}

const QRawFont& Schrift::qt(double groesse) const {
    const long schluessel = std::lround(groesse * 64);
    if (const auto gefunden = daten_->groessen.find(schluessel); gefunden != daten_->groessen.end())
        return gefunden->second;
    if (daten_->groessen.size() >= c_max_groessen)
        daten_->groessen.clear();
    QRawFont& font = daten_->groessen[schluessel] = daten_->vorlage;
    font.setPixelSize(static_cast<double>(schluessel) / 64);
    return font;
}
