// An object tree in the blocks of a graphic chain, for every kind of drawing. A
// kind describes its payloads with a `t_objektformat`; nodes, groups and block
// borders are dealt with here.
#pragma once

#include "document/graphic_header.h"
#include "graphics/model/object_tree.h"

// One object as it is stored.
struct t_objektsatz {
    u8 typ = 0;
    Bytes nutzlast{};
    // The characters of a text or the points of a polyline; may start a new
    // block.
    Bytes anhang{};
};

// Reads the object blocks of a chain piece by piece.
class Stueckleser {
public:
    explicit Stueckleser(const t_graphikkette& kette) : kette_(kette) {}

    // The next piece, from the next block if the present one has fewer bytes
    // left. Throws Formatfehler at the end.
    ByteLeser stueck(std::size_t laenge);

private:
    const t_graphikkette& kette_;
    std::size_t block_ = 1;
    std::size_t position_ = 0;
};

template <class Nutzlast>
struct t_objektformat {
    u8 gruppentyp;
    // Nothing for an object that is not worth storing.
    std::optional<t_objektsatz> (*schreibe)(const Nutzlast&);
    // Reads all pieces of a payload. Nothing for invalid values: reading goes on
    // behind the record. Formatfehler, as for an unknown type, ends the reading.
    std::optional<Nutzlast> (*lies)(u8 typ, u8 version, Stueckleser&);
};

template <class Nutzlast>
struct t_geladene_objekte {
    // All valid records.
    t_kette<Nutzlast> objekte;
    bool unversehrt = true;
};

namespace objektspeicher {

// Deeper groups are dissolved in writing and refused in reading.
inline constexpr int groesste_tiefe = 500;

// 13 bytes in front of every object. Of its three pointers only "null or not"
// is stored.
struct t_knotenbild {
    static constexpr std::size_t groesse = 13;

    u8 typ = 0;
    bool hat_mitglieder = false;
    bool hat_nachfolger = false;
};

void felder(auto& io, t_knotenbild& knoten) {
    bool hat_nutzlast = !knoten.hat_mitglieder;
    io.u8(knoten.typ);
    io.u32(hat_nutzlast);
    io.u32(knoten.hat_mitglieder);
    io.u32(knoten.hat_nachfolger);
}

// Appends the blocks of a tree whose groups carry their type in their
// `t_objektsatz`.
void schreibe_ebene(t_graphikkette& kette, const t_kette<t_objektsatz>& ebene);

template <class Nutzlast>
t_kette<t_objektsatz> als_saetze(const t_kette<Nutzlast>& objekte, const t_objektformat<Nutzlast>& format, int tiefe) {
    t_kette<t_objektsatz> saetze;
    for (const auto& objekt : objekte) {
        if (!objekt.ist_gruppe()) {
            if (auto satz = format.schreibe(objekt.nutzlast))
                saetze.push_back({std::move(*satz)});
        } else if (auto mitglieder = als_saetze(objekt.mitglieder, format, tiefe + 1); tiefe >= groesste_tiefe) {
            saetze.splice(saetze.end(), mitglieder);
        } else if (!mitglieder.empty()) {
            saetze.push_back({{format.gruppentyp}, std::move(mitglieder)});
        }
    }
    return saetze;
}

template <class Nutzlast>
struct Baumleser {
    const t_objektformat<Nutzlast>& format;
    u8 version;
    Stueckleser stuecke;
    bool unversehrt = true;
    bool abgebrochen = false;

    t_kette<Nutzlast> lies_ebene(int tiefe) {
        t_kette<Nutzlast> ebene;
        try {
            while (lies_objekt(ebene, tiefe) && !abgebrochen) {
            }
        } catch (const Formatfehler&) {
            unversehrt = false;
            abgebrochen = true;
        }
        return ebene;
    }

    // Whether another object of this level follows.
    bool lies_objekt(t_kette<Nutzlast>& ebene, int tiefe) {
        const auto knoten = stuecke.stueck(t_knotenbild::groesse).template lies<t_knotenbild>();
        if (knoten.hat_mitglieder) {
            verlange(tiefe < groesste_tiefe, "groups nested too deeply");
            if (auto mitglieder = lies_ebene(tiefe + 1); !mitglieder.empty())
                ebene.push_back(als_gruppe(std::move(mitglieder)));
        } else if (auto nutzlast =
                       knoten.typ == format.gruppentyp ? std::nullopt : format.lies(knoten.typ, version, stuecke)) {
            ebene.push_back({std::move(*nutzlast)});
        } else {
            unversehrt = false;
        }
        return knoten.hat_nachfolger;
    }
};

}  // namespace objektspeicher

// The header and the object blocks; an empty chain if there is nothing to
// store.
template <class Nutzlast>
t_graphikkette speichere_objekte(const t_systemgrafik_header& kopf, const t_kette<Nutzlast>& objekte,
                                 const t_objektformat<Nutzlast>& format) {
    const auto saetze = objektspeicher::als_saetze(objekte, format, 0);
    if (saetze.empty())
        return {};
    t_graphikkette kette{kodiere(kopf), {}};
    objektspeicher::schreibe_ebene(kette, saetze);
    return kette;
}

// `version` is the header's. Any bytes are safe to pass.
template <class Nutzlast>
t_geladene_objekte<Nutzlast> lade_objekte(const t_graphikkette& kette, u8 version,
                                          const t_objektformat<Nutzlast>& format) {
    if (kette.size() < 2)
        return {};
    objektspeicher::Baumleser<Nutzlast> leser{format, version, Stueckleser(kette)};
    auto objekte = leser.lies_ebene(0);
    return {std::move(objekte), leser.unversehrt};
}
