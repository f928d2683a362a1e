/*
 * Turns a Word or Write file, already split by `lies_word_datei` into text, runs, sections and
 * footnotes, into a stored document. `Import::wandle` goes through the text once: it first brings
 * the paragraph and character formats up to the current position, then takes a picture or a piece
 * of text. The result gathers in `m_absatz` until `importabsatz_ende` moves it into the document
 * with its layout, picture and area. Header paragraphs go to `m_kopftexte` instead and are stored
 * when their area is closed. A Formatfehler on the way gives an empty result.
 */
#include "files/word/import.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/date_time.h"
#include "document/fields.h"
#include "document/open_documents.h"
#include "files/plain_text.h"
#include "files/word/properties.h"

#include <utility>

namespace {

// Leaves room below the paragraph limit for the longest field and its codes.
constexpr std::size_t c_max_importabsatz = 10140;

// Bytes of the source text.
namespace Word {
constexpr char seitennummer = 1;
constexpr char datum = 2;
constexpr char zeit = 3;
constexpr char fussnotenzeichen = 5;
constexpr char querverweis = 8;
constexpr char naechste_seite = 9;  // as a special character; otherwise the tab
constexpr char zeilenumbruch = 11;
constexpr char seiten_oder_abschnittsende = 12;
constexpr char spaltenumbruch = 14;
constexpr char paragraphzeichen = 21;
constexpr char trennstrich = 31;
constexpr char hartes_blank = '\xFF';
}  // namespace Word

// Empty if the byte has no special meaning here; the caller then decides what to do with it,
// usually through `wandle_zeichen`.
std::optional<std::string> wandle_sonderzeichen(char zeichen) {
    switch (zeichen) {
    case c_nul:
    case c_esc:
        return "_";
    case Word::seitennummer:
        return erzeuge_feld(t_system_tbs::seite, "x");
    case Word::datum:
        return erzeuge_feld(t_system_tbs::datum, "x");
    case Word::zeit:
        return erzeuge_feld(t_system_tbs::zeit, "x");
    case Word::querverweis:
        return "(Querverweis)";
    case Word::naechste_seite:
        return std::string("(Nächste_Seite)"_t);
    default:
        return std::nullopt;
    }
}

std::string wandle_zeichen(char zeichen, bool ist_write) {
    switch (zeichen) {
    case Steuerzeichen::tab:
    case Word::seiten_oder_abschnittsende:
    case Word::paragraphzeichen:
        return {zeichen};
    case Word::zeilenumbruch:
        return {Steuerzeichen::zeilenumbruch};
    case Word::spaltenumbruch:
        return {Steuerzeichen::spaltenumbruch};
    case Word::trennstrich:
        return {Steuerzeichen::trennstrich};
    case Word::hartes_blank:
        return {Steuerzeichen::hartes_blank};
    default:
        if (zeichen < ' ')
            return "<" + str1(zeichen) + ">";
        // Write text is taken as it is, while Word text goes through the DOS table.
        return {ist_write ? zeichen : c_oem_to_ansi[zeichen]};
    }
}

// Footnote texts are taken without their character runs, so every special byte counts as such.
Bytes wandle_fussnotentext(std::string_view quelle, bool ist_write) {
    std::string text;
    for (const char zeichen : quelle) {
        // Tested first because the tab has the same code as `Word::naechste_seite` and would
        // otherwise be replaced by that text.
        if (IN_(zeichen, '\r', '\n', Steuerzeichen::tab))
            text += zeichen;
        else if (zeichen == Word::fussnotenzeichen)
            text += erzeuge_feld(t_system_tbs::fussnote_im_unterdokument, "x");
        else
            text += wandle_sonderzeichen(zeichen).value_or(wandle_zeichen(zeichen, ist_write));
    }
    return kodiere_rohtext(text);
}

class Import {
public:
    explicit Import(Bytesicht datei) : m_word(lies_word_datei(datei)) {}

    t_gespeichertes_dokument wandle() {
        // Has to exist before `beginne_abschnitt`, which copies its area as the starting point for
        // a section.
        t_text_layout& text_layout = m_dokument.text_layout.emplace(text_layout_fuer_neues_dokument());
        text_layout.info.titel = m_word.info.titel;
        text_layout.info.autor = m_word.info.autor;
        text_layout.info.thema = m_word.info.thema;
        if (m_word.abschnitte.empty())
            text_layout.bereich.kopftext_hoehe = text_layout.bereich.fusstext_hoehe = c_import_kopftexthoehe_zoll;
        else
            beginne_abschnitt();

        while (m_pos < m_word.inhalt.size()) {
            folge_den_laeufen();
            if (m_absatzformat.ist_bild)
                fuege_bild_ein();
            else
                lies_zeichen();
        }
        // An empty rest must not take over the format of the last run, such as that of a header
        // paragraph.
        if (m_absatz.text.empty())
            m_absatzformat = {};
        // Runs even when nothing is left over, so that the document has at least one paragraph.
        importabsatz_ende();
        // Comes after the last paragraph has been stored, because the current area may belong to
        // it.
        schliesse_bereich_ab();
        return std::move(m_dokument);
    }

private:
    // True if another run holds at the current position.
    bool ruecke_vor(const std::vector<t_lauf>& laeufe, std::optional<std::size_t>& index) const {
        const std::optional<std::size_t> vorher = index;
        // On the first call the index changes from none to 0, so the first run is reported as new
        // as well.
        index = index.value_or(0);
        // `ende` is the first position behind a run: with ends at 100 and 250, position 100
        // belongs to the second. The loop has no upper bound and relies on the runs reaching
        // beyond `m_pos`.
        while (laeufe[*index].ende <= m_pos)
            ++*index;
        return index != vorher;
    }

    void folge_den_laeufen() {
        if (ruecke_vor(m_word.absatzlaeufe, m_absatzlauf))
            m_absatzformat = dekodiere_absatzformat(m_word.absatzlaeufe[*m_absatzlauf].eigenschaften, m_word.ist_write);
        if (ruecke_vor(m_word.zeichenlaeufe, m_zeichenlauf)) {
            // The closing codes belong to the old format, so they are written before
            // `m_zeichenformat` is replaced.
            if (m_attribute_offen)
                m_absatz.text += m_zeichenformat.schliessen;
            m_attribute_offen = false;
            m_zeichenformat = dekodiere_zeichenformat(m_word.zeichenlaeufe[*m_zeichenlauf].eigenschaften, m_word);
        }
        // After a CR LF or a picture the flag is false, so a run that continues into the next
        // paragraph writes its opening codes again there.
        if (!std::exchange(m_attribute_offen, true))
            m_absatz.text += m_zeichenformat.oeffnen;
    }

    void lies_zeichen() {
        const std::size_t pos = m_pos++;
        const char zeichen = m_word.inhalt[pos];
        // The last byte of a section is its mark, whatever it holds. A CR LF that ends a section ends a paragraph.
        const bool abschnittsmarke = abschnitt_endet_hier();
        if (!abschnittsmarke && m_word.inhalt.substr(pos).starts_with("\r\n")) {
            ++m_pos;
            importabsatz_ende();
            m_attribute_offen = false;
        } else if (zeichen != '\r' && !abschnittsmarke) {
            // Reached by neither a lone CR nor a section mark; both vanish from the text.
            m_absatz.text += wandle_haupttextzeichen(zeichen, pos);
        }
        // An overlong paragraph is split here, between two source characters, so that no field is
        // cut apart.
        if (m_absatz.text.size() > c_max_importabsatz)
            importabsatz_ende();

        // A table's last entry only closes it.
        if (abschnitt_zu_ende() && ++m_abschnitt < m_word.abschnitte.size() && m_pos < m_word.inhalt.size())
            beginne_abschnitt();
    }

    std::string wandle_haupttextzeichen(char zeichen, std::size_t pos) {
        const std::vector<t_word_fussnote>& fussnoten = m_word.fussnoten;
        // The index only moves forward, so the footnotes must be sorted by position. It stays on a
        // matched entry until a later character is converted.
        while (m_fussnote < fussnoten.size() && fussnoten[m_fussnote].zeichen < pos)
            ++m_fussnote;
        // The table decides before the byte itself does, so any character can be a footnote mark.
        if (m_fussnote < fussnoten.size() && fussnoten[m_fussnote].zeichen == pos)
            return erzeuge_fussnote(zeichen, &fussnoten[m_fussnote]);

        // In Write text, the page number byte counts even without the special attribute.
        if (m_zeichenformat.sonderzeichen || (m_word.ist_write && zeichen == Word::seitennummer)) {
            if (zeichen == Word::fussnotenzeichen)
                return erzeuge_fussnote(zeichen, nullptr);
            if (const std::optional<std::string> ersatz = wandle_sonderzeichen(zeichen))
                return *ersatz;
            // A special character without a meaning of its own; only outside the attribute is it a hard blank.
            if (zeichen == Word::hartes_blank)
                return {zeichen};
        }
        return wandle_zeichen(zeichen, m_word.ist_write);
    }

    // Without `fussnote` the mark stands where the table has none.
    std::string erzeuge_fussnote(char marke, const t_word_fussnote* fussnote) {
        // A mark behind the last one of the table has no text that it could belong to.
        if (!fussnote && m_word.hat_fussnotentabelle && m_fussnote == m_word.fussnoten.size())
            return "[Anwendung]";
        // The same identifier goes into the paragraph's footnote list and into the field, which
        // ties the two together. Without a table entry only the field is made.
        const std::string kennung = liefere_systemzeit().str();
        if (fussnote)
            m_absatz.fussnoten.push_back({kennung, wandle_fussnotentext(fussnote->text, m_word.ist_write)});
        // The automatic mark becomes a number code; one of the user's own is put between @ signs,
        // so `*` gives `@*@`.
        const std::string zeichen =
            marke == Word::fussnotenzeichen ? "#\002F?\002#" : "@" + wandle_zeichen(marke, m_word.ist_write) + "@";
        return erzeuge_feld(t_system_tbs::fussnote, kennung + "S1" + zeichen);
    }

    void fuege_bild_ein() {
        ByteLeser leser(m_word.inhalt);
        leser.gehe_zu(m_pos);
        m_bild = lies_bildrahmen(leser);
        // Goes on behind the picture data or the paragraph run, whichever reaches further, so that
        // no rest of either is read as text.
        m_pos = std::max(leser.position(), m_word.absatzlaeufe[*m_absatzlauf].ende);
        importabsatz_ende();
        m_attribute_offen = false;
    }

    void importabsatz_ende() {
        if (m_absatzformat.kopftexte.empty()) {
            weise_layout_zu(m_absatzformat.layout);
        } else {
            // One header paragraph can serve several kinds. Its text and footnotes are then
            // cleared, but an empty paragraph still enters the document and can carry a picture or
            // an area.
            for (const t_dokumentenart art : m_absatzformat.kopftexte)
                trage_kopftext_ein(art);
            m_absatz.text.clear();
            m_absatz.fussnoten.clear();
        }
        if (m_bild) {
            // Comes after the layout has been assigned, so that the local copy starts from the
            // shared format.
            t_absatz_layout& layout = m_dokument.lokales_layout_von(m_absatz);
            layout.hat_graphik = true;
            layout.graphik = *std::exchange(m_bild, std::nullopt);
        }
        if (m_absatz.bereich)
            m_dokument.lokales_layout_von(m_absatz).beginnt_bereich = true;
        m_absatz.text += c_eo_para;
        m_dokument.absaetze.push_back(std::exchange(m_absatz, {}));
    }

    // Neighbours of the same format share one layout.
    void weise_layout_zu(t_absatz_layout layout) {
        // Without any valid setting, the paragraph keeps its default, the first base layout, which
        // is "Normal".
        if (layout.gueltig.leer())
            return;
        std::vector<t_absatz_layout>& layouts = m_dokument.gemeinsame_layouts;
        layout.basiert_auf_number = m_dokument.basislayouts.front().kettennummer;
        // Takes over the number of the last layout so that the comparison sees only differences in
        // format. Just that one is compared: formats A, A, B, A give three layouts, with the first
        // two paragraphs sharing one.
        layout.nummer = layouts.empty() ? 0 : layouts.back().nummer;
        if (layouts.empty() || layouts.back() != layout) {
            layout.nummer = ++m_dokument.letzte_layoutnummer;
            layouts.push_back(layout);
        }
        m_absatz.layoutart = t_layoutart::gemeinsam;
        m_absatz.layout = layouts.size() - 1;
    }

    bool abschnitt_endet_hier() const {
        return m_abschnitt < m_word.abschnitte.size() && m_word.abschnitte[m_abschnitt].ende == m_pos;
    }

    bool abschnitt_zu_ende() const {
        // Unlike the test for the mark, this accepts a position beyond the end, since a CR LF or a
        // picture moves on by more than one byte.
        return m_abschnitt < m_word.abschnitte.size() && m_word.abschnitte[m_abschnitt].ende <= m_pos;
    }

    // The area starts with the paragraph being built.
    void beginne_abschnitt() {
        // A second section starting within the same paragraph only changes the area already there.
        // Otherwise the previous area's paragraph is stored by now, so its headers can be written
        // before the index moves on to the paragraph being built.
        if (!m_absatz.bereich) {
            schliesse_bereich_ab();
            m_bereichsabsatz = m_dokument.absaetze.size();
            m_absatz.bereich = m_dokument.text_layout->bereich;
        }
        dekodiere_abschnitt(m_word.abschnitte[m_abschnitt].eigenschaften, *m_absatz.bereich);
    }

    // Paragraphs beyond what a header can hold are left out.
    void trage_kopftext_ein(t_dokumentenart art) {
        // The kinds 1 to 4 use the entries 0 to 3.
        std::string& text = m_kopftexte[static_cast<int>(art) - 1];
        // The 2 stands for the CR LF added below. After a paragraph that is too long, a shorter
        // one can still fit.
        if (text.size() + m_absatz.text.size() + 2 <= c_max_kopftextlaenge)
            text += m_absatz.text + "\r\n";
    }

    void schliesse_bereich_ab() {
        t_bereichs_layout& bereich =
            m_bereichsabsatz ? *m_dokument.absaetze[*m_bereichsabsatz].bereich : m_dokument.text_layout->bereich;
        for (std::size_t i = 0; i < m_kopftexte.size(); ++i) {
            if (m_kopftexte[i].empty())
                continue;
            // Emptying the text keeps it from being carried into the next area.
            bereich.texte[i] = kodiere_rohtext(std::exchange(m_kopftexte[i], {}));
            bereich.zweiseitig = true;
            bereich.kopftext_hoehe = bereich.fusstext_hoehe = c_import_kopftexthoehe_zoll;
        }
    }

    const t_word_datei m_word;
    t_gespeichertes_dokument m_dokument = leeres_gespeichertes_dokument();

    // Where the source is being read.
    std::size_t m_pos = c_word_textanfang;
    std::optional<std::size_t> m_zeichenlauf;
    std::optional<std::size_t> m_absatzlauf;
    std::size_t m_abschnitt = 0;
    std::size_t m_fussnote = 0;
    t_zeichenformat m_zeichenformat;
    t_absatzformat m_absatzformat;

    // What is being built.
    t_gespeicherter_absatz m_absatz;
    bool m_attribute_offen = false;  // the codes of the character run have been written
    std::optional<t_graphik> m_bild;
    std::optional<std::size_t> m_bereichsabsatz;  // starts the current area; none for that of the text layout
    std::array<std::string, 4> m_kopftexte;
};

}  // namespace

std::optional<t_gespeichertes_dokument> import_word(Bytesicht datei) {
    try {
        return Import(datei).wandle();
    } catch (const Formatfehler&) {
        return std::nullopt;
    }
}
