/*
 * Decodes the image of a native file into a t_gespeichertes_dokument and refuses the whole file at
 * the first damage it cannot mend. Dekodierer reads strictly forwards: header, text layout, base
 * layouts, shared layouts, references, then paragraph records up to the end. Layout numbers are
 * turned into vector positions on the way, and native footnotes, headers and footers are decoded
 * on trial by a nested Dekodierer. Failures travel as Formatfehler, which the public functions
 * turn into an empty result.
 */
#include <unordered_map>
#include <unordered_set>

#include "document/codes.h"
#include "document/graphic_header.h"
#include "files/native_format.h"
#include "files/scrambling.h"
#include "files/stored_layouts.h"
#include "files/versions.h"

namespace {

// Pasting a footnote's mark into a footnote nests their files; nobody does that often.
constexpr int c_max_schachtelung = 8;

// Codes and soft hyphens can take a paragraph beyond the limit for typing, and such a document must still load.
constexpr std::size_t c_max_gespeicherte_laenge = 0x7FFF - 1;

// Half of the i32 range, so that numbers counted on from here have room before they overflow.
constexpr i32 c_max_layoutnummer = 1 << 30;

using t_nummernindex = std::unordered_map<i16, std::size_t>;

// The position is the index's size before the insertion, so numbers 7 and 3 get 0 and 1. It
// matches the layout's place in its vector only if each layout is entered once, in reading order.
void trage_ein(t_nummernindex& index, i16 nummer) {
    verlange(nummer > 0 && index.emplace(nummer, index.size()).second, "layout number missing or used twice");
}

std::size_t schlage_nach(const t_nummernindex& index, i16 nummer) {
    const auto eintrag = index.find(nummer);
    verlange(eintrag != index.end(), "unknown layout number");
    return eintrag->second;
}

// Only a local layout can hold a graphic or an area.
void entferne_privates(t_absatz_layout& layout) {
    loesche_graphikeintrag(layout);
    loesche_bereichseintrag(layout);
}

// For zellen = 3 at record 5, records 5 to 7 must all say three cells, have columns 1, 2 and 3,
// and carry a paragraph end.
bool beginnt_ganze_tabellenzeile(const t_gespeichertes_dokument& dokument, std::size_t erste) {
    const std::size_t zellen = dokument.layout_von(dokument.absaetze[erste]).zellenzahl;
    if (erste + zellen > dokument.absaetze.size())
        return false;
    for (std::size_t i = 0; i < zellen; ++i) {
        const t_gespeicherter_absatz& zelle = dokument.absaetze[erste + i];
        const t_absatz_layout& layout = dokument.layout_von(zelle);
        if (layout.zellenzahl != zellen || layout.spalte != i + 1 || !zelle.hat_absatzende())
            return false;
    }
    return true;
}

// Cells that form no whole table line become ordinary paragraphs. A block of table columns holds such cells by right,
// and in a document this keeps the text that a refusal would lose.
void loese_unvollstaendige_tabellenzeilen_auf(t_gespeichertes_dokument& dokument) {
    for (std::size_t i = 0; i < dokument.absaetze.size();) {
        const std::size_t zellen = dokument.layout_von(dokument.absaetze[i]).zellenzahl;
        // i does not advance after a dissolved cell: the next pass finds it with 0 cells and steps
        // over it by one. If a line of three lacks its last cell, the first two are dissolved one
        // after the other.
        if (zellen > 0 && !beginnt_ganze_tabellenzeile(dokument, i)) {
            // The change goes into a local layout, as a shared one may also serve cells of whole
            // lines.
            t_absatz_layout& layout = dokument.lokales_layout_von(dokument.absaetze[i]);
            layout.zellenzahl = layout.spalte = 0;
            layout.gueltig.loesche(c_einzuege);
        } else {
            i += std::max<std::size_t>(zellen, 1);
        }
    }
}

class Dekodierer {
public:
    Dekodierer(Bytesicht datei, int schachtelung) : m_leser(datei), m_schachtelung(schachtelung) {
        verlange(hat_native_magie(datei), "no native file");
        // The outermost file has depth 0, so eight nested levels pass and the ninth is refused.
        verlange(schachtelung <= c_max_schachtelung, "files nested too deeply");
    }

    t_gespeichertes_dokument dekodiere(std::optional<i32> linker_rand) {
        const t_header header = lies_header_nach_version(m_leser);
        // Version and password come first, as the steps below depend on them.
        m_dokument.version = header.code;
        m_dokument.kennwort = header.kennwort;
        m_dokument.letzte_layoutnummer = std::clamp(header.letzte_layoutnummer, 0, c_max_layoutnummer);
        m_dokument.z_anfang = header.z_anfang;
        m_dokument.z_ende = header.z_ende;

        const t_text_layout& text_layout =
            m_dokument.text_layout.emplace(lies_textlayout_nach_version(m_leser, header.code));
        pruefe_kopf_fusstexte(text_layout.bereich);
        // A margin from the caller goes before the file's own; nested files are given none.
        m_linker_rand = linker_rand.value_or(text_layout.linker_rand);

        lies_basislayouts(header.basislayouts);
        lies_gemeinsame_layouts(header.gemeinsame_layouts);
        lies_verweise(header.verweise);
        // At least one record is read, so callers may take front() and back() of the paragraphs.
        do
            lies_absatz();
        while (!m_leser.am_ende());

        // Needs the final number of paragraphs, so it waits until all are read.
        gib_verwaiste_verweise_frei();
        loese_unvollstaendige_tabellenzeilen_auf(m_dokument);
        return std::move(m_dokument);
    }

private:
    t_absatz_layout lies_layout(bool ist_basislayout) {
        t_absatz_layout layout = lies_absatzlayout_nach_version(m_leser, m_dokument.version, m_linker_rand);
        layout.ist_basislayout = ist_basislayout;
        layout.link_count = layout.link_count_tbs = 0;  // counted anew while the document is built
        // A base layout may name one that follows it in the file, so its base is checked later, in
        // pruefe_abstammung.
        if (!ist_basislayout) {
            layout.name = {};
            schlage_nach(m_kettennummern, layout.basiert_auf_number);
        }
        return layout;
    }

    void lies_basislayouts(int anzahl) {
        std::vector<t_absatz_layout>& layouts = m_dokument.basislayouts;
        std::unordered_set<std::string> namen;
        for (int i = 0; i < anzahl; ++i) {
            t_absatz_layout& layout = layouts.emplace_back(lies_layout(true));
            verlange(!layout.name.empty() && namen.insert(layout.name.str()).second, "name missing or used twice");
            trage_ein(m_basisnummern, layout.layoutnummer);
            trage_ein(m_kettennummern, layout.kettennummer);
            entferne_privates(layout);
            layout.zellenzahl = layout.spalte = 0;
            // Layouts without a base hang from the first one. The first one may briefly refer to
            // itself here and is set back to 0 after the loop.
            if (layout.basiert_auf_number == 0)
                layout.basiert_auf_number = layouts.front().kettennummer;
        }
        verlange(!layouts.empty() && layouts.front().ist_normal(), "the first base layout is not \"Normal\"");
        layouts.front().basiert_auf_number = 0;
        setze_wenn_normal_alles_auf_gueltig(layouts.front());
        pruefe_abstammung();
    }

    // Every base layout must descend from "Normal".
    void pruefe_abstammung() const {
        const std::vector<t_absatz_layout>& layouts = m_dokument.basislayouts;
        // Holds the start whose walk first reached each layout, 0 for none, so no layout is walked
        // twice. If 1 is based on 2 and 2 on 1, start 1 comes back to its own mark and is refused;
        // meeting the mark of an earlier start is fine, as that walk led to "Normal".
        std::vector<std::size_t> erreicht_von(layouts.size());
        for (std::size_t start = 1; start < layouts.size(); ++start) {
            std::size_t i = start;
            for (; i != 0 && erreicht_von[i] == 0; i = schlage_nach(m_kettennummern, layouts[i].basiert_auf_number))
                erreicht_von[i] = start;
            verlange(erreicht_von[i] != start, "a layout is based on itself");
        }
    }

    void lies_gemeinsame_layouts(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            t_absatz_layout& layout = m_dokument.gemeinsame_layouts.emplace_back(lies_layout(false));
            trage_ein(m_gemeinsame_nummern, layout.layoutnummer);
            entferne_privates(layout);
        }
    }

    void lies_verweise(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            const auto verweis = m_leser.lies<t_verweissatz>();
            // An unused entry becomes 0 rather than being dropped, since the table is addressed by
            // position.
            m_dokument.verweise.push_back(verweis.benutzt ? verweis.absatznummer : 0);
        }
    }

    void gib_verwaiste_verweise_frei() {
        for (i32& absatznummer : m_dokument.verweise)
            if (absatznummer < 0 || absatznummer > std::ssize(m_dokument.absaetze))
                absatznummer = 0;
    }

    void lies_absatz() {
        const auto kopf = m_leser.lies<t_absatzkopf>();
        t_gespeicherter_absatz& absatz = m_dokument.absaetze.emplace_back();
        absatz.text = m_leser.nimm_text(kopf.textlaenge);
        entschluessele({reinterpret_cast<u8*>(absatz.text.data()), absatz.text.size()});

        // Number 0 means that the paragraph's own layout follows in the record.
        if (kopf.layoutnummer == 0) {
            lies_lokales(kopf, absatz);
        } else {
            verlange(kopf.grafikbloecke == 0 && !kopf.beginnt_bereich, "graphic or area without a local layout");
            absatz.layoutart = kopf.ist_basislayout ? t_layoutart::basis : t_layoutart::gemeinsam;
            absatz.layout =
                schlage_nach(kopf.ist_basislayout ? m_basisnummern : m_gemeinsame_nummern, kopf.layoutnummer);
        }
        for (int i = 0; i < kopf.fussnoten; ++i)
            absatz.fussnoten.push_back(lies_fussnotendatei());
        // Must come last: only when the footnotes are read does am_ende() tell whether this is the
        // final record.
        pruefe_text(absatz);
    }

    void lies_lokales(const t_absatzkopf& kopf, t_gespeicherter_absatz& absatz) {
        absatz.layoutart = t_layoutart::lokal;
        absatz.layout = m_dokument.lokale_layouts.size();
        t_absatz_layout& layout = m_dokument.lokale_layouts.emplace_back(lies_layout(false));

        verlange(layout.hat_graphik || kopf.grafikbloecke == 0, "chunks without a graphic");
        for (int i = 0; i < kopf.grafikbloecke; ++i) {
            // The length of a chunk takes 16 bits up to version 3.0000 and 32 bits after it.
            const bool kurz = m_dokument.version <= t_dateiversion::v3_0000;
            const Bytesicht stueck = m_leser.nimm(kurz ? m_leser.lies<u16>() : m_leser.lies<u32>());
            entschluessele(absatz.graphik.emplace_back(stueck.begin(), stueck.end()));
        }
        // A drawing that could not be stored again whole is no sound document.
        verlange(ist_speicherbar(absatz.graphik), "graphic too large to keep");
        layout.beginnt_bereich = kopf.beginnt_bereich;
        if (kopf.beginnt_bereich)
            pruefe_kopf_fusstexte(absatz.bereich.emplace(lies_bereich_nach_version(m_leser, m_dokument.version)));
    }

    t_gespeicherte_fussnote lies_fussnotendatei() {
        const auto kopf = m_leser.lies<t_fussnotenkopf>();
        const Bytesicht text = m_leser.nimm(kopf.groesse);
        // Only checked; the bytes are kept as they stand, and a password inside is the nested
        // file's own.
        pruefe_nebentext(text);
        return {kopf.kennung.str(), Bytes(text.begin(), text.end())};
    }

    // Only the last record may lack its paragraph end, and only if it is plain text or a saved graphic.
    void pruefe_text(t_gespeicherter_absatz& absatz) const {
        verlange(absatz.text.size() <= c_max_gespeicherte_laenge, "paragraph too long");
        const bool offen = !absatz.hat_absatzende();
        const bool darf_offen_bleiben = m_leser.am_ende() && !absatz.bereich &&
                                        (m_dokument.ist_graphik() || !m_dokument.layout_von(absatz).hat_graphik);
        // The check wants a complete paragraph, so a missing end is added and then taken away only
        // where it may be missing; any other record keeps it. The longest text, 32766 bytes,
        // becomes 32767.
        if (offen)
            absatz.text += c_eo_para;
        verlange(ist_gueltiger_absatztext(absatz.text), "damaged code or field");
        if (offen && darf_offen_bleiben)
            absatz.text.pop_back();
    }

    void pruefe_kopf_fusstexte(const t_bereichs_layout& bereich) const {
        for (const std::optional<Bytes>& text : bereich.texte)
            if (text)
                pruefe_nebentext(*text);
    }

    // Anything without the magic is raw text, of which any bytes can be read.
    void pruefe_nebentext(Bytesicht text) const {
        // The result is dropped; what counts is that damage throws and so refuses the outer file
        // too.
        if (hat_native_magie(text))
            Dekodierer(text, m_schachtelung + 1).dekodiere({});
    }

    void entschluessele(std::span<u8> bytes) const {
        if (!m_dokument.kennwort.empty())
            uncrypt_para(bytes, ermittle_kryptsumme(m_dokument.kennwort));
    }

    ByteLeser m_leser;
    int m_schachtelung;
    i32 m_linker_rand = 0;
    t_gespeichertes_dokument m_dokument;
    // Base layouts are found by layout number from paragraphs and by chain number from layouts
    // based on them.
    t_nummernindex m_basisnummern;
    t_nummernindex m_kettennummern;
    t_nummernindex m_gemeinsame_nummern;
};

}  // namespace

bool hat_native_magie(Bytesicht datei) {
    // The first byte is left out of the comparison, and bytes 1 to 6 decide. The test for an empty
    // file comes first because substr(1) would throw.
    return !datei.empty() && als_text(datei).substr(1).starts_with(c_dateimagie.substr(1, 6));
}

std::optional<t_gespeichertes_dokument> dekodiere_dokument(Bytesicht datei, std::optional<i32> linker_rand) {
    try {
        return Dekodierer(datei, 0).dekodiere(linker_rand);
    } catch (const Formatfehler&) {
        return std::nullopt;
    }
}

std::optional<std::vector<t_absatz_layout>> lies_basislayouts(Bytesicht datei) {
    // The whole file is decoded, so damage in any paragraph also means no layouts.
    std::optional<t_gespeichertes_dokument> dokument = dekodiere_dokument(datei);
    if (!dokument)
        return std::nullopt;
    return std::move(dokument->basislayouts);
}
