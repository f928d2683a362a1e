/*
 * Copies the live document, or an excerpt of it, into a stored document that can be written or
 * pasted, and renders excerpts as plain text. Erfassung counts how often the excerpt uses each
 * layout, copies the basis layouts, and then records the paragraphs, whose layouts are referred to
 * by index as basis, shared or local. Erfassung numbers the chains of the basis layouts in the
 * global state `g`, which the rest of the code reads. An excerpt is a pair of paragraphs with
 * positions counted from 1, both ends included.
 */
#include "files/snapshot.h"

#include <limits>
#include <unordered_map>

#include "base/character_classes.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "document/graphic_header.h"
#include "files/plain_text.h"

namespace {

constexpr std::size_t c_max_gemeinsame_layouts = std::numeric_limits<i16>::max();

// The last paragraph is included and has to be reachable from the first, or the walk runs off the
// chain.
void fuer_jeden_absatz(const t_ausschnitt& ausschnitt, auto aktion) {
    for (t_para* p = ausschnitt.erster; p != ausschnitt.letzter->naechster; p = p->naechster)
        aktion(p);
}

// A field whose placeholder is the last character is taken whole.
std::string text_im_ausschnitt(const t_para* p, const t_ausschnitt& ausschnitt) {
    const int von = p == ausschnitt.erster ? ausschnitt.von : 1;
    const int bis = p == ausschnitt.letzter ? ausschnitt.bis : p->textlaenge();
    // An end position of 0, as ganzer_absatz sets it, gives an empty text here.
    if (bis < von)
        return {};
    if (const std::optional<t_feld> feld = p->zeichen(bis) == c_nul ? feld_an(p, bis) : std::nullopt)
        return p->text().substr(von - 1, bis - von) + erzeuge_feld(feld->art, feld->inhalt);
    // Positions count from 1 and include both ends: 3 to 5 becomes substr(2, 3).
    return std::string(p->text().substr(von - 1, bis - von + 1));
}

// Only the first and last paragraph can be cut; those between are whole by definition.
bool ist_ganz_im_ausschnitt(const t_para* p, const t_ausschnitt& ausschnitt) {
    return (p != ausschnitt.erster || ausschnitt.von <= erste_zeichenposition(p)) &&
           (p != ausschnitt.letzter || ausschnitt.bis == p->textlaenge());
}

std::vector<t_gespeicherte_fussnote> sammle_fussnotendateien(const t_para* p) {
    std::vector<t_gespeicherte_fussnote> fussnoten;
    if (g.fussnotentabelle.empty())
        return fussnoten;
    constexpr t_system_tbs art = t_system_tbs::fussnote;
    for (auto feld = naechstes_feld(p, art); feld; feld = naechstes_feld(p, art, feld->ende)) {
        const std::string_view kennung = feld->inhalt.substr(0, c_fussnotenkennung_laenge);
        // A footnote field without a stored text is passed over, so the list can be shorter than
        // the number of fields.
        if (const Bytes* text = fussnotendatei_im_hintergrund(kennung))
            fussnoten.push_back({std::string(kennung), *text});
    }
    return fussnoten;
}

class Erfassung {
public:
    Erfassung(const t_ausschnitt& ausschnitt, bool alle_basislayouts) {
        m_dokument.text_layout = g.text_layout;
        m_dokument.letzte_layoutnummer = g.letzte_layoutnummer;
        // The order matters. kopie_von reads the chain numbers set here and the counts made next,
        // and erfasse_absatz needs the indexes of the basis layouts to tell them from the others.
        nummeriere_basiert_auf_number(g.basislayouts);
        zaehle_layouts(ausschnitt, !alle_basislayouts);
        erfasse_basislayouts(alle_basislayouts);
        fuer_jeden_absatz(ausschnitt, [&](const t_para* p) { erfasse_absatz(p, ausschnitt); });
    }

    t_gespeichertes_dokument hole() { return std::move(m_dokument); }

private:
    // What the excerpt does with one layout. `index` stays empty until the layout has been copied
    // to the basis or shared list, and then is its place there.
    struct t_gebrauch {
        i32 absaetze = 0;
        bool ist_basis_eines_benutzten = false;
        std::optional<std::size_t> index;
    };

    void zaehle_layouts(const t_ausschnitt& ausschnitt, bool basen_markieren) {
        std::size_t absaetze = 0;
        fuer_jeden_absatz(ausschnitt, [&](const t_para* p) {
            const t_absatz_layout* layout = p->absatzlayout;
            ++absaetze;
            // The chain of bases is walked only for the first paragraph with this layout; later
            // ones are just counted.
            if (m_gebrauch[layout].absaetze++ > 0 || !basen_markieren)
                return;
            // Follows the bases up to the root. Each step also creates an entry in m_gebrauch,
            // which is how erfasse_basislayouts learns that a base is needed although no paragraph
            // uses it directly.
            for (layout = layout->basiert_auf ? layout->basiert_auf : layout; layout; layout = layout->basiert_auf)
                m_gebrauch[layout].ist_basis_eines_benutzten = true;
        });
        m_dokument.absaetze.reserve(absaetze);
    }

    void erfasse_basislayouts(bool alle) {
        for (const t_absatz_layout* layout : g.basislayouts) {
            // Asked with contains, since operator[] would create the entry it looks for.
            if (!alle && !m_gebrauch.contains(layout))
                continue;
            m_gebrauch[layout].index = m_dokument.basislayouts.size();
            m_dokument.basislayouts.push_back(kopie_von(layout));
        }
    }

    // Makes a layout independent of the live chain: the base becomes a chain number, 0 for none,
    // and the use count is that of the excerpt, not of the document. The layout number stays 0
    // until the encoder assigns it.
    t_absatz_layout kopie_von(const t_absatz_layout* layout) {
        t_absatz_layout kopie = *layout;
        kopie.basiert_auf_number = layout->basiert_auf ? layout->basiert_auf->kettennummer : 0;
        kopie.link_count_tbs = m_gebrauch[layout].absaetze;
        kopie.basiert_auf_mir = m_gebrauch[layout].ist_basis_eines_benutzten;
        kopie.layoutnummer = 0;
        if (!layout->ist_basislayout)
            kopie.kettennummer = 0;
        return kopie;
    }

    void erfasse_absatz(const t_para* p, const t_ausschnitt& ausschnitt) {
        t_gespeicherter_absatz& absatz = m_dokument.absaetze.emplace_back();
        absatz.text = text_im_ausschnitt(p, ausschnitt);
        absatz.fussnoten = sammle_fussnotendateien(p);

        t_gebrauch& gebrauch = m_gebrauch[p->absatzlayout];
        std::vector<t_absatz_layout>& gemeinsame = m_dokument.gemeinsame_layouts;
        // A layout is shared from two users on: of three paragraphs with the same one, the first
        // stores it and the others find its index. The file holds index + 1 as i16, so the last
        // usable index is 32766, written as 32767. Once the list is full, further layouts are
        // stored locally, one copy for each paragraph.
        if (!gebrauch.index && gebrauch.absaetze > 1 && gemeinsame.size() < c_max_gemeinsame_layouts) {
            gebrauch.index = gemeinsame.size();
            gemeinsame.push_back(kopie_von(p->absatzlayout));
        }
        if (gebrauch.index) {
            absatz.layoutart = p->absatzlayout->ist_basislayout ? t_layoutart::basis : t_layoutart::gemeinsam;
            absatz.layout = *gebrauch.index;
        } else {
            erfasse_lokales(p, ist_ganz_im_ausschnitt(p, ausschnitt), absatz);
        }
    }

    // Graphic, area and place in a table belong to a paragraph as a whole.
    void erfasse_lokales(const t_para* p, bool ganz, t_gespeicherter_absatz& absatz) {
        absatz.layoutart = t_layoutart::lokal;
        absatz.layout = m_dokument.lokale_layouts.size();
        t_absatz_layout& layout = m_dokument.lokale_layouts.emplace_back(kopie_von(p->absatzlayout));
        // A paragraph taken in part keeps its character and line formatting but not what only
        // makes sense for the whole. This has to come before the graphic and the area are copied
        // below.
        if (!ganz) {
            loesche_graphikeintrag(layout);
            loesche_bereichseintrag(layout);
            if (layout.ist_zelle())
                layout.gueltig.loesche(c_einzuege);
            layout.zellenzahl = layout.spalte = 0;
        }
        if (layout.hat_graphik)
            absatz.graphik = kopiere_graphikkette(layout.graphik.kette);
        if (layout.beginnt_bereich)
            absatz.bereich = *layout.bereich;
    }

    t_gespeichertes_dokument m_dokument;
    std::unordered_map<const t_absatz_layout*, t_gebrauch> m_gebrauch;
};

// Gives the paragraph number of each reference in table order, found in one walk over the text.
// References to paragraph 3, to nothing in use, and to paragraph 1 give 3, 0, 1.
std::vector<i32> nummeriere_verweisziele() {
    std::unordered_map<const t_para*, i32> nummern;
    // References to the same paragraph share one entry.
    for (const t_verweis& verweis : g.verweistabelle)
        nummern[verweis.absatz] = 0;
    i32 nummer = 1;
    for (const t_para* p = g.erster_absatz; p && !nummern.empty(); p = p->naechster, ++nummer)
        if (const auto ziel = nummern.find(p); ziel != nummern.end())
            ziel->second = nummer;

    std::vector<i32> ziele;
    for (const t_verweis& verweis : g.verweistabelle)
        ziele.push_back(verweis.benutzt ? nummern[verweis.absatz] : 0);
    return ziele;
}

}  // namespace

// The position of the last character before the closing one, or 0 if there is none.
int letzte_zeichenposition(const t_para* p) {
    return erste_zeichenposition(p) == p->textlaenge() ? 0 : vorherige_zeichenposition(p, p->textlaenge());
}

t_ausschnitt ganzer_text() {
    return {g.erster_absatz, 1, g.letzter_absatz, g.letzter_absatz->textlaenge()};
}

t_ausschnitt markierter_block() {
    return {g.block.anfang.absatz, std::max(g.block.anfang.pos, 1), g.block.ende.absatz, g.block.letzte_pos};
}

// Ends at position 0 of the next paragraph, so the excerpt has a second, empty paragraph and the
// first counts as whole. The paragraph needs a successor.
t_ausschnitt ganzer_absatz(t_para* absatz) {
    return {absatz, 1, absatz->naechster, 0};
}

// Takes all basis layouts, used or not. Password and reference targets are added only here, so
// blocks carry neither.
t_gespeichertes_dokument erfasse_dokument() {
    t_gespeichertes_dokument dokument = Erfassung(ganzer_text(), true).hole();
    dokument.kennwort = g.kennwort;
    dokument.verweise = nummeriere_verweisziele();
    return dokument;
}

t_gespeichertes_dokument erfasse_block(const t_ausschnitt& ausschnitt) {
    t_gespeichertes_dokument block = Erfassung(ausschnitt, false).hole();
    block.z_anfang = zeichenlayout_an(ausschnitt.erster, ausschnitt.von);
    // The end may be 0 in an excerpt such as that of ganzer_absatz, but characters start at 1.
    block.z_ende = zeichenlayout_an(ausschnitt.letzter, std::max(ausschnitt.bis, 1));
    return block;
}

// The excerpt ends at position 0, so the text is empty and the paragraph counts as cut, which
// strips its graphic. The graphic is therefore put back from the live layout, while area and table
// place stay out. One paragraph means one use, so a layout that is no basis layout is stored
// locally.
t_gespeichertes_dokument erfasse_aktivierte_graphik() {
    t_gespeichertes_dokument block = Erfassung({g.cur_para, 1, g.cur_para, 0}, false).hole();
    const t_absatz_layout& quelle = *g.cur_para->absatzlayout;
    t_gespeicherter_absatz& absatz = block.absaetze.front();
    t_absatz_layout& layout = block.lokales_layout_von(absatz);
    layout.hat_graphik = true;
    layout.graphik = quelle.graphik;
    absatz.graphik = kopiere_graphikkette(quelle.graphik.kette);
    return block;
}

std::string als_klartext(const t_ausschnitt& ausschnitt, t_dateiformate format, int zeilenbreite,
                         t_absatzende absatzende) {
    KlartextSchreiber schreiber(format, zeilenbreite, g.dos_kastenzeichen);
    fuer_jeden_absatz(ausschnitt, [&](const t_para* p) {
        std::string zeichen = text_ohne_codes(text_im_ausschnitt(p, ausschnitt));
        // The empty paragraph that closes a document is where the text ends, and no line of its own; but a text of
        // no line at all is one empty line, since a file of no bytes cannot be opened.
        if (!p->naechster && ist_leerer_absatztext(zeichen) && !schreiber.leer())
            return;
        const t_absatz_layout& layout = *p->absatzlayout;
        if (absatzende == t_absatzende::tabellenzeile && layout.ist_zelle() && zeichen.ends_with(c_eo_para)) {
            // In a row of three cells, columns 0 and 1 end in a tab and column 2 keeps its
            // paragraph end, which gives one line. The closing cell loses its own end, or it would
            // add an empty line.
            if (layout.ist_abschlusszelle())
                zeichen.pop_back();
            else if (layout.spalte + 1 < layout.zellenzahl)
                zeichen.back() = Steuerzeichen::tab;
        }
        schreiber.schreibe_textabsatz(zeichen);
    });
    return schreiber.hole_text();
}
