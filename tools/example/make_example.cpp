// Builds the example document from its source: make_example SOURCE PROGRAM_DIRECTORY OUTPUT
//
// Each line of the source is a paragraph. "# " starts the title, "## " a heading, "= " a centred formula, "|" a table
// line, and "@name " a paragraph with that figure. Within a line: <*bold>, <_italic>, <^footnote>, <=formula tokens>.
#include <QApplication>
#include <cstdio>

#include "base/date_time.h"
#include "base/files.h"
#include "base/units.h"
#include "document/codes.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "document/open_documents.h"
#include "document/page_geometry.h"
#include "edit/table_editing.h"
#include "edit/table_widths.h"
#include "figures.h"
#include "files/writer.h"
#include "formula/formula_layout.h"
#include "layout/gdi.h"
#include "platform/places.h"

namespace {

// What the marker at the start of a source line selects. The spacing is in points; ueberschrift
// switches on Helvetica, bold type and keeping with the next paragraph together.
struct Layoutvorgabe {
    std::string_view marke;
    std::string_view name;
    i16 groesse;
    int punkte_vor, punkte_nach;
    t_formatierung ausrichtung = t_formatierung::links;
    bool ueberschrift = false;
};

constexpr i16 c_textgroesse = 11;
constexpr Layoutvorgabe c_fliesstext{"", "Text", c_textgroesse, 0, 4};
constexpr Layoutvorgabe c_zelle{"|", "Tabelle", c_textgroesse, 1, 1};
// Searched from the top, and the first match wins. The body text has an empty marker, which fits
// every line, so it must stay last; it also guarantees that the search finds something.
constexpr Layoutvorgabe c_layouts[] = {
    {"# ", "Titel", 20, 0, 8, t_formatierung::links, true},
    {"## ", "Überschrift"_t, 12, 8, 3, t_formatierung::links, true},
    {"= ", "Formel", c_textgroesse, 0, 4, t_formatierung::zentriert},
    c_fliesstext,
};
// Holds functions, not finished figures, so a figure is built only when a line asks for it. The
// blank belongs to the marker and is cut off with it.
constexpr std::pair<std::string_view, Abbildung (*)()> c_abbildungen[] = {
    {"@chemie ", phenol}, {"@zeichnung ", schiefe_ebene}, {"@plot ", gedaempfte_schwingung}};

// Runs for every paragraph and writes the preset's values into the layout of that name again. The
// gueltig masks name the components that the layout defines, so a newly assigned field needs its
// flag there too.
t_absatz_layout* basislayout(const Layoutvorgabe& vorgabe) {
    t_absatz_layout* const layout = lege_evtl_neues_layout_an(vorgabe.name);
    layout->gueltig =
        Komponente::abstand_vor | Komponente::abstand_nach | Komponente::ausrichtung | Komponente::mit_naechstem;
    layout->abstand_vor_zoll = static_cast<u16>(vorgabe.punkte_vor * c_ein_punkt);
    layout->abstand_nach_zoll = static_cast<u16>(vorgabe.punkte_nach * c_ein_punkt);
    layout->ausrichtung = vorgabe.ausrichtung;
    layout->mit_naechstem = als_boolean_3(vorgabe.ueberschrift);
    layout->zeichen.gueltig = Attribut::font | Attribut::groesse | Attribut::fett;
    layout->zeichen.font = vorgabe.ueberschrift ? c_helvetica : c_times;
    layout->zeichen.groesse = vorgabe.groesse;
    layout->zeichen.stil = vorgabe.ueberschrift ? t_stilmenge(Stil::fett) : t_stilmenge();
    return layout;
}

// Appends behind g.letzter_absatz, so paragraphs stand in the order of the calls, and in whichever
// document g holds at that moment.
t_para* haenge_an(const std::string& text, t_absatz_layout* layout) {
    t_para* const absatz = erzeuge_para(text + c_eo_para, layout);
    chain_para2_behind_para1(g.letzter_absatz, absatz);
    return absatz;
}

void beginne_dokument() {
    init_globals_prolog(nullptr);
    g.gdi = std::make_shared<TGdi>();
}

std::string hochgestellt(const std::string& marke) {
    const t_zeichen_layout normal;
    const t_zeichen_layout klein{.gueltig = Attribut::groesse | Attribut::vertikal,
                                 .groesse = 7,
                                 .stil{},
                                 .stil_gemischt{},
                                 .vertikal_zoll = -3 * c_ein_punkt};
    // The second transformation leads back to the normal layout, so that text behind the mark is
    // neither small nor raised.
    return liefere_transformation(normal, klein, true) + marke + liefere_transformation(klein, normal, true);
}

// Composes the note as a document of its own, since haenge_an and the layout functions work on the
// global g. zurueck must be created before beginne_dokument, because the caller goes on with its
// own document afterwards.
Bytes fussnotentext(std::string_view text) {
    const DokumentWechsel zurueck;
    beginne_dokument();
    haenge_an(hochgestellt(erzeuge_feld(t_system_tbs::fussnote_im_unterdokument, "x")) + " " + text,
              lege_evtl_neues_layout_an("Fußnote"_t));
    setze_dokument_an_den_anfang();
    // The bytes must be taken before gib_dokument_frei gives up the document they come from.
    Bytes bytes = text_als_blockbytes();
    gib_dokument_frei();
    return bytes;
}

std::string fussnote(std::string_view text) {
    const string_16 kennung = liefere_systemzeit();
    // fussnotentext requests this layout only within the note's own document; here it is requested
    // for the main one.
    lege_evtl_neues_layout_an("Fußnote"_t);
    schreibe_fussnotendatei_in_den_hintergrund(kennung, fussnotentext(text));
    // The number in the field is the size of the footnote table, read after the note has been
    // written.
    return erzeuge_feld(t_system_tbs::fussnote, kennung + "S1#" + str1(std::ssize(g.fussnotentabelle)) + "#");
}

std::string formel(std::string_view tokens) {
    t_stack stack = t_stack::aus_text(tokens).value();
    // The field keeps the source tokens behind a header computed from their layout at body text
    // size.
    return erzeuge_feld(t_system_tbs::formel, make_formel_header(formel_layout(stack, c_textgroesse)) + tokens);
}

std::string hervorgehoben(char code, std::string_view text) {
    return make_boolsch_esc(code, boolean_3::ja) + text + make_char_esc(static_cast<char>(std::tolower(code)), '!');
}

// Replaces the marked spans from left to right. For "a <*b> c", auf is 2 and zu is 5: "a " is
// copied, "b" becomes bold, and the loop goes on with " c". A span ends at the first '>', so spans
// cannot be nested and formula tokens cannot contain that character.
std::string absatztext(std::string_view quelle) {
    std::string text;
    for (std::size_t auf; (auf = quelle.find('<')) != std::string_view::npos;) {
        const std::size_t zu = quelle.find('>', auf);
        const char art = quelle.at(auf + 1);
        const std::string_view inhalt = quelle.substr(auf + 2, zu - auf - 2);
        text += quelle.substr(0, auf);
        text += art == '^'   ? hochgestellt(fussnote(inhalt))
                : art == '=' ? formel(inhalt)
                             : hervorgehoben(art == '*' ? Code::fett : Code::kursiv, inhalt);
        quelle = quelle.substr(zu + 1);
    }
    return text + quelle;
}

// Behind its cells a table line has a closing paragraph.
void tabellenzeile(std::string_view quelle) {
    // Every bar opens a cell, so "|a|b" has two cells and needs no bar at the end. A bar inside a
    // formula would count as well.
    const int spalten = static_cast<int>(std::ranges::count(quelle, '|'));
    // Remembered because the row's first cell does not exist yet; it is reached below as
    // davor->naechster.
    const t_para* const davor = g.letzter_absatz;
    for (int spalte = 1; spalte <= spalten; ++spalte) {
        // With "|a|b" this takes "a" and leaves "|b". In the last cell find returns npos, and
        // substr then takes the rest.
        const std::string_view inhalt = quelle.substr(1, quelle.find('|', 1) - 1);
        quelle.remove_prefix(inhalt.size() + 1);
        t_para* const zelle = haenge_an(absatztext(inhalt), basislayout(c_zelle));
        // The closing paragraph counts as a column too, hence spalten + 1.
        setze_layout_nebeneinander(zelle, spalte, spalten + 1);
        // The frame and the alignment differ from the layout shared by all cells, so they go into
        // one that belongs to this cell alone.
        t_absatz_layout& layout = privates_layout(zelle);
        layout.gueltig.setze(Komponente::rahmen | Komponente::ausrichtung);
        layout.rahmen = Rahmen::gitter;
        layout.ausrichtung = spalte == spalten ? t_formatierung::rechts : t_formatierung::links;
    }
    setze_layout_nebeneinander(haenge_an("", basislayout(c_zelle)), spalten + 1, spalten + 1);
    setze_dokument_an_den_anfang();  // the width is that of the cursor's area
    treibe_tabellenzeile_aus(davor->naechster);
}

// At the right margin, with the text to its left.
void absatz_mit_abbildung(std::string_view quelle, const Abbildung& abbildung) {
    // The width of the text area, which is also the figure's right edge; its left edge lies
    // abbildung.breite before that.
    const i32 rechts = papierbreite_zoll() - linker_rand_zoll() - rechter_rand_zoll();
    t_absatz_layout& layout = privates_layout(haenge_an(absatztext(quelle), basislayout(c_fliesstext)));
    layout.hat_graphik = true;
    layout.graphik = {0, abbildung.hoehe, rechts - abbildung.breite, rechts, erzeuge_graphikkette(abbildung.kette)};
    // The kind is read from the chain's own header, so it cannot disagree with the figure.
    layout.graphik_art = lies_grafikkopf(abbildung.kette).value().art;
}

// Tables and figures are tested first, because the search through c_layouts accepts any line. An
// empty line thus becomes an empty body paragraph.
void uebersetze_zeile(std::string_view zeile) {
    if (zeile.starts_with(c_zelle.marke))
        return tabellenzeile(zeile);
    for (const auto& [marke, erzeuge] : c_abbildungen)
        if (zeile.starts_with(marke))
            return absatz_mit_abbildung(zeile.substr(marke.size()), erzeuge());
    const Layoutvorgabe& vorgabe =
        *std::ranges::find_if(c_layouts, [&](const Layoutvorgabe& v) { return zeile.starts_with(v.marke); });
    haenge_an(absatztext(zeile.substr(vorgabe.marke.size())), basislayout(vorgabe));
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication anwendung(argc, argv);
    // A wrong number of arguments and an unreadable source both end in the usage message.
    const std::optional<Bytes> quelle = argc == 4 ? lies_datei_falls_moeglich(Pfad(argv[1])) : std::nullopt;
    if (!quelle) {
        std::fputs("usage: make_example SOURCE PROGRAM_DIRECTORY OUTPUT\n", stderr);
        return EXIT_FAILURE;
    }
    ersetze_pfad_morvek(Pfad(argv[2]));

    beginne_dokument();
    g.text_layout.info.titel = "Ein Rundgang durch MORVEK IV";
    for (const std::string& zeile : teile_in_zeilen(von_utf8(als_text(*quelle))))
        uebersetze_zeile(zeile);
    haenge_an("", normal_layout());
    setze_dokument_an_den_anfang();
    // Serialises the document while it still exists; the result is kept so that the document is
    // released whether or not the write succeeds.
    const bool geschrieben = versuche_datei_zu_schreiben(Pfad(argv[3]), dokument_als_bytes());
    gib_dokument_frei();
    return geschrieben ? EXIT_SUCCESS : EXIT_FAILURE;
}
