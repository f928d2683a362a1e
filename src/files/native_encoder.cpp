/*
 * Turns a stored document into the bytes of a native file in one pass that appends to a single
 * buffer. The fixed-size header comes first, then the text layout, two layout lists, the
 * references and the paragraphs, each with its own layout, graphic chunks, area and footnotes
 * behind it where it has them. The order is the format: counts in the header and in the paragraph
 * heads announce the records that follow, so a record and its count have to change together.
 */
#include "base/fatal.h"
#include "base/messages/commands.h"
#include "document/codecs.h"
#include "document/graphic_header.h"
#include "files/native_format.h"
#include "files/native_records.h"
#include "files/scrambling.h"

namespace {

class Kodierer {
public:
    explicit Kodierer(const t_gespeichertes_dokument& dokument) : m_dokument(dokument) {}

    Bytes kodiere() {
        reserviere();
        schreibe_header();
        schreibe_text_layout(m_ziel, m_dokument.text_layout.value());
        schreibe_layouts(m_dokument.basislayouts);
        schreibe_layouts(m_dokument.gemeinsame_layouts);
        // Paragraphs are numbered from 1, so number 0 marks a reference that is not in use.
        for (const i32 absatznummer : m_dokument.verweise)
            m_ziel.schreibe(t_verweissatz{absatznummer, absatznummer != 0});
        for (const t_gespeicherter_absatz& absatz : m_dokument.absaetze)
            schreibe_absatz(absatz);
        // The buffer is moved out, so one encoder serves for one call.
        return std::move(m_ziel.bytes);
    }

private:
    // An estimate that spares reallocations, not a limit: references, graphics, areas and
    // footnotes are left out, and sizeof may count padding that is not written.
    void reserviere() {
        std::size_t groesse = c_header_bytes + c_text_layout_bytes;
        for (const t_gespeicherter_absatz& absatz : m_dokument.absaetze)
            groesse += sizeof(t_absatzkopf) + absatz.text.size();
        const std::size_t layouts =
            m_dokument.basislayouts.size() + m_dokument.gemeinsame_layouts.size() + m_dokument.lokale_layouts.size();
        m_ziel.bytes.reserve(groesse + layouts * c_absatz_layout_bytes);
    }

    void schreibe_header() {
        m_ziel.roh(c_dateimagie);
        m_ziel.schreibe(t_headeranfang{
            .version = c_aktuelle_version,
            .basislayouts = static_cast<u16>(m_dokument.basislayouts.size()),
            .gemeinsame_layouts = static_cast<u16>(m_dokument.gemeinsame_layouts.size()),
            .letzte_layoutnummer = m_dokument.letzte_layoutnummer,
            .verweise = static_cast<u16>(m_dokument.verweise.size()),
        });
        // A missing character layout still takes its width in blank space, so the password behind
        // the two keeps its offset.
        for (const auto& grenze : {m_dokument.z_anfang, m_dokument.z_ende}) {
            if (grenze)
                schreibe_zeichen_layout(m_ziel, *grenze);
            else
                m_ziel.frei(c_zeichen_layout_bytes);
        }
        m_ziel.text(string_16(crypt_string(m_dokument.kennwort)));
        // Fills the header up to byte 174, where the text layout begins.
        m_ziel.frei(c_header_bytes - m_ziel.position());
    }

    void schreibe_layouts(const std::vector<t_absatz_layout>& layouts) {
        // Each list is numbered from 1 by position, in copies because the document is const. The
        // paragraph heads rely on the same order.
        i16 nummer = 0;
        for (t_absatz_layout layout : layouts) {
            layout.layoutnummer = ++nummer;
            schreibe_absatz_layout(m_ziel, layout);
        }
    }

    void schreibe_absatz(const t_gespeicherter_absatz& absatz) {
        // Every chain is checked where it is made; none may be written cut.
        if (!ist_speicherbar(absatz.graphik))
            interner_fehler_(Meldung::unbehandelter_fall, 14);
        // Indexes count from 0 but numbers in the file from 1, so index 4 is written as 5 and 0 is
        // left to announce a local layout behind the text.
        const bool lokal = absatz.layoutart == t_layoutart::lokal;
        m_ziel.schreibe(t_absatzkopf{
            .ist_basislayout = absatz.layoutart == t_layoutart::basis,
            .layoutnummer = static_cast<i16>(lokal ? 0 : absatz.layout + 1),
            .grafikbloecke = static_cast<u16>(absatz.graphik.size()),
            .beginnt_bereich = absatz.bereich.has_value(),
            .fussnoten = static_cast<u16>(absatz.fussnoten.size()),
            .textlaenge = static_cast<u16>(absatz.text.size()),
        });
        schreibe_geschuetzt(als_bytes(absatz.text));
        if (lokal)
            schreibe_absatz_layout(m_ziel, m_dokument.layout_von(absatz));
        for (const Bytes& stueck : absatz.graphik) {
            m_ziel.u32(stueck.size());
            schreibe_geschuetzt(stueck);
        }
        if (absatz.bereich)
            schreibe_bereichs_layout(m_ziel, *absatz.bereich);
        for (const auto& [kennung, text] : absatz.fussnoten) {
            m_ziel.schreibe(t_fussnotenkopf{kennung, static_cast<u32>(text.size())});
            m_ziel.roh(text);
        }
    }

    // Scrambles the copy just appended, not the source. Key positions start anew with each call,
    // so a reader has to undo it in the same pieces, one text or one chunk at a time.
    void schreibe_geschuetzt(Bytesicht bytes) {
        m_ziel.roh(bytes);
        if (!m_dokument.kennwort.empty())
            crypt_para(std::span(m_ziel.bytes).last(bytes.size()), ermittle_kryptsumme(m_dokument.kennwort));
    }

    const t_gespeichertes_dokument& m_dokument;
    ByteSchreiber m_ziel;
};

}  // namespace

Bytes kodiere_dokument(const t_gespeichertes_dokument& dokument) {
    return Kodierer(dokument).kodiere();
}
