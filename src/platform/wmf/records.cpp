/*
 * Splits a metafile's bytes into the optional placeable header and the records behind it, and
 * works out the window that the picture fills. That window comes from the first usable window size
 * record, else from the placeable header, else from playing the records through `Umriss`, which
 * follows their settings and collects what they draw. Measured areas are kept between calls.
 * `untersuche_wmf` joins these steps and returns records that stand without the placeable header,
 * with a window put in front where they need one.
 */
#include "platform/wmf/records.h"

#include <QCryptographicHash>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/fonts.h"
#include "platform/wmf.h"
#include "platform/wmf/shapes.h"

namespace {

constexpr u32 c_placeable_kennung = 0x9AC6CDD7;
constexpr std::size_t c_kopfwoerter = 9;
constexpr std::size_t c_satzkopfwoerter = 3;
constexpr int c_himetric_pro_zoll = 2540;

// The mapping modes from 2 to 6 count in fixed lengths, with y upward.
bool zaehlt_aufwaerts(int abbildungsart) {
    return abbildungsart >= 2 && abbildungsart <= 6;
}

// The extent of the points that the records draw at, and of their texts, where the records' own mapping puts them.
class Umriss {
public:
    explicit Umriss(bool aufwaerts) : einstellungen_(anfang(aufwaerts)) {}

    // Settings go first, so that a shape is mapped with the state in force at its record; `form_`
    // starts anew because clipping applies to one record at a time.
    void nimm_auf(WmfFunktion funktion, WmfParameter p) {
        einstellungen_.stelle_ein(funktion, p);
        form_ = c_nichts;
        sammle(funktion, p);
        uebernimm_form();
    }

    Rechteck bereich() const { return bereich_.leer() ? Rechteck{} : bereich_; }

private:
    // Inverted corners, so that the first point replaces all four: with x = 5, left becomes
    // min(INT_MAX, 5) = 5 and right max(INT_MIN, 5) = 5.
    static constexpr Rechteck c_nichts{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    // The area and its width stay within an int.
    static constexpr double c_grenze = 1e9;

    // A measured window of 1 by 1 in a frame of 1 by 1 makes `wmf_anfang` give scale 1 and offset
    // 0; `aufwaerts` only turns the sign of y.
    static WmfAnfang anfang(bool aufwaerts) {
        WmfAnfang anfang = wmf_anfang({{0, 0, 1, 1}, true, aufwaerts}, {1, 1});
        anfang.x.grenze = c_grenze;
        anfang.y.grenze = c_grenze;
        return anfang;
    }

    // The corners of what the record draws go into `form_`.
    void sammle(WmfFunktion funktion, WmfParameter p) {
        WmfZustand& zustand = einstellungen_.zustand();
        if (funktion == WmfFunktion::text || funktion == WmfFunktion::erweiterter_text)
            return dazu_text(funktion, p);
        // Reading matters even for a line that is clipped away, since it moves the current
        // position in `zustand` for the next one.
        if (const std::optional<WmfForm> form = lies_wmf_form(funktion, p, zustand, einstellungen_.objekte()))
            for (const PunktF ecke : wmf_formecken(*form, zustand))
                dazu_abgebildet(ecke);
    }

    // Only what lies inside the clipping is drawn. An excluded rectangle leaves what is around it, which may reach as
    // far as before.
    void uebernimm_form() {
        Rechteck form = form_;
        for (const WmfClipschritt& schritt : einstellungen_.zustand().clip) {
            if (schritt.ausschliessen)
                continue;
            const Rechteck clip = schritt.bereich.geordnet();
            form = {std::max(form.links, clip.links), std::max(form.oben, clip.oben),
                    std::min(form.rechts, clip.rechts), std::min(form.unten, clip.unten)};
        }
        // A flat shape still counts, while a record that drew nothing keeps left at INT_MAX and
        // right at INT_MIN and fails here.
        if (form.links <= form.rechts && form.oben <= form.unten)
            bereich_ = {std::min(bereich_.links, form.links), std::min(bereich_.oben, form.oben),
                        std::max(bereich_.rechts, form.rechts), std::max(bereich_.unten, form.unten)};
    }

    void dazu_abgebildet(PunktF p) {
        // Rounds outward: x = 2.3 gives left 2 and right 3.
        form_ = {std::min(form_.links, static_cast<int>(std::floor(p.x))),
                 std::min(form_.oben, static_cast<int>(std::floor(p.y))),
                 std::max(form_.rechts, static_cast<int>(std::ceil(p.x))),
                 std::max(form_.unten, static_cast<int>(std::ceil(p.y)))};
    }

    void dazu_text(WmfFunktion funktion, WmfParameter p) {
        if (familien_.empty())
            familien_ = installierte_schriftfamilien();
        for (const PunktF ecke : wmf_textumriss(einstellungen_.zustand(), funktion, p, familien_))
            dazu_abgebildet(ecke);
    }

    Rechteck bereich_ = c_nichts;
    Rechteck form_ = c_nichts;
    WmfEinstellungen einstellungen_;
    std::vector<std::string> familien_;
};

Rechteck miss_umriss(const WmfDatei& datei, bool aufwaerts) {
    Umriss umriss(aufwaerts);
    datei.fuer_jeden_satz([&](WmfFunktion funktion, WmfParameter p) { umriss.nimm_auf(funktion, p); });
    return umriss.bereich();
}

// Measuring plays every record, and a page draws its pictures again and again: the last few are known by a digest
// of their bytes, which no other picture can be made to share.
Rechteck umriss_von(const WmfDatei& datei, bool aufwaerts) {
    struct Bekannt {
        QByteArray pruefsumme;
        bool aufwaerts = false;
        Rechteck umriss;
    };
    // A ring of eight entries: the ninth measured picture overwrites the oldest, at index 0.
    static std::array<std::optional<Bekannt>, 8> bekannte;
    static std::size_t naechster = 0;
    // Measuring reads only `daten`, so the placeable header stays out of the digest. The direction
    // is compared separately, as it changes where the same records draw.
    const QByteArray pruefsumme = QCryptographicHash::hash(
        QByteArrayView(datei.daten.data(), static_cast<qsizetype>(datei.daten.size())), QCryptographicHash::Sha256);
    for (const std::optional<Bekannt>& b : bekannte)
        if (b && b->pruefsumme == pruefsumme && b->aufwaerts == aufwaerts)
            return b->umriss;
    const Rechteck umriss = miss_umriss(datei, aufwaerts);
    bekannte[naechster++ % bekannte.size()] = Bekannt{pruefsumme, aufwaerts, umriss};
    return umriss;
}

bool hat_flaeche(Rechteck bereich) {
    return !bereich.geordnet().leer();
}

// Sets the window before all other records, unless it is too large for that.
void stelle_fenster_voran(Bytes& metafile, Rechteck fenster) {
    constexpr int satzwoerter = c_satzkopfwoerter + 2;
    constexpr std::size_t stelle_der_laenge = 6;
    // The edges of a header's window are 16-bit numbers, but their distance may not be: from
    // -20000 to 20000 is 40000, above 32767. The bytes then stay as they are.
    if (!std::in_range<i16>(fenster.breite()) || !std::in_range<i16>(fenster.hoehe()))
        return;
    // Each record is its length as a doubleword (5, then 0), its function and two parameters, y
    // before x, with every word written low byte first.
    Bytes saetze;
    for (const int wort :
         {satzwoerter, 0, static_cast<int>(WmfFunktion::fensterursprung), fenster.oben, fenster.links, satzwoerter, 0,
          static_cast<int>(WmfFunktion::fenstergroesse), fenster.hoehe(), fenster.breite()})
        saetze.insert(saetze.end(), {static_cast<u8>(wort), static_cast<u8>(wort >> 8)});
    // The 20 new bytes go right behind the 18 of the header, so a window record of the picture
    // itself still comes later and wins.
    metafile.insert(metafile.begin() + 2 * c_kopfwoerter, saetze.begin(), saetze.end());
    // The header's length counts words and must include the new records: 1000 bytes are 500 words,
    // 0x01F4, stored as F4 01 00 00.
    for (std::size_t i = 0; i < sizeof(u32); ++i)
        metafile[stelle_der_laenge + i] = static_cast<u8>(metafile.size() / 2 >> 8 * i);
}

// The window that a measured area stands for at the start, in logical units.
Rechteck als_fenster(const WmfFenster& gemessen) {
    const Rechteck& b = gemessen.bereich;
    // With y upward, a device area from -100 to 0 is the logical window from 100 down to 0.
    return gemessen.aufwaerts ? Rechteck{b.links, -b.oben, b.rechts, -b.unten} : b;
}

bool setzt_fensterursprung(const WmfDatei& datei) {
    bool setzt = false;
    datei.fuer_jeden_satz(
        [&](WmfFunktion funktion, WmfParameter) { setzt |= funktion == WmfFunktion::fensterursprung; });
    return setzt;
}

// Whether the records alone start where the placeable header puts them. A measured area follows a window origin that
// the records set, while the header's window is replaced by it.
bool zeigt_ohne_rahmen_dasselbe(const WmfDatei& datei, const WmfFenster& fenster) {
    const std::optional<WmfFenster> ohne = wmf_fenster({.daten = datei.daten, .rahmen = {}});
    if (!ohne || *ohne == fenster)
        return ohne.has_value();
    return ohne->gemessen && !fenster.gemessen && als_fenster(*ohne) == fenster.bereich &&
           !setzt_fensterursprung(datei);
}

}  // namespace

// Gives what is left when too little remains: 4 bytes asked of 3 yield 3. A short read is
// remembered, so one check of `vollstaendig()` after the last read covers all earlier ones.
Bytesicht WmfParameter::nimm(std::size_t anzahl) {
    vollstaendig_ = vollstaendig_ && anzahl <= bytes_.size();
    const Bytesicht genommen = bytes_.first(std::min(anzahl, bytes_.size()));
    bytes_ = bytes_.subspan(genommen.size());
    return genommen;
}

u16 WmfParameter::wort() {
    const Bytesicht bytes = nimm(2);
    return bytes.size() == 2 ? static_cast<u16>(bytes[0] | bytes[1] << 8) : 0;
}

u32 WmfParameter::doppelwort() {
    // Read in a statement of its own, because the operands of `|` have no fixed order and the low
    // word comes first.
    const u32 unten = wort();
    return unten | u32{wort()} << 16;
}

Punkt WmfParameter::punkt_yx() {
    const Punkt p = punkt_xy();
    return {p.y, p.x};
}

Punkt WmfParameter::punkt_xy() {
    // Braces evaluate from left to right, which fixes the order of the two reads.
    return {zahl(), zahl()};
}

Rechteck WmfParameter::rechteck() {
    // The stored order is the exact reverse: words 40, 30, 20, 10 come out as {10, 20, 30, 40}.
    const Rechteck r = rechteck_vorwaerts();
    return {r.unten, r.rechts, r.oben, r.links};
}

Rechteck WmfParameter::rechteck_vorwaerts() {
    return {zahl(), zahl(), zahl(), zahl()};
}

void WmfDatei::fuer_jeden_satz(const std::function<void(WmfFunktion, WmfParameter)>& aktion) const {
    WmfParameter rest(daten);
    rest.ueberspringe(c_kopfwoerter);
    while (rest.woerter() >= c_satzkopfwoerter) {
        const std::size_t woerter = rest.doppelwort();
        const auto funktion = static_cast<WmfFunktion>(rest.wort());
        // The length includes the record's own three header words. Anything under 3 must be turned
        // away before the subtraction, which would wrap around.
        if (funktion == WmfFunktion::ende || woerter < c_satzkopfwoerter ||
            woerter - c_satzkopfwoerter > rest.woerter())
            return;
        // The reader covers this record alone: a length of 5 gives 4 bytes, and reading past them
        // yields zeros instead of the next record.
        aktion(funktion, WmfParameter(rest.nimm(2 * (woerter - c_satzkopfwoerter))));
    }
}

std::optional<WmfDatei> oeffne_wmf(Bytesicht bytes) {
    WmfDatei datei{bytes};
    // The placeable header takes 11 words: two of key, one skipped, four of rectangle, one of
    // units and three skipped. The result holds views, so `bytes` must outlive it.
    if (WmfParameter placeable(bytes); placeable.doppelwort() == c_placeable_kennung) {
        placeable.ueberspringe(1);
        datei.rahmen = placeable.rechteck_vorwaerts();
        datei.einheiten_pro_zoll = placeable.wort();
        placeable.ueberspringe(3);
        datei.daten = placeable.rest();
    }
    WmfParameter kopf(datei.daten);
    const u16 art = kopf.wort();
    if (datei.daten.size() < 2 * c_kopfwoerter || art > 2 || kopf.wort() != c_kopfwoerter)
        return std::nullopt;
    return datei;
}

std::optional<WmfFenster> wmf_fenster(const WmfDatei& datei) {
    std::optional<Punkt> groesse;
    bool aufwaerts = false;
    datei.fuer_jeden_satz([&](WmfFunktion funktion, WmfParameter p) {
        if (funktion == WmfFunktion::fenstergroesse) {
            if (const Punkt neu = p.punkt_yx(); !groesse && neu.x != 0 && neu.y != 0)
                groesse = neu;
        } else if (funktion == WmfFunktion::abbildungsart) {
            aufwaerts = zaehlt_aufwaerts(p.zahl());
        }
    });
    // The corner stays at 0, 0 because a window origin among the records takes effect when they
    // are played.
    if (groesse)
        return WmfFenster{{0, 0, groesse->x, groesse->y}};
    if (datei.rahmen && hat_flaeche(*datei.rahmen)) {
        WmfFenster fenster{*datei.rahmen};
        // {0, 0, 200, 100} becomes {0, 100, 200, 0}, whose negative height makes y run upward.
        if (aufwaerts && fenster.bereich.hoehe() > 0)
            std::swap(fenster.bereich.oben, fenster.bereich.unten);
        return fenster;
    }
    const WmfFenster gemessen{umriss_von(datei, aufwaerts), true, aufwaerts};
    return hat_flaeche(gemessen.bereich) ? std::optional(gemessen) : std::nullopt;
}

std::optional<WmfInfo> untersuche_wmf(Bytesicht bytes) {
    const std::optional<WmfDatei> datei = oeffne_wmf(bytes);
    const std::optional<WmfFenster> fenster = datei ? wmf_fenster(*datei) : std::nullopt;
    if (!fenster)
        return std::nullopt;
    const Rechteck& bereich = fenster->bereich;
    WmfInfo info{{datei->daten.begin(), datei->daten.end()}, std::abs(bereich.breite()), std::abs(bereich.hoehe())};
    if (datei->rahmen && !zeigt_ohne_rahmen_dasselbe(*datei, *fenster))
        stelle_fenster_voran(info.daten, bereich);
    if (datei->rahmen && hat_flaeche(*datei->rahmen) && datei->einheiten_pro_zoll > 0) {
        // 1440 units at 720 per inch give 1440 * 2540 / 720 = 5080, which is two inches. Edges of
        // 16 bits lie at most 65535 apart, so the product fits an int.
        info.breite_himetric = std::abs(datei->rahmen->breite()) * c_himetric_pro_zoll / datei->einheiten_pro_zoll;
        info.hoehe_himetric = std::abs(datei->rahmen->hoehe()) * c_himetric_pro_zoll / datei->einheiten_pro_zoll;
    }
    return info;
}
