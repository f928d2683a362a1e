/*
 * Offers the records of a dBase file through m_gezeigt, which has one flag for each field in the
 * order of the file. The constructor loads the flags from the choice file, zeige_nur replaces and
 * saves them, and werte and the search go by them. A record's text is only valid until the next
 * one is read, so each method finishes with it first.
 */
#include "mailmerge/dbase/table.h"

#include "base/bytes.h"
#include "base/characters.h"
#include "base/wildcard.h"
#include "platform/places.h"

namespace {

// The field-choice file: the number of fields, then 257 entries of a name and a flag, of which the first is unused.
constexpr std::size_t c_auswahlname = 13;
constexpr std::size_t c_auswahleintrag = c_auswahlname + 1;
constexpr std::size_t c_auswahldateigroesse = 1 + 257 * c_auswahleintrag;
static_assert(c_auswahldateigroesse == 3599);

constexpr i64 c_saetze_je_nachfrage = 256;

}  // namespace

// m_gezeigt takes its size from the member, as the parameter has been moved from by then; this
// relies on m_datei being declared first. Only the file name goes into the path of the choice, so
// files of the same name in different folders share it.
DbaseTabelle::DbaseTabelle(DbfDatei datei, const Pfad& pfad)
    : m_datei(std::move(datei)),
      m_auswahldatei(datei_im_ordner(pfad_private(), pfad.dateiname().mit_endung(".ANS").utf8())),
      m_gezeigt(m_datei.felder().size(), true) {
    lade_feldauswahl();
}

void DbaseTabelle::lade_feldauswahl() {
    // Asks for one byte more than the right size, so that a longer file is noticed and refused.
    // Without a fitting file all fields stay shown.
    const std::optional<Bytes> bytes = lies_datei_falls_moeglich(m_auswahldatei, c_auswahldateigroesse + 1);
    if (!bytes || bytes->size() != c_auswahldateigroesse || bytes->front() != m_gezeigt.size())
        return;
    ByteLeser leser(*bytes);
    // Passes the count and the unused entry, 15 bytes; the first flag is then at byte 28.
    leser.frei(1 + c_auswahleintrag);
    for (auto&& gezeigt : m_gezeigt) {
        leser.frei(c_auswahlname);
        gezeigt = leser.lies<u8>() != 0;
    }
    // A choice that shows nothing counts as none: all flags are off here, so turning them over
    // shows every field.
    if (gezeigte_felder().empty())
        m_gezeigt.flip();
}

void DbaseTabelle::speichere_feldauswahl() const {
    ByteSchreiber schreiber;
    schreiber.u8(m_gezeigt.size());
    schreiber.frei(c_auswahleintrag);
    for (std::size_t i = 0; i < m_gezeigt.size(); ++i) {
        // The names are not read back; lade_feldauswahl goes by position alone.
        schreiber.text(string_N<c_auswahlname - 1>(m_datei.felder()[i].name));
        schreiber.u8(m_gezeigt[i]);
    }
    // Fills up to the fixed size, without which loading would refuse the file.
    schreiber.frei(c_auswahldateigroesse - schreiber.position());
    versuche_datei_zu_schreiben(m_auswahldatei, schreiber.bytes);  // the choice is a convenience only
}

std::vector<std::string> DbaseTabelle::alle_felder() const {
    std::vector<std::string> namen;
    for (const t_dbf_feld& feld : m_datei.felder())
        namen.push_back(feld.name);
    return namen;
}

std::vector<std::string> DbaseTabelle::gezeigte_felder() const {
    std::vector<std::string> namen;
    for (std::size_t i = 0; i < m_gezeigt.size(); ++i)
        if (m_gezeigt[i])
            namen.push_back(m_datei.felder()[i].name);
    return namen;
}

void DbaseTabelle::zeige_nur(std::span<const std::string> namen) {
    for (std::size_t i = 0; i < m_gezeigt.size(); ++i)
        m_gezeigt[i] = std::ranges::any_of(
            namen, [&](const std::string& name) { return qy_strcmp(name, m_datei.felder()[i].name) == 0; });
    speichere_feldauswahl();
}

bool DbaseTabelle::ist_live(i64 nummer) {
    return ist_gueltiger_satz(m_datei.lies_dbf_satz(nummer));
}

std::vector<std::string> DbaseTabelle::werte(i64 nummer) {
    const std::string_view satz = m_datei.lies_dbf_satz(nummer);
    std::vector<std::string> texte;
    for (std::size_t i = 0; ist_gueltiger_satz(satz) && i < m_gezeigt.size(); ++i)
        if (m_gezeigt[i])
            texte.push_back(make_field_string(satz, m_datei.felder()[i]));
    return texte;
}

bool DbaseTabelle::satz_passt(std::string_view satz, std::string_view muster) const {
    if (!ist_gueltiger_satz(satz))
        return false;
    // Decided before the fields are looked at, so that a live record matches even if it has no
    // fields.
    if (muster == "*")
        return true;
    for (std::size_t i = 0; i < m_gezeigt.size(); ++i)
        if (m_gezeigt[i] && wildcard_string_compare(muster, make_field_string(satz, m_datei.felder()[i])))
            return true;
    return false;
}

std::optional<i64> DbaseTabelle::suche(std::string_view muster, i64 beginn, Suchrichtung richtung,
                                       const std::function<bool(i64)>& weiter) {
    for (i64 nummer = beginn; nummer >= 1 && nummer <= saetze(); nummer += static_cast<int>(richtung)) {
        // Goes by the record number and not by the steps taken: a search forward from 250 asks
        // first at 256. The question comes before the record is examined.
        if (nummer % c_saetze_je_nachfrage == 0 && weiter && !weiter(nummer))
            break;
        if (satz_passt(m_datei.lies_dbf_satz(nummer), muster))
            return nummer;
    }
    return std::nullopt;
}
