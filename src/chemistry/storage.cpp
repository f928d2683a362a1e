/*
 * Translates formula objects to and from byte records. Each `felder` overload describes one layout
 * and runs with a ByteSchreiber or a ByteLeser, so writing and reading cannot drift apart. The
 * generic object storage reaches this code through c_format, which names schreibe_objekt and
 * lies_objekt. Reading picks the layout by type number and version, converts older forms, and then
 * lets Pruefer reject values that the drawing code could not use.
 */
#include "chemistry/storage.h"

#include "base/character_classes.h"
#include "graphics/model/object_storage.h"

namespace {

// These numbers are stored, and schreibe_objekt computes them as `ring` plus the variant index:
// t_bogen_datum has index 4 and gets 6. So the order must match t_chemie_nutzlast. `gruppe` is no
// payload and comes after them.
enum t_alle_basischemie_objekte : u8 {
    ring = 2,
    bindung,
    kreis,
    kleine_boegen,
    bogen,
    elektronen,
    uebergang,
    ring_3d,
    freie_linie,
    text,
    gruppe
};

constexpr u8 c_letzte_version_mit_6_byte_reals = 3;
constexpr u8 c_letzte_version_mit_dos_text = 4;

void felder(auto& io, t_position_datum& position) {
    io.u8(position.schritte);
    io.u8(position.bruchteil);
}

void felder(auto& io, t_rasterpunkt& punkt) {
    felder(io, punkt.x);
    felder(io, punkt.y);
}

// What follows the position that every payload begins with.
void felder(auto& io, t_ring& satz) {
    io.u8(satz.innenlinien);
    io.u8(satz.kanten);
    io.u8(satz.art);
}

void felder(auto& io, t_bindung& satz) {
    io.u8(satz.richtung);
    io.u8(satz.art);
    io.u8(satz.enden);
}

void felder(auto& io, t_kreis& satz) {
    io.u8(satz.groesse);
    io.u8(satz.art);
}

void felder(auto& io, t_kleine_boegen& satz) {
    io.u8(satz.art);
    io.u8(satz.enden);
}

void felder(auto& io, t_bogen_datum& satz) {
    felder(io, satz.radien);
    io.f64(satz.anfangswinkel);
    io.f64(satz.endwinkel);
    io.u8(satz.enden);
    io.u8(satz.strichart);
}

void felder(auto& io, t_elektronen& satz) {
    io.u8(satz.symbol[0]);
    io.u8(satz.symbol[1]);
    io.u8(satz.seiten);
    io.u8(satz.drehung);
}

void felder(auto& io, t_uebergang& satz) {
    felder(io, satz.x2);
    io.u8(satz.kuerzung);
}

void felder(auto& io, t_chemie_3d& satz) {
    io.u8(satz.stiele);
    io.u8(satz.kanten);
    io.u8(satz.art);
}

void felder(auto& io, t_freie_linie& satz) {
    felder(io, satz.ende);
    io.u8(satz.art);
    io.u8(satz.enden);
    io.u8(satz.strichart);
}

// The characters themselves follow as a piece of their own.
void felder(auto& io, t_chemie_text& satz) {
    // When writing, this is the true count and the resize below changes nothing. When reading, the
    // vector starts empty, the count is replaced by the stored byte, and the resize creates the
    // characters that zeichenfelder fills. One byte is enough because of `hoechstlaenge`.
    std::size_t laenge = satz.zeichen.size();
    bool hat_zeichen = true;  // a pointer slot
    io.u8(laenge);
    // Has to be read to keep the layout, but its value is ignored.
    io.u32(hat_zeichen);
    satz.zeichen.resize(laenge);
}

// Two bytes for each character. The vector must already have its final length, so when reading,
// `felder` comes first.
void zeichenfelder(auto& io, t_chemie_text& satz) {
    for (t_chemie_zeichen& zeichen : satz.zeichen) {
        io.u8(zeichen.code);
        io.u8(zeichen.attribut);
    }
}

template <typename Satz>
Bytes nutzlast_von(Satz satz) {
    ByteSchreiber schreiber;
    felder(schreiber, satz.position);
    felder(schreiber, satz);
    return std::move(schreiber.bytes);
}

std::optional<t_objektsatz> schreibe_objekt(const t_chemie_nutzlast& objekt) {
    t_objektsatz satz{static_cast<u8>(ring + objekt.index()),
                      std::visit([](const auto& inhalt) { return nutzlast_von(inhalt); }, objekt)};
    // The record proper has just the length of a text, so its characters go into the attachment.
    if (satz.typ == text) {
        t_chemie_text inhalt = std::get<t_chemie_text>(objekt);
        ByteSchreiber schreiber;
        zeichenfelder(schreiber, inhalt);
        satz.anhang = std::move(schreiber.bytes);
    }
    return satz;
}

template <typename Satz>
Satz lies_satz(Stueckleser& stuecke) {
    // Found once per type by writing a default object, so it follows any change to `felder`. For a
    // text it covers the fixed part alone: 4 bytes of position, 1 of length and 4 of pointer slot.
    static const std::size_t groesse = nutzlast_von(Satz{}).size();
    ByteLeser leser = stuecke.stueck(groesse);
    Satz satz;
    felder(leser, satz.position);
    felder(leser, satz);
    return satz;
}

t_bogen_datum lies_alten_bogen(Stueckleser& stuecke) {
    // Position and radii take 4 bytes each, the two angles 6 each, and the two enumerations 1
    // each. With 8-byte angles the record has 26.
    constexpr std::size_t groesse = 22;
    ByteLeser leser = stuecke.stueck(groesse);
    t_bogen_datum satz;
    felder(leser, satz.position);
    felder(leser, satz.radien);
    satz.anfangswinkel = pascal_real_to_c_real(leser);
    satz.endwinkel = pascal_real_to_c_real(leser);
    leser.u8(satz.enden);
    leser.u8(satz.strichart);
    return satz;
}

t_chemie_text lies_text(u8 version, Stueckleser& stuecke) {
    auto satz = lies_satz<t_chemie_text>(stuecke);
    // The length comes from the record just read, so the two pieces must be taken in this order.
    ByteLeser leser = stuecke.stueck(2 * satz.zeichen.size());
    zeichenfelder(leser, satz);
    if (version <= c_letzte_version_mit_dos_text)
        for (t_chemie_zeichen& zeichen : satz.zeichen)
            zeichen.code = zq_oem_to_ansi_morvek(zeichen.code);
    return satz;
}

// Only what serves as a table index or an angle can do harm.
struct Pruefer {
    bool operator()(const t_ring& satz) const { return satz.art < c_anzahl_ringarten; }
    bool operator()(const t_bindung& satz) const {
        // An enumeration read from a byte can have a value beyond its last name, so it needs a
        // check as well.
        return satz.richtung < c_anzahl_richtungen && satz.art <= t_bindungsart::welle;
    }
    bool operator()(const t_kleine_boegen& satz) const { return satz.art < c_anzahl_kleine_boegen; }
    bool operator()(const t_bogen_datum& satz) const {
        return ist_gueltiger_winkel(satz.anfangswinkel) && ist_gueltiger_winkel(satz.endwinkel);
    }
    bool operator()(const t_chemie_3d& satz) const { return satz.art < c_anzahl_3d_typen; }
    bool operator()(const t_freie_linie& satz) const { return satz.art <= t_freilinientyp::balken; }
    // A text without characters is rejected too.
    bool operator()(const t_chemie_text& satz) const { return !satz.zeichen.empty(); }
    // Accepts the types without an overload of their own. A new type that indexes a table needs
    // one above.
    bool operator()(const auto&) const { return true; }
};

std::optional<t_chemie_nutzlast> lies_ungeprueft(u8 typ, u8 version, Stueckleser& stuecke) {
    switch (typ) {
    case ring:
        return lies_satz<t_ring>(stuecke);
    case bindung:
        return lies_satz<t_bindung>(stuecke);
    case kreis:
        return lies_satz<t_kreis>(stuecke);
    case kleine_boegen:
        return lies_satz<t_kleine_boegen>(stuecke);
    case bogen:
        // The version decides how many bytes are taken, 22 or 26, so a wrong choice would also
        // misplace whatever follows.
        return version <= c_letzte_version_mit_6_byte_reals ? lies_alten_bogen(stuecke)
                                                            : lies_satz<t_bogen_datum>(stuecke);
    case elektronen:
        return lies_satz<t_elektronen>(stuecke);
    case uebergang:
        return lies_satz<t_uebergang>(stuecke);
    case ring_3d:
        return lies_satz<t_chemie_3d>(stuecke);
    case freie_linie:
        return lies_satz<t_freie_linie>(stuecke);
    case text:
        return lies_text(version, stuecke);
    default:
        return std::nullopt;
    }
}

std::optional<t_chemie_nutzlast> lies_objekt(u8 typ, u8 version, Stueckleser& stuecke) {
    std::optional<t_chemie_nutzlast> objekt = lies_ungeprueft(typ, version, stuecke);
    // Checked after the whole record has been read, so a rejected object has still used up its
    // bytes.
    if (objekt && !std::visit(Pruefer{}, *objekt))
        objekt.reset();
    return objekt;
}

constexpr t_objektformat<t_chemie_nutzlast> c_format{gruppe, schreibe_objekt, lies_objekt};

}  // namespace

t_chemieformel lade_chemie(const t_graphikkette& kette) {
    t_chemieformel formel;
    const std::optional<t_systemgrafik_header> kopf = lies_grafikkopf(kette);
    if (!kopf || kopf->art != t_art_der_graphik::chemie)
        return formel;
    auto [objekte, unversehrt] = lade_objekte(kette, kopf->version, c_format);
    formel.objekte = std::move(objekte);
    // Size 0 counts as damage, and the default size is kept, because a Chemieraster of size 0
    // would have steps without length and zoll_to_position divides by them.
    formel.unversehrt = unversehrt && kopf->formelgroesse != 0;
    if (kopf->formelgroesse != 0)
        formel.formelgroesse = kopf->formelgroesse;
    return formel;
}

t_graphikkette speichere_chemie(const t_chemiekette& objekte, int formelgroesse, t_x_y_datum ecke) {
    t_systemgrafik_header kopf = neuer_grafikkopf(t_art_der_graphik::chemie);
    // The header has one byte for the size, so it must be from 1 to 255; lade_chemie treats 0 as
    // damage.
    kopf.formelgroesse = static_cast<u8>(formelgroesse);
    kopf.breite = ecke.x;
    kopf.hoehe = ecke.y;
    return speichere_objekte(kopf, objekte, c_format);
}
