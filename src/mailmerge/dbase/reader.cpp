/*
 * Reads the header of a dBase file into a list of fields with their places in the record, then
 * hands out records as raw text. DbfDatei::oeffne_dbf has the header checked before it opens the
 * file for reading records. lies_dbf_satz fetches records in blocks, and make_field_string cuts a
 * value out of one by the offset and width found in the header. Format errors in the header are
 * thrown and end in lies_dbf_kopf as an empty result.
 */
#include "mailmerge/dbase/reader.h"

#include "base/bytes.h"
#include "base/characters.h"

namespace {

constexpr u8 c_dbase_2 = 2;
constexpr u8 c_dbase_3 = 3;
constexpr u8 c_dbase_3_mit_memo = 0x83;
constexpr std::size_t c_dbase_2_kopflaenge = 521;
constexpr u8 c_ende_der_felder = 0x0D;
constexpr std::size_t c_blockgroesse = 65536;
constexpr std::size_t c_max_felder = 255;  // the field choice stores their number in one byte

// Where the descriptors begin, how long each is, and where it holds the field's width.
struct t_feldliste {
    std::size_t beginn;
    std::size_t schritt;
    std::size_t breite_offset;
};

// The list ends within the bytes read, or the reader throws. Only fields that lie within the record are read, since
// the last record ends with the file.
void lies_felder(ByteLeser& leser, const t_feldliste& liste, t_dbf_kopf& kopf) {
    std::size_t offset = 1;  // behind the deletion flag
    for (std::size_t beginn = liste.beginn;; beginn += liste.schritt) {
        // The first byte tells whether a descriptor or the end of the list follows, so a
        // descriptor is read again from its beginning.
        leser.gehe_zu(beginn);
        if (leser.lies<u8>() == c_ende_der_felder)
            break;
        t_dbf_feld feld{{}, 0, offset, 0};
        leser.gehe_zu(beginn);
        leser.c_text(feld.name, 10);
        feld.name = oem_to_ansi(feld.name);
        leser.frei(1);
        leser.u8(feld.typ);
        leser.gehe_zu(beginn + liste.breite_offset);
        leser.u8(feld.breite);
        verlange(IN_(feld.typ, 'C', 'N', 'L', 'M', 'D'), "unknown field type");
        verlange(kopf.felder.size() < c_max_felder, "too many fields");
        // Fields lie side by side: widths of 20 and 8 give the offsets 1 and 21, and need a record
        // of at least 29 bytes.
        offset += feld.breite;
        kopf.felder.push_back(std::move(feld));
    }
    // Since `offset` starts at 1, this also rules out a record length of 0, by which lies_dbf_kopf
    // and lies_dbf_satz divide.
    verlange(offset <= kopf.satzlaenge, "fields beyond the record");
}

// Year, month and day stand in the first eight places; a field of another width gives what these places hold.
std::string datum_mit_punkten(std::string_view jjjjmmtt) {
    if (jjjjmmtt.find_first_not_of(' ') == jjjjmmtt.npos)
        return {};
    const auto teil = [&](std::size_t pos, std::size_t laenge) {
        // The limit keeps substr from throwing when the field is narrower than a full date.
        // "19970312" becomes "12.03.1997".
        return std::string(jjjjmmtt.substr(std::min(pos, jjjjmmtt.size()), laenge));
    };
    std::string datum = teil(6, 2) + "." + teil(4, 2) + "." + teil(0, 4);
    return datum.substr(0, datum.find_last_not_of(' ') + 1);
}

}  // namespace

std::optional<t_dbf_kopf> lies_dbf_kopf(Bytesicht anfang, i64 dateigroesse) try {
    ByteLeser leser(anfang);
    t_dbf_kopf kopf;
    const auto version = leser.lies<u8>();
    verlange(IN_(version, c_dbase_2, c_dbase_3, c_dbase_3_mit_memo), "unknown version");
    if (version == c_dbase_2) {
        leser.u16(kopf.saetze);
        kopf.kopflaenge = c_dbase_2_kopflaenge;
        leser.gehe_zu(6);
    } else {
        leser.gehe_zu(4);
        leser.u32(kopf.saetze);
        leser.u16(kopf.kopflaenge);
    }
    leser.u16(kopf.satzlaenge);
    verlange(kopf.kopflaenge <= anfang.size(), "header beyond the bytes read");
    lies_felder(leser, version == c_dbase_2 ? t_feldliste{8, 16, 12} : t_feldliste{32, 32, 16}, kopf);

    // A header that promises 12 records of 100 bytes behind 200 bytes of header, in a file of 1050
    // bytes, gives 8: the half record at the end does not count.
    const i64 ganze_saetze = (dateigroesse - static_cast<i64>(kopf.kopflaenge)) / static_cast<i64>(kopf.satzlaenge);
    kopf.saetze = std::min({kopf.saetze, ganze_saetze, i64{INT32_MAX}});
    return kopf;
} catch (const Formatfehler&) {
    return std::nullopt;
}

bool ist_gueltiger_satz(std::string_view satz) {
    // The empty text that lies_dbf_satz gives for a missing record fails here too, so callers need
    // no separate test.
    return satz.starts_with(' ');
}

std::string make_field_string(std::string_view satz, const t_dbf_feld& feld) {
    if (feld.typ == 'M')
        return "Memo";
    // Needs a whole record: substr throws if the offset lies beyond the text, as it would for the
    // empty text of a missing record.
    std::string_view inhalt = satz.substr(feld.offset, feld.breite);
    if (feld.typ == 'D')
        return oem_to_ansi(datum_mit_punkten(inhalt));
    inhalt = inhalt.substr(0, inhalt.find('\0'));
    return oem_to_ansi(inhalt.substr(0, inhalt.find_last_not_of(' ') + 1));
}

std::optional<DbfDatei> DbfDatei::oeffne_dbf(const Pfad& pfad) {
    const std::optional<Bytes> anfang = lies_datei_falls_moeglich(pfad, c_dbf_kopfgroesse);
    const std::optional<i64> groesse = anfang ? dateigroesse(pfad) : std::nullopt;
    std::optional<t_dbf_kopf> kopf = groesse ? lies_dbf_kopf(*anfang, *groesse) : std::nullopt;
    if (!kopf)
        return std::nullopt;
    DbfDatei datei;
    datei.m_kopf = std::move(*kopf);
    if (!datei.m_datei.reset(pfad))
        return std::nullopt;
    return datei;
}

std::string_view DbfDatei::lies_dbf_satz(i64 nummer) {
    if (nummer < 1 || nummer > saetze())
        return {};
    // At least 1, because the record length was read from 16 bits. With 100 bytes it is 655, so
    // record 700 is in block 1, at byte 4400 of it.
    const std::size_t saetze_je_block = c_blockgroesse / m_kopf.satzlaenge;
    const i64 blocknummer = (nummer - 1) / saetze_je_block;
    if (blocknummer != m_blocknummer) {
        m_datei.seek(m_kopf.kopflaenge + blocknummer * saetze_je_block * m_kopf.satzlaenge);
        m_block = m_datei.blockread(saetze_je_block * m_kopf.satzlaenge);
        m_blocknummer = blocknummer;
    }
    const std::size_t beginn = (nummer - 1) % saetze_je_block * m_kopf.satzlaenge;
    // The block may be shorter than asked for, at the end of the file for instance.
    if (beginn + m_kopf.satzlaenge > m_block.size())
        return {};
    return als_text(m_block).substr(beginn, m_kopf.satzlaenge);
}
