#include "platform/pdf_text_layer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "formula_font_characters.h"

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

// What a font's codes show; 0 where a code shows what the font's character map says.
using Codezeichen = std::array<char32_t, 256>;

constexpr Codezeichen c_symbolcodes = [] {
    Codezeichen tabelle{};
    std::ranges::copy(c_symbolzeichen, tabelle.begin());
    return tabelle;
}();

// The bytes of code page 1252 whose characters lie beyond its first 256.
constexpr std::u16string_view c_obere_zeichen = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

struct Schriftart {
    const Codezeichen* codes;
    bool code_page_1252;  // whether the character map holds a code's character of code page 1252, as the formula fonts'
};

// A symbol font's map gives its raw codes, or these codes in the private use area; the formula fonts' map gives the
// codes and their characters of code page 1252, and the lowest of them names the glyph in the file.
char32_t gezeigtes_zeichen(const Schriftart& art, char16_t zeichen) {
    if (zeichen == u'\t')
        return U' ';  // Qt names a glyph by its lowest character, and these fonts give the tab the space's glyph
    std::optional<int> code;
    if (zeichen >= 0xF020 && zeichen <= 0xF0FF)
        code = zeichen - 0xF000;
    else if (zeichen >= 0x20 && zeichen <= 0xFF)
        code = zeichen;
    else if (const std::size_t stelle = c_obere_zeichen.find(zeichen);
             art.code_page_1252 && stelle != std::u16string_view::npos && zeichen > 0xFF)
        code = 0x80 + static_cast<int>(stelle);
    if (!code)
        return zeichen;
    if ((*art.codes)[*code] != 0)
        return (*art.codes)[*code];
    return art.code_page_1252 ? zeichen : static_cast<char32_t>(*code);
}

// Whole numbers that cannot be negative and fit a position in a file.
std::optional<qsizetype> zahl(std::string_view text) {
    unsigned long long wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende == text.data() ||
        wert > static_cast<unsigned long long>(std::numeric_limits<qsizetype>::max()))
        return std::nullopt;
    return static_cast<qsizetype>(wert);
}

std::string_view ansicht(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string_view ab(const QByteArray& bytes, qsizetype stelle) {
    return ansicht(bytes).substr(static_cast<std::size_t>(std::clamp<qsizetype>(stelle, 0, bytes.size())));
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

// A character in UTF-16, as a character list gives it: beyond 16 bits as two halves.
QByteArray utf16(char32_t zeichen) {
    if (zeichen < 0x10000)
        return hex4(zeichen);
    const char32_t rest = zeichen - 0x10000;
    return hex4(0xD800 + (rest >> 10)) + hex4(0xDC00 + (rest & 0x3FF));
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

// Glyph codes and the hex digits of the characters that each stands for, with the fonts' codes replaced.
using Zeichenliste = std::map<unsigned, QByteArray>;

// The glyph codes that Qt writes have four hex digits, and so have the characters that it gives them.
constexpr std::size_t c_codelaenge = 4;

// Reads the entries of blocks of single codes ("<code> <characters>") and of ranges: "<first> <last> <character>"
// counts up from the character, "<first> <last> [<characters> ...]" lists them.
class Listenleser {
public:
    Listenleser(std::vector<std::string_view> woerter, const Schriftart& art)
        : woerter_(std::move(woerter)), art_(art) {}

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

    // Whether a character was replaced.
    bool geaendert() const { return geaendert_; }

private:
    std::optional<std::string_view> hex(std::size_t i) const {
        if (i >= woerter_.size() || woerter_[i].size() < 3 || woerter_[i].front() != '<')
            return std::nullopt;
        return woerter_[i].substr(1, woerter_[i].size() - 2);
    }

    std::optional<unsigned> code(std::size_t i) const {
        const auto text = hex(i);
        return text && text->size() == c_codelaenge ? hexwert(*text) : std::nullopt;
    }

    // A map holds each of the 65536 codes once at most; a list of more entries is not Qt's.
    [[nodiscard]] bool trage_ein(unsigned code, std::string_view ziel) {
        if (++eintraege_ > 0x10000)
            return false;
        const std::optional<unsigned> wert = ziel.size() == c_codelaenge ? hexwert(ziel) : std::nullopt;
        const QByteArray alt = QByteArray(ziel.data(), std::ssize(ziel)).toUpper();
        const QByteArray neu = wert ? utf16(gezeigtes_zeichen(art_, static_cast<char16_t>(*wert))) : alt;
        geaendert_ = geaendert_ || neu != alt;
        liste_[code] = neu;
        return true;
    }

    bool lies_code() {
        const std::optional<unsigned> von = code(i_);
        const auto ziel = hex(i_ + 1);
        if (!von || !ziel)
            return false;
        i_ += 2;
        return trage_ein(*von, *ziel);
    }

    bool lies_bereich() {
        const std::optional<unsigned> von = code(i_);
        const std::optional<unsigned> bis = code(i_ + 1);
        if (!von || !bis || *bis < *von || i_ + 2 >= woerter_.size())
            return false;
        const unsigned anzahl = *bis - *von + 1;  // at most 65536, as both have four hex digits
        i_ += 2;
        if (woerter_[i_] == "[") {
            for (unsigned k = 0; k < anzahl; ++k) {
                const auto ziel = hex(++i_);
                if (!ziel || !trage_ein(*von + k, *ziel))
                    return false;
            }
            i_ += 2;
            return i_ <= woerter_.size() && woerter_[i_ - 1] == "]";
        }
        const auto ziel = hex(i_++);
        const std::optional<unsigned> erstes = ziel && ziel->size() == c_codelaenge ? hexwert(*ziel) : std::nullopt;
        if (!erstes || *erstes + anzahl - 1 > 0xFFFF)
            return false;
        for (unsigned k = 0; k < anzahl; ++k)
            if (!trage_ein(*von + k, hex4(*erstes + k).toStdString()))
                return false;
        return true;
    }

    std::vector<std::string_view> woerter_;
    const Schriftart& art_;
    std::size_t i_ = 0;
    std::size_t eintraege_ = 0;
    Zeichenliste liste_;
    bool geaendert_ = false;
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

// The character list of a font's text, its blocks written anew as single codes with the font's codes replaced; nothing
// when it is not as expected or no character changes.
std::optional<QByteArray> umgeschriebene_zeichenliste(const QByteArray& liste, const Schriftart& art) {
    // Qt writes ranges, this rewrite single codes: a list without ranges has been rewritten already, and is not read
    // again, as some codes of the formula fonts show what another code stands for.
    const qsizetype erster = liste.indexOf("beginbf");
    const qsizetype letzter = liste.lastIndexOf("endbf");
    if (erster < 0 || letzter < erster || !liste.contains("beginbfrange"))
        return std::nullopt;
    const qsizetype anfang = liste.lastIndexOf('\n', erster) + 1;
    const qsizetype zeilenende = liste.indexOf('\n', letzter);
    const qsizetype ende = zeilenende < 0 ? liste.size() : zeilenende + 1;

    auto woerter = woerter_von(ansicht(liste).substr(anfang, ende - anfang));
    if (!woerter)
        return std::nullopt;
    Listenleser leser(std::move(*woerter), art);
    const std::optional<Zeichenliste> eintraege = leser.lies();
    if (!eintraege || !leser.geaendert())
        return std::nullopt;
    return liste.left(anfang) + als_bloecke(*eintraege) + liste.mid(ende);
}

// The words of the file's layout as Qt writes it.
constexpr std::string_view c_startxref = "startxref\n";
constexpr std::string_view c_tabellenkopf = "xref\n0 ";  // the table's one section starts at object 0
constexpr std::string_view c_schriftname = "/BaseFont /";
constexpr std::string_view c_zeichenliste = "/ToUnicode ";
constexpr std::string_view c_stromanfang = ">>\nstream\n";
constexpr std::string_view c_objektende = "endobj";
constexpr qsizetype c_verweislaenge = 20;  // "0000012345 00000 n \n"
constexpr qsizetype c_ortlaenge = 10;

qsizetype laenge(std::string_view wort) {
    return std::ssize(wort);
}

QByteArrayView bytes(std::string_view wort) {
    return {wort.data(), laenge(wort)};
}

// Where each object starts, from the file's one cross-reference section.
struct Verweise {
    qsizetype tabelle = 0;  // where "xref" stands
    qsizetype eintraege = 0;
    std::vector<qsizetype> orte;
};

std::optional<Verweise> lies_verweise(const QByteArray& pdf) {
    const qsizetype start = pdf.lastIndexOf(bytes(c_startxref));
    if (start < 0)
        return std::nullopt;
    const std::optional<qsizetype> tabelle = zahl(ab(pdf, start + laenge(c_startxref)));
    if (!tabelle || *tabelle <= 0 || *tabelle >= start || !ab(pdf, *tabelle).starts_with(c_tabellenkopf))
        return std::nullopt;
    Verweise verweise{*tabelle};
    const std::optional<qsizetype> anzahl = zahl(ab(pdf, *tabelle + laenge(c_tabellenkopf)));
    verweise.eintraege = pdf.indexOf('\n', *tabelle + laenge(c_tabellenkopf)) + 1;
    if (!anzahl || *anzahl <= 0 || verweise.eintraege <= 0 ||
        *anzahl > (pdf.size() - verweise.eintraege) / c_verweislaenge)
        return std::nullopt;
    for (qsizetype i = 0; i < *anzahl; ++i) {
        const std::string_view feld = ab(pdf, verweise.eintraege + i * c_verweislaenge).substr(0, c_ortlaenge);
        const std::optional<qsizetype> ort =
            std::ranges::all_of(feld, [](char c) { return c >= '0' && c <= '9'; }) ? zahl(feld) : std::nullopt;
        if (!ort || *ort >= *tabelle)
            return std::nullopt;
        verweise.orte.push_back(*ort);
    }
    return verweise;
}

// What the codes of a font of this name show: a symbol font's, or a formula font's. Qt names an embedded font by its
// PostScript name behind a prefix of six capitals.
std::optional<Schriftart> schriftart(std::string_view name) {
    if (const std::size_t plus = name.find('+'); plus != std::string_view::npos) {
        const std::string_view vorsatz = name.substr(0, plus);
        if (vorsatz.size() != 6 || !std::ranges::all_of(vorsatz, [](char c) { return c >= 'A' && c <= 'Z'; }))
            return std::nullopt;
        name.remove_prefix(plus + 1);
    }
    if (std::ranges::find(c_symbolschriften, name) != std::end(c_symbolschriften))
        return Schriftart{&c_symbolcodes, false};
    for (const Formelschrift& schrift : c_formelschriften)
        if (schrift.name == name)
            return Schriftart{&schrift.zeichen, true};
    return std::nullopt;
}

// The objects that hold the character lists of symbol and formula fonts; nothing when one serves fonts of two kinds.
std::optional<std::map<int, Schriftart>> zeichenlisten_der_schriften(const QByteArray& pdf, const Verweise& verweise) {
    std::map<int, Schriftart> objekte;
    for (qsizetype stelle = pdf.indexOf(bytes(c_zeichenliste)); stelle >= 0;
         stelle = pdf.indexOf(bytes(c_zeichenliste), stelle + 1)) {
        const qsizetype name = pdf.lastIndexOf(bytes(c_schriftname), stelle);
        if (name < 0 || pdf.lastIndexOf(bytes(c_objektende), stelle) > name)
            continue;
        std::string_view schrift = ab(pdf, name + laenge(c_schriftname));
        schrift = schrift.substr(0, schrift.find_first_of(" \r\n/>"));
        const std::optional<Schriftart> art = schriftart(schrift);
        const std::optional<qsizetype> objekt = zahl(ab(pdf, stelle + laenge(c_zeichenliste)));
        if (!art || !objekt || *objekt <= 0 || *objekt >= std::ssize(verweise.orte))
            continue;
        const auto [eintrag, neu] = objekte.try_emplace(static_cast<int>(*objekt), *art);
        if (!neu && eintrag->second.codes != art->codes)
            return std::nullopt;
    }
    return objekte;
}

struct Ersatz {
    qsizetype anfang;
    qsizetype ende;
    QByteArray bytes;
};

// A stream object of the form "N 0 obj\n<< /Length L >>\nstream\n...\nendstream\nendobj", written anew.
std::optional<Ersatz> neue_zeichenliste(const QByteArray& pdf, int objekt, qsizetype ort, const Schriftart& art) {
    const QByteArray kopf = QByteArray::number(objekt) + " 0 obj\n<< /Length ";
    if (!ab(pdf, ort).starts_with(ansicht(kopf)))
        return std::nullopt;
    const std::optional<qsizetype> stromlaenge = zahl(ab(pdf, ort + kopf.size()));
    const qsizetype strom = pdf.indexOf(bytes(c_stromanfang), ort);
    if (!stromlaenge || strom < 0)
        return std::nullopt;
    const qsizetype daten = strom + laenge(c_stromanfang);
    if (*stromlaenge > pdf.size() - daten)
        return std::nullopt;
    const qsizetype schluss = pdf.indexOf(bytes(c_objektende), daten + *stromlaenge);
    if (schluss < 0 || pdf.mid(daten + *stromlaenge, schluss - daten - *stromlaenge).trimmed() != "endstream")
        return std::nullopt;
    const std::optional<QByteArray> liste = umgeschriebene_zeichenliste(pdf.mid(daten, *stromlaenge), art);
    if (!liste)
        return std::nullopt;
    return Ersatz{ort, schluss + laenge(c_objektende),
                  kopf + QByteArray::number(liste->size()) + " >>\nstream\n" + *liste + "\nendstream\nendobj"};
}

}  // namespace

std::optional<std::vector<QByteArray>> symbolzeichen_stuecke(const QByteArray& pdf) {
    const std::optional<Verweise> verweise = lies_verweise(pdf);
    if (!verweise)
        return std::nullopt;
    const auto listen = zeichenlisten_der_schriften(pdf, *verweise);
    if (!listen)
        return std::nullopt;
    std::vector<Ersatz> ersaetze;
    for (const auto& [objekt, art] : *listen) {
        if (std::optional<Ersatz> ersatz = neue_zeichenliste(pdf, objekt, verweise->orte[objekt], art))
            ersaetze.push_back(std::move(*ersatz));
    }
    if (ersaetze.empty())
        return std::nullopt;
    std::ranges::sort(ersaetze, {}, &Ersatz::anfang);

    const auto neuer_ort = [&](qsizetype ort) {
        qsizetype verschiebung = 0;
        for (const Ersatz& ersatz : ersaetze)
            if (ersatz.anfang < ort)
                verschiebung += ersatz.bytes.size() - (ersatz.ende - ersatz.anfang);
        return ort + verschiebung;
    };
    // The file's own bytes are not copied: they may be tens of megabytes.
    const auto unveraendert = [&](qsizetype von, qsizetype bis) {
        return QByteArray::fromRawData(pdf.constData() + von, bis - von);
    };
    std::vector<QByteArray> stuecke;
    qsizetype gelesen = 0;
    for (const Ersatz& ersatz : ersaetze) {
        if (ersatz.anfang < gelesen || ersatz.ende > verweise->eintraege)
            return std::nullopt;
        stuecke.push_back(unveraendert(gelesen, ersatz.anfang));
        stuecke.push_back(ersatz.bytes);  // shared, not copied
        gelesen = ersatz.ende;
    }
    stuecke.push_back(unveraendert(gelesen, verweise->eintraege));
    QByteArray tabelle;
    tabelle.reserve(std::ssize(verweise->orte) * c_verweislaenge);
    for (std::size_t i = 0; i < verweise->orte.size(); ++i) {
        const qsizetype eintrag = verweise->eintraege + static_cast<qsizetype>(i) * c_verweislaenge;
        tabelle += QByteArray::number(neuer_ort(verweise->orte[i])).rightJustified(c_ortlaenge, '0');
        tabelle += QByteArrayView(pdf).sliced(eintrag + c_ortlaenge, c_verweislaenge - c_ortlaenge);
    }
    const qsizetype hinter_tabelle = verweise->eintraege + std::ssize(verweise->orte) * c_verweislaenge;
    const qsizetype start = pdf.lastIndexOf(bytes(c_startxref)) + laenge(c_startxref);
    if (hinter_tabelle > start)
        return std::nullopt;
    qsizetype zahlende = start;
    while (zahlende < pdf.size() && pdf[zahlende] >= '0' && pdf[zahlende] <= '9')
        ++zahlende;
    stuecke.push_back(std::move(tabelle));
    stuecke.push_back(unveraendert(hinter_tabelle, start));
    stuecke.push_back(QByteArray::number(neuer_ort(verweise->tabelle)));
    stuecke.push_back(unveraendert(zahlende, pdf.size()));
    return stuecke;
}

std::optional<QByteArray> mit_symbolzeichen(const QByteArray& pdf) {
    const std::optional<std::vector<QByteArray>> stuecke = symbolzeichen_stuecke(pdf);
    if (!stuecke)
        return std::nullopt;
    QByteArray neu;
    for (const QByteArray& stueck : *stuecke)
        neu += stueck;
    return neu;
}
