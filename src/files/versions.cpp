// An old record is first rewritten as the bytes that the current version would store, so that the same codec and the
// same checks serve all versions.
#include "files/versions.h"

#include "base/characters.h"
#include "document/codecs.h"
#include "files/scrambling.h"

namespace {

using enum t_dateiversion;

// `header_bytes` is the position at which the text layout starts; `zeichen_layout_bytes` is the
// size of each of the two border layouts in the header.
struct t_versionsdaten {
    std::string_view name;
    t_dateiversion code;
    std::size_t header_bytes;
    std::size_t zeichen_layout_bytes;
};

constexpr std::array c_versionen{
    t_versionsdaten{"V 1.0041", v1_0041, 82, 20},
    t_versionsdaten{"V 1.0042", v1_0042, 84, 21},
    t_versionsdaten{"V 3.0000", v3_0000, 166, 21},
    t_versionsdaten{"V 4.0004", v4_0004, c_header_bytes, c_zeichen_layout_bytes},
    t_versionsdaten{c_aktuelle_version, aktuell, c_header_bytes, c_zeichen_layout_bytes},
};

// Offsets within the stored records.
namespace Absatz {
constexpr std::size_t name = 0;
constexpr std::size_t hat_graphik = 81;
constexpr std::size_t graphik_links = 90;
constexpr std::size_t graphik_rechts = 94;
constexpr std::size_t zellenzahl = 116;
constexpr std::size_t rahmen = 129;
constexpr std::size_t tabanzahl = 130;
constexpr std::size_t tabs = 132;
constexpr std::size_t tab_bytes = 6;
constexpr std::size_t zeichen = 230;
constexpr std::size_t farbe = 240;
constexpr std::size_t alte_schattierung = 251;
constexpr std::size_t schattierung = 255;
}  // namespace Absatz

namespace Bereich {
constexpr std::size_t textlaengen = 47;
constexpr std::size_t textzeiger = 57;
constexpr std::size_t querformat = 74;
constexpr std::size_t falzmarke = 79;
}  // namespace Bereich

constexpr std::size_t c_altes_text_layout_bytes = 502;
constexpr std::size_t c_dokumentinfo_bytes = 213;

template <typename T>
T wert_an(Bytesicht satz, std::size_t offset) {
    return ByteLeser(satz.subspan(offset)).lies<T>();
}

// The record keeps its size, so `neu` must fit behind `offset`.
void ueberschreibe(Bytes& satz, std::size_t offset, Bytesicht neu) {
    std::ranges::copy(neu, satz.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The 20-byte and the 21-byte form differ only in the font index at their end, which means nothing on disk.
Bytes wandle_zeichenlayout(Bytesicht alt) {
    constexpr u8 alte_groesse_10 = 11;
    ByteSchreiber neu;
    // The new record has 2 + 4 + 2 + 2 + 1 + 12 + 2 = 25 bytes. The font number grows from one
    // byte to four and the size from one to two, while old byte 6 is dropped.
    neu.roh(alt.first(2));
    neu.i32(substituiere_alte_fontnummer(alt[2]));
    // A stored 11 becomes 10; any other value is kept, so 12 stays 12.
    neu.i16(alt[3] == alte_groesse_10 ? 10 : alt[3]);
    neu.roh(alt.subspan(4, 2));
    neu.frei(1);  // the colour
    neu.roh(alt.subspan(7, 12));
    neu.frei(2);
    return neu.bytes;
}

t_zeichen_layout lies_grenzlayout(ByteLeser& leser, std::size_t groesse) {
    if (groesse == c_zeichen_layout_bytes)
        return lies_zeichen_layout(leser);
    // Taking exactly `groesse` bytes leaves the reader at the next record, whichever form this one
    // has.
    const Bytes neu = wandle_zeichenlayout(leser.nimm(groesse));
    ByteLeser gewandelt(neu);
    return lies_zeichen_layout(gewandelt);
}

// The old text layout holds its two file names in DOS code; a stored path is UTF-8 now.
string_ wandle_dateiname(ByteLeser& alt) {
    string_79 name;
    alt.text(name);
    // The name ends at the first NUL. Without one, `find` gives `npos` and `substr` keeps the
    // whole string.
    return zu_utf8(oem_to_ansi(name.view().substr(0, name.view().find('\0'))));
}

// The area record with the texts that follow it in the file.
Bytes wandle_bereich(Bytesicht satz, ByteLeser& leser, t_dateiversion version) {
    ByteSchreiber neu;
    neu.roh(satz);
    // For these versions both bytes are cleared, whatever the file holds there.
    if (version <= v3_0000)
        neu.bytes[Bereich::querformat] = neu.bytes[Bereich::falzmarke] = 0;
    // A stored pointer only tells whether its text exists. If the first and third are not 0 and
    // their lengths are 12 and 30, 42 bytes follow the record; the length of an entry with a zero
    // pointer is ignored.
    for (std::size_t i = 0; i < 4; ++i)
        if (wert_an<u32>(satz, Bereich::textzeiger + 4 * i) != 0)
            neu.roh(leser.nimm(wert_an<u16>(satz, Bereich::textlaengen + 2 * i)));
    return neu.bytes;
}

void miss_vom_linken_rand(Bytes& satz, i32 linker_rand) {
    const auto verschiebe = [&](std::size_t offset) {
        // Unsigned subtraction wraps to the bits of the signed result: with a margin of 1000, a
        // position of 1500 becomes 500 and one of 800 becomes -200.
        ueberschreibe(satz, offset, kodiere(wert_an<u32>(satz, offset) - static_cast<u32>(linker_rand)));
    };
    // The count comes from the file, so it is capped before it is used to step through the tab
    // table.
    const std::size_t tabs = std::min<std::size_t>(wert_an<u16>(satz, Absatz::tabanzahl), c_max_tabs);
    for (std::size_t i = 0; i < tabs; ++i)
        verschiebe(Absatz::tabs + i * Absatz::tab_bytes);
    if (satz[Absatz::hat_graphik] != 0) {
        verschiebe(Absatz::graphik_links);
        verschiebe(Absatz::graphik_rechts);
    }
}

// Only 4 and 8 depend on the table: 8 is a left line inside one, but left and right lines
// elsewhere. Values without a case, 0 among them, pass unchanged.
u8 wandle_rahmen(u8 alt, bool in_tabelle) {
    switch (alt) {
    case 1:
        return Rahmen::oben;
    case 2:
        return Rahmen::unten;
    case 4:
        return in_tabelle ? Rahmen::gitter : Rahmen::trennkasten;
    case 6:
        return Rahmen::kasten;
    case 8:
        return in_tabelle ? Rahmen::links : Rahmen::links | Rahmen::rechts;
    default:
        return alt;
    }
}

}  // namespace

t_header lies_header_nach_version(ByteLeser& leser) {
    leser.frei(c_dateimagie.size());
    t_header header;
    felder(leser, static_cast<t_headeranfang&>(header));
    const auto version = std::ranges::find(c_versionen, header.version.view(), &t_versionsdaten::name);
    // Must come before `version` is dereferenced, as an unknown name leaves it at the end of the
    // table.
    verlange(version != c_versionen.end(), "unknown version");

    header.code = version->code;
    header.z_anfang = lies_grenzlayout(leser, version->zeichen_layout_bytes);
    header.z_ende = lies_grenzlayout(leser, version->zeichen_layout_bytes);
    // Older headers have no password field, so `kennwort` stays empty for them.
    if (header.code >= v3_0000) {
        string_16 kennwort;
        leser.text(kennwort);
        header.kennwort = uncrypt_string(kennwort);
    }
    // Skips whatever is left of the header. The target counts from the start of the file, so the
    // reader must have begun there.
    leser.gehe_zu(version->header_bytes);
    return header;
}

t_text_layout lies_textlayout_nach_version(ByteLeser& leser, t_dateiversion version) {
    if (version == aktuell)
        return lies_text_layout(leser);

    constexpr std::size_t raender_bytes = 24;
    ByteLeser alt(leser.nimm(c_altes_text_layout_bytes));
    ByteSchreiber neu;
    neu.text(wandle_dateiname(alt));
    neu.text(wandle_dateiname(alt));
    for (const std::size_t groesse : {raender_bytes, c_dokumentinfo_bytes}) {
        alt.frei(4);
        neu.frei(4);
        neu.roh(alt.nimm(groesse));
    }
    alt.frei(13);
    // The record lies within the old text layout, but its texts follow behind all 502 bytes. They
    // are therefore taken from `leser`, not from `alt`.
    const Bytes bereich = wandle_bereich(alt.nimm(c_bereichs_layout_bytes), leser, version);
    neu.roh(Bytesicht(bereich).first(c_bereichs_layout_bytes));
    // Fills the record up to its current size, because the texts must start right behind it.
    neu.frei(c_text_layout_bytes - neu.position());
    neu.roh(Bytesicht(bereich).subspan(c_bereichs_layout_bytes));

    ByteLeser gewandelt(neu.bytes);
    return lies_text_layout(gewandelt);
}

t_bereichs_layout lies_bereich_nach_version(ByteLeser& leser, t_dateiversion version) {
    // Serves the current version too: the record and its texts then pass through unchanged.
    const Bytes neu = wandle_bereich(leser.nimm(c_bereichs_layout_bytes), leser, version);
    ByteLeser gewandelt(neu);
    return lies_bereichs_layout(gewandelt);
}

t_absatz_layout lies_absatzlayout_nach_version(ByteLeser& leser, t_dateiversion version, i32 linker_rand) {
    if (version == aktuell)
        return lies_absatz_layout(leser);

    const Bytesicht alt = leser.nimm(c_absatz_layout_bytes);
    Bytes neu(alt.begin(), alt.end());
    if (version <= v3_0000) {
        // The larger character layout covers offsets 230 to 254 and so overwrites the old shading
        // at 251. That is why the next line reads the shading from `alt`.
        ueberschreibe(neu, Absatz::zeichen, wandle_zeichenlayout(alt.subspan(Absatz::zeichen)));
        neu[Absatz::schattierung] = alt[Absatz::alte_schattierung];
        miss_vom_linken_rand(neu, linker_rand);
    }
    ueberschreibe(neu, Absatz::name + 1, als_bytes(oem_to_ansi(als_text(alt.subspan(1, string_20::kapazitaet)))));
    // Has to follow the rewriting of the character layout, which leaves the colour at offset 240
    // (230 + 10) unset.
    if (neu[Absatz::farbe] == 0)
        neu[Absatz::farbe] = c_farbe_standard;
    // The cell count tells whether the paragraph belongs to a table; 0 means that it does not.
    neu[Absatz::rahmen] = wandle_rahmen(alt[Absatz::rahmen], alt[Absatz::zellenzahl] != 0);

    ByteLeser gewandelt(neu);
    return lies_absatz_layout(gewandelt);
}

std::size_t text_layout_groesse(t_dateiversion version) {
    return version == aktuell ? c_text_layout_bytes : c_altes_text_layout_bytes;
}

// In the old form, 32 bytes (4 + 24 + 4) lie between the two file names and the information, so
// the names take 160 of the 192.
std::size_t dokumentinfo_offset(t_dateiversion version) {
    return version == aktuell ? 544 : 192;
}
