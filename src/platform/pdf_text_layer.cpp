#include "platform/pdf_text_layer.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string_view>
#include <vector>

namespace {

// What the codes of the Symbol encoding show, where that is not the code's own character. The upper half of the
// integral sign stands for the whole sign, which formulas draw from two halves.
struct Zeile {
    int code;
    std::u16string_view zeichen;
};
constexpr Zeile c_symbolzeilen[] = {{0x22, u"∀"},
                                    {0x24, u"∃"},
                                    {0x27, u"∋"},
                                    {0x2A, u"∗"},
                                    {0x2D, u"−"},
                                    {0x40, u"≅ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟ"},
                                    {0x50, u"ΠΘΡΣΤΥςΩΞΨΖ"},
                                    {0x5C, u"∴"},
                                    {0x5E, u"⊥"},
                                    {0x60, u"‾αβχδεφγηιϕκλμνο"},
                                    {0x70, u"πθρστυϖωξψζ"},
                                    {0x7E, u"∼"},
                                    {0xA0, u"€ϒ′≤⁄∞ƒ♣♦♥♠↔←↑→↓"},
                                    {0xB0, u"°±″≥×∝∂•÷≠≡≈…⏐⎯↵"},
                                    {0xC0, u"ℵℑℜ℘⊗⊕∅∩∪⊃⊇⊄⊂⊆∈∉"},
                                    {0xD0, u"∠∇®©™∏√⋅¬∧∨⇔⇐⇑⇒⇓"},
                                    {0xE0, u"◊⟨®©™∑⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪"},
                                    {0xF1, u"⟩∫∫⎮⌡⎞⎟⎠⎤⎥⎦⎫⎬⎭"}};

constexpr std::array<char16_t, 256> c_symbolzeichen = [] {
    std::array<char16_t, 256> tabelle{};
    for (const auto& [code, zeichen] : c_symbolzeilen)
        std::ranges::copy(zeichen, tabelle.begin() + code);
    return tabelle;
}();
static_assert(c_symbolzeichen[0x61] == u'α' && c_symbolzeichen[0x7A] == u'ζ' && c_symbolzeichen[0xEF] == u'⎪' &&
              c_symbolzeichen[0xFE] == u'⎭');

// The PostScript names of the fonts that stand in for "Symbol", and of the font of that name.
constexpr std::string_view c_symbolschriften[] = {"StandardSymbolsPS", "Symbol", "SymbolMT"};

// A symbol font's map gives its raw codes, or these codes in the private use area.
char16_t gezeigtes_zeichen(char16_t code) {
    const int byte = code >= 0xF020 && code <= 0xF0FF ? code - 0xF000 : code;
    if (byte < 0x20 || byte > 0xFF)
        return code;
    return c_symbolzeichen[byte] != 0 ? c_symbolzeichen[byte] : static_cast<char16_t>(byte);
}

std::optional<long long> zahl(std::string_view text) {
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende == text.data())
        return std::nullopt;
    return wert;
}

std::string_view ansicht(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string_view ab(const QByteArray& bytes, qsizetype stelle) {
    return ansicht(bytes).substr(static_cast<std::size_t>(std::min(stelle, bytes.size())));
}

std::optional<unsigned> hexwert(std::string_view hex) {
    unsigned wert = 0;
    const auto [ende, fehler] = std::from_chars(hex.data(), hex.data() + hex.size(), wert, 16);
    if (fehler != std::errc() || ende != hex.data() + hex.size())
        return std::nullopt;
    return wert;
}

QByteArray hex4(unsigned wert) {
    return QByteArray::number(wert, 16).toUpper().rightJustified(4, '0');
}

// The words of a character list: hex strings, brackets, numbers and keywords.
std::optional<std::vector<std::string_view>> woerter_von(std::string_view text) {
    std::vector<std::string_view> woerter;
    constexpr std::string_view leer = " \n\r\t";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        std::size_t schluss = i + 1;
        if (c == '<') {
            schluss = text.find('>', i);
            if (schluss == std::string_view::npos)
                return std::nullopt;
            ++schluss;
        } else if (c != '[' && c != ']' && leer.find(c) == std::string_view::npos) {
            schluss = std::min(text.find_first_of(" \n\r\t[]<", i), text.size());
        }
        if (leer.find(c) == std::string_view::npos)
            woerter.push_back(text.substr(i, schluss - i));
        i = schluss;
    }
    return woerter;
}

// Glyph codes and the hex digits of the characters that each stands for, with the symbol codes replaced.
using Zeichenliste = std::map<unsigned, QByteArray>;

// Reads the entries of blocks of single codes ("<code> <characters>") and of ranges: "<first> <last> <character>"
// counts up from the character, "<first> <last> [<characters> ...]" lists them.
class Listenleser {
public:
    explicit Listenleser(std::vector<std::string_view> woerter) : woerter_(std::move(woerter)) {}

    std::optional<Zeichenliste> lies() {
        bool bereiche = false;
        while (i_ < woerter_.size()) {
            const std::string_view wort = woerter_[i_];
            if (wort.starts_with("begin") || wort.starts_with("end") || zahl(wort)) {
                if (wort.starts_with("begin"))
                    bereiche = wort == "beginbfrange";
                ++i_;
            } else if (!(bereiche ? lies_bereich() : lies_code())) {
                return std::nullopt;
            }
        }
        return std::move(liste_);
    }

private:
    std::optional<std::string_view> hex(std::size_t i) const {
        if (i >= woerter_.size() || woerter_[i].size() < 3 || woerter_[i].front() != '<')
            return std::nullopt;
        return woerter_[i].substr(1, woerter_[i].size() - 2);
    }

    std::optional<unsigned> code(std::size_t i) const {
        const auto text = hex(i);
        return text ? hexwert(*text) : std::nullopt;
    }

    void trage_ein(unsigned code, std::string_view ziel) {
        const std::optional<unsigned> wert = ziel.size() == 4 ? hexwert(ziel) : std::nullopt;
        liste_[code] =
            wert ? hex4(gezeigtes_zeichen(static_cast<char16_t>(*wert))) : QByteArray(ziel.data(), std::ssize(ziel));
    }

    bool lies_code() {
        const std::optional<unsigned> von = code(i_);
        const auto ziel = hex(i_ + 1);
        if (!von || !ziel)
            return false;
        trage_ein(*von, *ziel);
        i_ += 2;
        return true;
    }

    bool lies_bereich() {
        const std::optional<unsigned> von = code(i_);
        const std::optional<unsigned> bis = code(i_ + 1);
        if (!von || !bis || *bis < *von || *bis - *von > 0xFFFF || i_ + 2 >= woerter_.size())
            return false;
        i_ += 2;
        if (woerter_[i_] == "[") {
            for (unsigned glyphe = *von; glyphe <= *bis; ++glyphe) {
                const auto ziel = hex(++i_);
                if (!ziel)
                    return false;
                trage_ein(glyphe, *ziel);
            }
            i_ += 2;
            return i_ <= woerter_.size() && woerter_[i_ - 1] == "]";
        }
        const auto ziel = hex(i_++);
        const std::optional<unsigned> erstes = ziel && ziel->size() == 4 ? hexwert(*ziel) : std::nullopt;
        if (!erstes)
            return false;
        for (unsigned glyphe = *von; glyphe <= *bis; ++glyphe)
            trage_ein(glyphe, hex4(*erstes + glyphe - *von).toStdString());
        return true;
    }

    std::vector<std::string_view> woerter_;
    std::size_t i_ = 0;
    Zeichenliste liste_;
};

QByteArray als_bloecke(const Zeichenliste& liste) {
    constexpr std::size_t c_je_block = 100;  // the most that a block may hold
    QByteArray bloecke;
    auto eintrag = liste.begin();
    for (std::size_t rest = liste.size(); rest > 0;) {
        const std::size_t anzahl = std::min(rest, c_je_block);
        bloecke += QByteArray::number(static_cast<qulonglong>(anzahl)) + " beginbfchar\n";
        for (std::size_t k = 0; k < anzahl; ++k, ++eintrag)
            bloecke += '<' + hex4(eintrag->first) + "> <" + eintrag->second + ">\n";
        bloecke += "endbfchar\n";
        rest -= anzahl;
    }
    return bloecke;
}

// The character list of a font's text, its blocks written anew as single codes with the symbol codes replaced.
std::optional<QByteArray> umgeschriebene_zeichenliste(const QByteArray& liste) {
    const qsizetype erster = liste.indexOf("beginbf");
    const qsizetype letzter = liste.lastIndexOf("endbf");
    if (erster < 0 || letzter < erster)
        return std::nullopt;
    const qsizetype anfang = liste.lastIndexOf('\n', erster) + 1;
    const qsizetype zeilenende = liste.indexOf('\n', letzter);
    const qsizetype ende = zeilenende < 0 ? liste.size() : zeilenende + 1;

    auto woerter = woerter_von(ansicht(liste).substr(anfang, ende - anfang));
    const std::optional<Zeichenliste> eintraege = woerter ? Listenleser(std::move(*woerter)).lies() : std::nullopt;
    if (!eintraege)
        return std::nullopt;
    return liste.left(anfang) + als_bloecke(*eintraege) + liste.mid(ende);
}

// Where each object starts, from the file's one cross-reference section.
struct Verweise {
    qsizetype tabelle = 0;  // where "xref" stands
    qsizetype eintraege = 0;
    std::vector<qsizetype> orte;
};

constexpr qsizetype c_verweislaenge = 20;

std::optional<Verweise> lies_verweise(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    const std::optional<long long> tabelle = zahl(ab(pdf, start + 10));
    if (!tabelle || *tabelle <= 0 || *tabelle >= start || !ab(pdf, *tabelle).starts_with("xref\n0 "))
        return std::nullopt;
    Verweise verweise{*tabelle};
    const std::optional<long long> anzahl = zahl(ab(pdf, *tabelle + 7));
    verweise.eintraege = pdf.indexOf('\n', *tabelle + 7) + 1;
    if (!anzahl || *anzahl <= 0 || verweise.eintraege <= 0 ||
        verweise.eintraege + *anzahl * c_verweislaenge > pdf.size())
        return std::nullopt;
    for (long long i = 0; i < *anzahl; ++i) {
        const std::optional<long long> ort = zahl(ab(pdf, verweise.eintraege + i * c_verweislaenge));
        if (!ort || *ort >= *tabelle)
            return std::nullopt;
        verweise.orte.push_back(*ort);
    }
    return verweise;
}

// The objects that hold the character lists of symbol fonts.
std::vector<int> zeichenlisten_der_symbolschriften(const QByteArray& pdf, const Verweise& verweise) {
    std::vector<int> objekte;
    for (qsizetype stelle = pdf.indexOf("/ToUnicode "); stelle >= 0; stelle = pdf.indexOf("/ToUnicode ", stelle + 1)) {
        const qsizetype name = pdf.lastIndexOf("/BaseFont /", stelle);
        if (name < 0 || pdf.lastIndexOf("endobj", stelle) > name)
            continue;
        std::string_view schrift = ab(pdf, name + 11);
        schrift = schrift.substr(0, schrift.find_first_of(" \r\n/>"));
        if (const std::size_t plus = schrift.find('+'); plus != std::string_view::npos)
            schrift.remove_prefix(plus + 1);
        const std::optional<long long> objekt = zahl(ab(pdf, stelle + 11));
        if (std::ranges::find(c_symbolschriften, schrift) != std::end(c_symbolschriften) && objekt && *objekt > 0 &&
            *objekt < std::ssize(verweise.orte))
            objekte.push_back(static_cast<int>(*objekt));
    }
    std::ranges::sort(objekte);
    objekte.erase(std::ranges::unique(objekte).begin(), objekte.end());
    return objekte;
}

struct Ersatz {
    qsizetype anfang;
    qsizetype ende;
    QByteArray bytes;
};

// A stream object of the form "N 0 obj\n<< /Length L >>\nstream\n...\nendstream\nendobj", written anew.
std::optional<Ersatz> neue_zeichenliste(const QByteArray& pdf, int objekt, qsizetype ort) {
    const QByteArray kopf = QByteArray::number(objekt) + " 0 obj\n<< /Length ";
    if (!ab(pdf, ort).starts_with(ansicht(kopf)))
        return std::nullopt;
    const std::optional<long long> laenge = zahl(ab(pdf, ort + kopf.size()));
    const qsizetype daten = pdf.indexOf(">>\nstream\n", ort) + 10;
    if (!laenge || daten < 10 || daten + *laenge > pdf.size())
        return std::nullopt;
    const qsizetype schluss = pdf.indexOf("endobj", daten + *laenge);
    if (schluss < 0 || pdf.mid(daten + *laenge, schluss - daten - *laenge).trimmed() != "endstream")
        return std::nullopt;
    const std::optional<QByteArray> liste = umgeschriebene_zeichenliste(pdf.mid(daten, *laenge));
    if (!liste)
        return std::nullopt;
    return Ersatz{ort, schluss + 6,
                  kopf + QByteArray::number(liste->size()) + " >>\nstream\n" + *liste + "\nendstream\nendobj"};
}

}  // namespace

std::optional<QByteArray> mit_symbolzeichen(const QByteArray& pdf) {
    const std::optional<Verweise> verweise = lies_verweise(pdf);
    if (!verweise)
        return std::nullopt;
    std::vector<Ersatz> ersaetze;
    for (const int objekt : zeichenlisten_der_symbolschriften(pdf, *verweise)) {
        std::optional<Ersatz> ersatz = neue_zeichenliste(pdf, objekt, verweise->orte[objekt]);
        if (!ersatz)
            return std::nullopt;
        ersaetze.push_back(std::move(*ersatz));
    }
    if (ersaetze.empty())
        return std::nullopt;
    std::ranges::sort(ersaetze, {}, &Ersatz::anfang);

    const auto neuer_ort = [&](qsizetype ort) {
        for (const Ersatz& ersatz : ersaetze)
            if (ersatz.anfang < ort)
                ort += ersatz.bytes.size() - (ersatz.ende - ersatz.anfang);
        return ort;
    };
    QByteArray neu;
    neu.reserve(pdf.size() + pdf.size() / 8);
    qsizetype gelesen = 0;
    for (const Ersatz& ersatz : ersaetze) {
        if (ersatz.anfang < gelesen)
            return std::nullopt;
        neu += pdf.mid(gelesen, ersatz.anfang - gelesen) + ersatz.bytes;
        gelesen = ersatz.ende;
    }
    neu += pdf.mid(gelesen, verweise->eintraege - gelesen);
    for (std::size_t i = 0; i < verweise->orte.size(); ++i) {
        const qsizetype eintrag = verweise->eintraege + static_cast<qsizetype>(i) * c_verweislaenge;
        neu += QByteArray::number(neuer_ort(verweise->orte[i])).rightJustified(10, '0') + pdf.mid(eintrag + 10, 10);
    }
    const qsizetype hinter_tabelle = verweise->eintraege + std::ssize(verweise->orte) * c_verweislaenge;
    const qsizetype start = pdf.lastIndexOf("startxref") + 10;
    qsizetype zahlende = start;
    while (zahlende < pdf.size() && pdf[zahlende] >= '0' && pdf[zahlende] <= '9')
        ++zahlende;
    neu += pdf.mid(hinter_tabelle, start - hinter_tabelle) + QByteArray::number(neuer_ort(verweise->tabelle)) +
           pdf.mid(zahlende);
    return neu;
}

void berichtige_symbolzeichen(const QString& pdf) {
    QFile datei(pdf);
    if (!datei.open(QFile::ReadOnly))
        return;
    const std::optional<QByteArray> neu = mit_symbolzeichen(datei.readAll());
    datei.close();
    if (!neu)
        return;
    QSaveFile ziel(pdf);
    if (ziel.open(QFile::WriteOnly) && ziel.write(*neu) == neu->size())
        ziel.commit();
}
