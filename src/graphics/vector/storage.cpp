/*
 * Converts a drawing to stored records and back. Each nutzlast layout is written once as a
 * template, which a ByteSchreiber runs to save and a ByteLeser to load, so both directions keep
 * the same field order. c_format hands the functions for single objects to the general tree
 * storage, which calls them for the payloads. Texts and points do not fit a fixed record; they
 * follow as a separate piece whose size or count stands in the record. What was read has to pass
 * gueltig before it becomes an object.
 */
#include "graphics/vector/storage.h"

#include "base/character_classes.h"
#include "base/font_numbers.h"

namespace {

// These numbers stand in stored files and must keep their values. Objects of the older kinds are
// read but not written, since als_satz picks the present types.
enum class Typ : u8 {
    urlinie = 0,
    alter_text = 1,
    altes_rechteck = 2,
    alte_ellipse = 3,
    alter_streckenzug = 6,
    gruppe = 7,
    alter_bogen = 9,
    alte_linie = 10,
    ellipse = 11,
    linie = 12,
    text = 13,
    rechteck = 14,
    streckenzug = 15,
};

constexpr u8 c_kennung_vektorgrafik = 100;
constexpr u8 c_letzte_dos_version = 4;
constexpr int c_groesste_schrift = 720;

// Both x values come first.
void ecken(auto& io, t_ausdehnung& e) {
    io.i32(e.x1);
    io.i32(e.x2);
    io.i32(e.y1);
    io.i32(e.y2);
}

void punkt(auto& io, t_x_y_datum& p) {
    io.i32(p.x);
    io.i32(p.y);
}

void farben(auto& io, auto& objekt) {
    io.u8(objekt.strichfarbe);
    io.u8(objekt.fuellfarbe);
}

// The 18 bytes that all ellipse records begin with.
void ellipsenkopf(auto& io, t_ellipse_datum& ellipse) {
    punkt(io, ellipse.bogen.mitte);
    io.i32(ellipse.bogen.radius_x);
    io.i32(ellipse.bogen.radius_y);
    io.u8(ellipse.muster);
    io.u8(ellipse.randart);
}

// 18 head bytes, 2 for form and ends, 16 for the angles, 3 for stroke and colours and 2 spare ones
// make the 41 bytes that lies_nutzlast asks for.
void nutzlast(auto& io, t_ellipse_datum& ellipse) {
    ellipsenkopf(io, ellipse);
    io.u8(ellipse.form);
    io.u8(ellipse.strichenden);
    io.f64(ellipse.bogen.anfangswinkel);
    io.f64(ellipse.bogen.endwinkel);
    io.u8(ellipse.strichart);
    farben(io, ellipse);
    io.frei(2);
}

// The field order also carries the older records: 18 bytes end after starrheit, 19 after
// strichart, and the present record has 23. A field inserted in between would break them all.
void nutzlast(auto& io, t_linien_datum& linie) {
    ecken(io, linie.ecken);
    io.u8(linie.strichenden);
    io.u8(linie.starrheit);
    io.u8(linie.strichart);
    farben(io, linie);
    io.frei(2);
}

void nutzlast(auto& io, t_rechteck_datum& rechteck) {
    ecken(io, rechteck.ecken);
    io.u8(rechteck.muster);
    io.u8(rechteck.eckenart);
    io.u8(rechteck.randart);
    farben(io, rechteck);
    io.frei(2);
}

// puffergroesse is no field of the object: the writer passes it in, and the reader gets it back to
// fetch the text.
void nutzlast(auto& io, t_text_datum& text, u8& puffergroesse) {
    bool hat_puffer = true;
    ecken(io, text.ecken);
    io.i32(text.schrift.fontnummer);
    io.u8(text.schrift.stil);
    io.u8(puffergroesse);
    io.u32(hat_puffer);
    farben(io, text);
    io.i16(text.schrift.groesse);
    io.u16(text.ueberhang);
}

void nutzlast(auto& io, t_streckenzug_datum& zug, u8& anzahl) {
    bool hat_punkte = true;
    io.u32(hat_punkte);
    io.u8(anzahl);
    io.u8(zug.muster);
    io.u8(zug.randart);
    io.u8(zug.form);
    farben(io, zug);
    io.frei(2);
}

// Writing

template <class Objekt, class... Weitere>
t_objektsatz satz(Typ typ, Objekt objekt, Weitere... weitere) {
    // objekt and weitere are copies, because the layouts shared with the reader take references
    // that can be written to.
    ByteSchreiber aus;
    nutzlast(aus, objekt, weitere...);
    return {static_cast<u8>(typ), std::move(aus.bytes)};
}

t_objektsatz als_satz(const t_ellipse_datum& ellipse) {
    return satz(Typ::ellipse, ellipse);
}
t_objektsatz als_satz(const t_linien_datum& linie) {
    return satz(Typ::linie, linie);
}
t_objektsatz als_satz(const t_rechteck_datum& rechteck) {
    return satz(Typ::rechteck, rechteck);
}

t_objektsatz als_satz(const t_text_datum& text) {
    // 254 characters and the length byte make 255, the most that puffergroesse can hold. A text of
    // 3 characters gives a length byte of 3 and a puffergroesse of 4.
    const std::string_view inhalt = std::string_view(text.text).substr(0, t_text_datum::hoechstlaenge);
    ByteSchreiber puffer;
    puffer.u8(inhalt.size());
    puffer.roh(inhalt);
    t_objektsatz ergebnis = satz(Typ::text, text, static_cast<u8>(puffer.position()));
    ergebnis.anhang = std::move(puffer.bytes);
    return ergebnis;
}

t_objektsatz als_satz(const t_streckenzug_datum& zug) {
    ByteSchreiber punkte;
    for (t_x_y_datum p : zug.punkte)
        punkt(punkte, p);
    t_objektsatz ergebnis = satz(Typ::streckenzug, zug, static_cast<u8>(zug.punkte.size()));
    ergebnis.anhang = std::move(punkte.bytes);
    return ergebnis;
}

std::optional<t_objektsatz> schreibe_objekt(const t_grafiknutzlast& objekt) {
    if (ist_leiche(objekt))
        return std::nullopt;
    return std::visit([](const auto& daten) { return als_satz(daten); }, objekt);
}

bool ist_farbig(const t_grafiknutzlast& objekt) {
    const auto farbig = [](const auto& daten) {
        // Lines and texts carry a fuellfarbe that is not drawn; having a muster marks the types
        // where it counts.
        constexpr bool gefuellt = requires {
            daten.muster;
        };
        return daten.strichfarbe != 0 || (gefuellt && daten.fuellfarbe != 0);
    };
    // schreibe_objekt leaves such objects out, so they must not make the header coloured either.
    return std::visit(farbig, objekt) && !ist_leiche(objekt);
}

// Reading

// Most old records are the present ones without their last fields: `laenge` bytes stored, and the rest 0.
template <class Objekt, class... Weitere>
Objekt lies_satz(Stueckleser& stuecke, std::size_t laenge, Weitere&... weitere) {
    // 41 is the longest record, that of an ellipse. A box read from 19 bytes is filled up to
    // randart, and both its colours come from the zeros.
    std::array<u8, 41> bytes{};
    stuecke.stueck(laenge).roh(std::span(bytes).first(laenge));
    ByteLeser leser{Bytesicht(bytes)};
    Objekt objekt;
    nutzlast(leser, objekt, weitere...);
    return objekt;
}

t_linien_datum lies_urlinie(Stueckleser& stuecke) {
    auto linie = lies_satz<t_linien_datum>(stuecke, 18);
    linie.strichart = t_strichart::durchgezogen;
    return linie;
}

t_ellipse_datum lies_alte_ellipse(ByteLeser leser) {
    t_ellipse_datum ellipse;
    ellipsenkopf(leser, ellipse);
    // An old ellipse ends after the 18 head bytes and keeps the default angles, while an arc goes
    // on to 33. Its angles are 6-byte Pascal reals, so the layout with f64 cannot read them.
    if (!leser.am_ende()) {
        leser.u8(ellipse.form);
        leser.u8(ellipse.strichenden);
        ellipse.bogen.anfangswinkel = pascal_real_to_c_real(leser);
        ellipse.bogen.endwinkel = pascal_real_to_c_real(leser);
        leser.u8(ellipse.strichart);
    }
    return ellipse;
}

std::string lies_textpuffer(ByteLeser puffer, u8 version) {
    std::string text(puffer.nimm_text(puffer.lies<u8>()));
    // Older texts are in the OEM character set and are converted one character at a time, which
    // leaves the length alone.
    if (version <= c_letzte_dos_version)
        std::ranges::transform(text, text.begin(), zq_oem_to_ansi_morvek);
    return text;
}

t_text_datum lies_text(Stueckleser& stuecke, u8 version) {
    u8 puffergroesse = 0;
    auto text = lies_satz<t_text_datum>(stuecke, 32, puffergroesse);
    // lies_satz has to run first, as it yields puffergroesse.
    text.text = lies_textpuffer(stuecke.stueck(puffergroesse), version);
    return text;
}

t_text_datum lies_alten_text(Stueckleser& stuecke, u8 version) {
    ByteLeser leser = stuecke.stueck(24);
    t_text_datum text;
    ecken(leser, text.ecken);
    text.schrift.fontnummer = substituiere_alte_fontnummer(leser.lies<u8>());
    // One byte here, but two in the present record. Of the 24 bytes 20 are used, and style and
    // colours keep their defaults.
    leser.u8(text.schrift.groesse);
    leser.frei(1);
    text.text = lies_textpuffer(stuecke.stueck(leser.lies<u8>()), version);
    return text;
}

t_streckenzug_datum lies_streckenzug(Stueckleser& stuecke, std::size_t laenge) {
    u8 anzahl = 0;
    auto zug = lies_satz<t_streckenzug_datum>(stuecke, laenge, anzahl);
    // All announced points are taken from stuecke, even those that are not kept: a count of 40
    // takes 320 bytes, and the first 30 points go into zug. Otherwise the next piece would begin
    // in the middle of them.
    ByteLeser punkte = stuecke.stueck(8 * anzahl);
    zug.punkte.resize(std::min<std::size_t>(anzahl, t_streckenzug_datum::hoechste_punktzahl));
    for (t_x_y_datum& p : zug.punkte)
        punkt(punkte, p);
    return zug;
}

// A node of an unknown type has no payload.
std::optional<t_grafiknutzlast> lies_nutzlast(Typ typ, u8 version, Stueckleser& stuecke) {
    switch (typ) {
    case Typ::urlinie:
        return lies_urlinie(stuecke);
    case Typ::alte_linie:
        return lies_satz<t_linien_datum>(stuecke, 19);
    case Typ::linie:
        return lies_satz<t_linien_datum>(stuecke, 23);
    case Typ::altes_rechteck:
        return lies_satz<t_rechteck_datum>(stuecke, 19);
    case Typ::rechteck:
        return lies_satz<t_rechteck_datum>(stuecke, 23);
    case Typ::alte_ellipse:
        return lies_alte_ellipse(stuecke.stueck(18));
    case Typ::alter_bogen:
        return lies_alte_ellipse(stuecke.stueck(33));
    case Typ::ellipse:
        return lies_satz<t_ellipse_datum>(stuecke, 41);
    case Typ::alter_text:
        return lies_alten_text(stuecke, version);
    case Typ::text:
        return lies_text(stuecke, version);
    case Typ::alter_streckenzug:
        return lies_streckenzug(stuecke, 8);
    case Typ::streckenzug:
        return lies_streckenzug(stuecke, 12);
    default:
        return std::nullopt;
    }
}

bool gueltig(t_x_y_datum p) {
    return t_ausdehnung{}.erweitert(c_groesste_koordinate).enthaelt(p);
}
bool gueltig(const t_ausdehnung& e) {
    return gueltig(e.anfang()) && gueltig(e.ende());
}
bool gueltig(const t_linien_datum& linie) {
    return gueltig(linie.ecken);
}
bool gueltig(const t_rechteck_datum& rechteck) {
    return gueltig(rechteck.ecken);
}
bool gueltig(const t_text_datum& text) {
    return gueltig(text.ecken) && text.schrift.groesse > 0 && text.schrift.groesse <= c_groesste_schrift;
}

bool gueltig(const t_ellipse_datum& ellipse) {
    const t_bogen& bogen = ellipse.bogen;
    return gueltig(bogen.mitte) && gueltig(t_x_y_datum{bogen.radius_x, bogen.radius_y}) &&
           ist_gueltiger_winkel(bogen.anfangswinkel) && ist_gueltiger_winkel(bogen.endwinkel);
}

bool gueltig(const t_streckenzug_datum& zug) {
    // A stored count of 0 ends here; measuring and drawing call front() and rely on a point being
    // there.
    return !zug.punkte.empty() && std::ranges::all_of(zug.punkte, [](t_x_y_datum p) { return gueltig(p); });
}

std::optional<t_grafiknutzlast> lies_objekt(u8 typ, u8 version, Stueckleser& stuecke) {
    auto objekt = lies_nutzlast(static_cast<Typ>(typ), version, stuecke);
    if (objekt && !std::visit([](const auto& daten) { return gueltig(daten); }, *objekt))
        return std::nullopt;
    return objekt;
}

constexpr t_objektformat<t_grafiknutzlast> c_format{static_cast<u8>(Typ::gruppe), schreibe_objekt, lies_objekt};

}  // namespace

t_graphikkette speichere_grafik(const t_grafikobjekte& objekte, i32 hoehe, i32 breite,
                                const t_systemgrafik_header& vorlage) {
    t_systemgrafik_header kopf = neuer_grafikkopf(t_art_der_graphik::vektorgrafik);
    kopf.hoehe = hoehe;
    kopf.breite = breite;
    kopf.kennung = c_kennung_vektorgrafik;
    // Taken over from vorlage, so that it survives saving.
    kopf.reserviert = vorlage.reserviert;
    // The flag has to be complete before speichere_objekte gets the header.
    for (const t_objektdatum& objekt : objekte)
        fuer_jede_nutzlast(objekt, [&](const t_grafiknutzlast& daten) { kopf.farbig |= ist_farbig(daten); });
    return speichere_objekte(kopf, objekte, c_format);
}

t_geladene_objekte<t_grafiknutzlast> lade_grafik(const t_graphikkette& kette) {
    const auto kopf = lies_grafikkopf(kette);
    // Without the header of a vector graphic nothing is loaded, and the result counts as intact
    // just if the chain is empty.
    if (!kopf || kopf->art != t_art_der_graphik::vektorgrafik)
        return {{}, kette.empty()};
    return lade_objekte(kette, kopf->version, c_format);
}

std::optional<t_grafikobjekte> lade_unversehrte_grafik(const std::optional<t_graphikkette>& kette) {
    if (!kette)
        return std::nullopt;
    auto geladen = lade_grafik(*kette);
    if (!geladen.unversehrt || geladen.objekte.empty())
        return std::nullopt;
    // A member of a local is not moved implicitly, so without std::move the objects would be
    // copied.
    return std::move(geladen.objekte);
}
