/*
 * Sets a line by walking the paragraph's characters from the line's recorded start and giving them
 * entries in g_zeile, counted from 1, until a limit is passed; the line is then cut back to a
 * break and measured. The limits come from the column and its indents, are narrowed beside a
 * graphic and are finally held on the paper. A line may be set up to three times with different
 * limits, and each time starts afresh from the same t_zeileninfo. Alignment and block marking
 * follow once the entries are final. g, g_zeile and g_formatiertes_layout are shared state that
 * must describe the current paragraph and line beforehand.
 */
#include "layout/line_layout.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "document/config.h"
#include "document/page_geometry.h"
#include "layout/controls.h"
#include "layout/fields.h"
#include "layout/font_cache.h"
#include "layout/formula_header.h"
#include "layout/gdi.h"
#include "layout/line_alignment.h"
#include "layout/paragraph_format.h"
#include "layout/tab_stops.h"

namespace {

constexpr i32 c_graphikabstand_zoll = 300;
constexpr i32 c_notbreite_zoll = 1800;  // of a line whose limits coincide
// Smallest step from one fill character of a tab to the next, however narrow the character is.
constexpr i32 c_fuellschritt_zoll = 600;
constexpr i32 c_aufzaehlungseinzug_zoll = 2160;
// From here on indents are ignored, so that a paragraph squeezed by them may still fit into its lines.
constexpr int c_erste_zeile_ohne_einzug = 1999;

// From the left edge of the page.
struct Grenzen {
    i32 links = 0;
    i32 rechts = 0;
    i32 seite = 0;  // blanks may hang out up to here
};

i32 linker_einzug(const t_absatz_layout& layout) {
    // Such a paragraph has the same indent on all its lines, so the first-line indent is not used
    // here.
    if (layout.aufzaehlung == boolean_3::ja && !layout.ist_abschlusszelle())
        return layout.linker_einzug_zoll + c_aufzaehlungseinzug_zoll;
    return g.cur_zeile <= g_erste_zeile_nach_seitentrenner ? layout.erstzeileneinzug_zoll : layout.linker_einzug_zoll;
}

// Limits are always those of the leftmost column, and they leave a graphic out of account. The
// result keeps rechts > links.
Grenzen grenzen_der_spalte() {
    const t_bereichs_layout& bereich = aktueller_bereich();
    const i32 seite = papierbreite_zoll(bereich) - bundsteg_zoll(bereich);
    i32 links = linker_rand_zoll(bereich);
    i32 rechts = seite - rechter_rand_zoll(bereich);
    if (g.cur_zeile < c_erste_zeile_ohne_einzug) {
        links += linker_einzug(g_formatiertes_layout);
        // The right indent is added, so a negative value narrows the line and a positive one lets
        // it run into the margin.
        rechts += g_formatiertes_layout.rechter_einzug_zoll;
    }
    links = std::max(links, c_mindestfreiraum_rand_zoll);
    // Takes off the other columns with their gaps: three columns of 3000 with a gap of 500 move
    // the limit left by 7000.
    if (bereich.s_spalten.anzahl > 1)
        rechts -= (Ermittle_spaltenbreite_zoll() + bereich.s_spalten.abstand) * (bereich.s_spalten.anzahl - 1);
    // With links 5000 and rechts 4800 the line would have no room, so rechts becomes 6800.
    return {links, rechts > links ? rechts : links + c_notbreite_zoll, seite};
}

// The values only ever widen, so they are a paragraph's extremes only if they were reset before
// its first line. They take the column's limits, before a graphic narrows them.
void merke_extreme(const Grenzen& grenzen) {
    g_linker_einzug_min_absolut_zoll = std::min(g_linker_einzug_min_absolut_zoll, grenzen.links);
    g_linker_einzug_max_absolut_zoll = std::max(g_linker_einzug_max_absolut_zoll, grenzen.links);
    g_rechter_einzug_absolut_zoll = std::max(g_rechter_einzug_absolut_zoll, grenzen.rechts);
}

// Text that starts left of the graphic stays on its left, and text that starts within its width
// moves to its right. With a graphic from 5000 to 8000, limits 1000 to 12000 become 1000 to 4700,
// while 6000 to 12000 become 8300 to 12000. The result can have rechts below links; auf_dem_papier
// puts that right.
Grenzen neben_der_graphik(Grenzen grenzen) {
    const i32 links = linker_rand_zoll() + g_formatiertes_layout.graphik.links;
    const i32 rechts = linker_rand_zoll() + g_formatiertes_layout.graphik.rechts;
    if (grenzen.links < links)
        grenzen.rechts = std::min(grenzen.rechts, links - c_graphikabstand_zoll);
    else if (grenzen.links <= rechts)
        grenzen.links = rechts + c_graphikabstand_zoll;
    return grenzen;
}

// Clamps links first, as it is then the lower bound for rechts: 5000 to 4700 becomes 5000 to 5000.
// Coinciding limits thus mean that there is no room. The std::max keeps the upper bound from
// falling below the lower one, which std::clamp does not allow.
Grenzen auf_dem_papier(Grenzen grenzen) {
    const i32 aeusserstes = std::max(c_mindestfreiraum_rand_zoll, grenzen.seite - c_mindestfreiraum_rand_zoll);
    grenzen.links = std::clamp(grenzen.links, c_mindestfreiraum_rand_zoll, aeusserstes);
    grenzen.rechts = std::clamp(grenzen.rechts, grenzen.links, aeusserstes);
    return grenzen;
}

// Walks the characters of the current paragraph, with the layout and the font in force at each.
class Textgang {
public:
    // Starts one before the line's first character, since naechstes() advances before it reads.
    // The layout comes from the record because controls further up in the paragraph are not read
    // again.
    explicit Textgang(const t_zeileninfo& zeile) : layout(zeile.start_layout), position(zeile.erstes_zeichen - 1) {
        waehle_font();
    }

    char naechstes() {
        // Positions count from 1. The last one gives absatzende without reading the text, and
        // further calls give it again, so looking ahead cannot run off the end; an empty text
        // gives it at once.
        if (++position >= std::ssize(text_)) {
            position = static_cast<int>(text_.size());
            return Steuerzeichen::absatzende;
        }
        if (text_[position - 1] == Steuerzeichen::esc) {
            // Controls may run up to the end of the text, so the position is limited before it is
            // used. The font is chosen anew because the layout may have changed.
            position = interpret_controls(layout, g_formatiertes_layout.zeichen, text_, position);
            position = std::min(position, static_cast<int>(text_.size()));
            waehle_font();
        }
        return text_[position - 1];
    }

    i32 breite(char zeichen) const { return font_->breite(zeichen); }
    // Strongly negative spacing cannot move the next character back: width 100 with spacing -150
    // gives 0.
    i32 vorschub(i32 breite) const { return std::max(0, breite + layout.laufweite_zoll); }

    t_zeichen_layout layout;
    int position;

private:
    void waehle_font() {
        bestimme_font_index(layout);
        font_ = &G_font[layout.font_index];
    }

    std::string_view text_ = g.cur_para->text();
    const t_font_desc_entry* font_ = nullptr;
};

// What a field puts into the line.
struct Feldanzeige {
    t_system_tbs art = t_system_tbs::keiner;
    std::string text;
    std::optional<t_formel_entry> formel;
    bool verborgen = false;
};

Feldanzeige feldanzeige_an(int position) {
    const std::optional<t_feld> feld = feld_an(g.cur_para, position);
    if (!feld)
        return {};
    // A formula too short to hold a header falls through and is shown as text.
    if (feld->art == t_system_tbs::formel && feld->inhalt.size() >= c_formel_header_laenge)
        return {.art = feld->art, .formel = liefere_formel_header(feld->inhalt)};
    // Hidden text shrinks to a single mark unless it is to be seen or the contents or index are
    // being built.
    if (feld->art == t_system_tbs::versteckter_text && !g_stichwort_inhaltsverzeichnis_aktiv &&
        !g.ansicht.versteckter_text)
        return {.art = feld->art, .text = {Steuerzeichen::verborgener_text}, .verborgen = true};

    std::string text = erstelle_effektiven_systemtext(feld->art, feld->inhalt, position);
    // In a line, these codes mean more than a character.
    std::ranges::replace_if(
        text, [](char c) { return g_array_tabunit_trennzeichen[c] || c == Steuerzeichen::formel; }, ' ');
    return {feld->art, std::move(text)};
}

// The width of the text behind the walk's position that a tab of that kind aligns.
i32 give_breite_von_unit_zoll(Textgang gang, t_tab_eintrag art) {
    // The walk is passed by value, so looking ahead does not move the caller's position. Spacing
    // after the last character is dropped for centred and right-aligned text, but kept for
    // decimal, where the separator follows. Three characters of 100 with spacing 20 give 340, or
    // 360 for decimal. Soft hyphens count nothing.
    const bool dezimal = art == t_tab_eintrag::dezimal;
    i32 summe = 0;
    i32 letzte_laufweite = 0;
    const auto zaehle = [&](i32 breite) {
        letzte_laufweite = gang.layout.laufweite_zoll;
        summe += breite + letzte_laufweite;
    };
    for (char c = gang.naechstes(); !g_array_tabunit_trennzeichen[c]; c = gang.naechstes()) {
        if (dezimal && c == g_config.desktop.dezimaltrenner)
            break;
        if (c == Steuerzeichen::feld) {
            const Feldanzeige feld = feldanzeige_an(gang.position);
            if (feld.formel)
                zaehle(feld.formel->breite);
            for (const char zeichen : feld.text)
                zaehle(gang.breite(zeichen));
        } else if (c != Steuerzeichen::trennstrich) {
            zaehle(gang.breite(c));
        }
    }
    return dezimal ? summe : summe - letzte_laufweite;
}

bool darf_danach_brechen(const t_zeileneintrag& eintrag) {
    // Field text is never broken, even at a blank inside it, because its entries all stand for one
    // position in the paragraph.
    return !eintrag.feldtext &&
           (g_array_blankzeichen[eintrag.zeichen] || g_array_umbruch_minuszeichen[eintrag.zeichen]);
}

// Fills g_zeile from the left until the line is full, and finds where it breaks.
class Zeilensatz {
public:
    Zeilensatz(t_zeileninfo& zeile, const Grenzen& grenzen) : zeile_(zeile), grenzen_(grenzen), gang_(zeile) {}

    void setze() {
        x_ = startposition();
        fuelle();
        // The break must be found before measuring, so that a large character that moves to the
        // next line does not raise this one. miss_felder() builds on the values that miss_text()
        // stores.
        anzahl_ = umbruch();
        zeile_.anzahl = static_cast<i16>(anzahl_);
        zeile_.letztes_zeichen = g_zeile[anzahl_].index;
        // Looking at the first entry is enough, because umbruch() leaves a page break in a line
        // only when it stands there alone.
        zeile_.umbruchzeile = g_array_seiten_umbrueche[g_zeile[1].zeichen];
        miss_text();
        miss_felder();
    }

private:
    // A field whose entries begin at `eintrag`.
    struct Feldstelle {
        int eintrag;
        std::optional<t_formel_entry> formel;
    };

    bool voll() const { return anzahl_ >= c_max_zeichen_pro_zeile; }

    // Does not check for room. fuelle() stops when the line is full, so one entry is free at each
    // step, and loops that add several test voll() themselves. The entries of a field or a tab's
    // fill share one index.
    void haenge_an(char zeichen, i32 breite, bool feldtext = false) {
        g_zeile[++anzahl_] = {static_cast<i16>(gang_.position), zeichen, gang_.layout, feldtext, false, breite, x_};
    }

    i32 startposition() const {
        const t_absatz_layout& layout = g_formatiertes_layout;
        if (layout.ausrichtung != t_formatierung::dezimal || !layout.ist_zelle() || layout.tabs.anzahl > 0)
            return grenzen_.links;
        // In a cell from 1000 to 6000 the separator belongs at 4000; with 800 of digits before it
        // the text starts at 3201. Digits that are too wide start just right of the left limit
        // instead.
        const i32 komma = grenzen_.links + runde((grenzen_.rechts - grenzen_.links) * c_dezimalstelle_in_zelle);
        return std::max(grenzen_.links, komma - give_breite_von_unit_zoll(gang_, t_tab_eintrag::dezimal)) + 1;
    }

    void fuelle() {
        for (;;) {
            const char c = gang_.naechstes();
            if (c == Steuerzeichen::feld)
                setze_feld();
            else if (c == Steuerzeichen::tab)
                setze_tab();
            else
                setze_zeichen(c);
            // Blanks may pass the right limit, and the spacing behind the last character need not
            // fit either. Any other character that overflows is already entered when the loop
            // ends; umbruch() takes it out again.
            const i32 grenze = g_array_blankzeichen[c] ? grenzen_.seite : grenzen_.rechts;
            if (g_array_zeilen_terminatoren[c] || voll() || x_ - gang_.layout.laufweite_zoll > grenze)
                return;
        }
    }

    void setze_zeichen(char c) {
        // The entry is made even for a soft hyphen that takes no room, so the next character then
        // has the same x.
        const i32 breite = gang_.breite(c);
        haenge_an(c, breite);
        // A soft hyphen takes room only to end the line when it could not be shown there.
        if (c != Steuerzeichen::trennstrich || x_ + breite > grenzen_.rechts)
            x_ += gang_.vorschub(breite);
    }

    void setze_tab() {
        haenge_an(Steuerzeichen::tab, gang_.breite(Steuerzeichen::tab));
        // The tab itself is entered at the old x. For a stop at 5000, text 1200 wide starts at
        // 4400 if centred and at 3801 if right-aligned.
        const t_tab tab = give_next_tab_ab_x(x_ + 1);
        i32 ziel = tab.position_zoll;
        if (tab.art == t_tab_eintrag::zentriert)
            ziel -= give_breite_von_unit_zoll(gang_, tab.art) / 2;
        else if (tab.art != t_tab_eintrag::links)
            ziel -= give_breite_von_unit_zoll(gang_, tab.art) - 1;
        // Text too wide for its stop follows directly, and the line still advances by at least 1.
        ziel = std::max(ziel, x_ + 1);

        if (tab.fuellzeichen > ' ') {
            // From 1000 to a target of 3000, a character 100 wide without spacing is set at 1000,
            // 1600, 2200 and 2800. The text behind the tab starts at the target wherever the fill
            // ends.
            const i32 breite = gang_.breite(tab.fuellzeichen);
            for (; !voll() && x_ + breite < ziel; x_ += std::max(c_fuellschritt_zoll, gang_.vorschub(breite)))
                haenge_an(tab.fuellzeichen, breite);
        }
        x_ = ziel;
    }

    // A field's text is cut at the right limit; it never goes on in the next line.
    void setze_feld() {
        const Feldanzeige feld = feldanzeige_an(gang_.position);
        // Noted before the entries are made, hence the + 1. A field without text gets an entry
        // too, so the number always refers to one.
        if (feld.formel || feld.art == t_system_tbs::fussnote)
            felder_.push_back({anzahl_ + 1, feld.formel});

        if (feld.formel) {
            haenge_an(Steuerzeichen::formel, feld.formel->breite, true);
            x_ += gang_.vorschub(feld.formel->breite);
        } else if (feld.text.empty()) {
            haenge_an(Steuerzeichen::feld, 0, true);  // for the cursor to stand on
        }
        for (const char c : feld.text) {
            haenge_an(c, gang_.breite(c), !feld.verborgen);
            x_ += feld.verborgen ? gang_.breite(c) : gang_.vorschub(gang_.breite(c));
            if (voll() || x_ >= grenzen_.rechts)
                break;
        }
    }

    // How many of the entries stay in the line.
    int umbruch() const {
        const t_zeileneintrag& letzter = g_zeile[anzahl_];
        // A lone entry stays even if it is too wide; a line without entries would never get any
        // further.
        if (anzahl_ == 1)
            return 1;
        // A page break behind text goes to the next line, where it will stand alone; other
        // terminators stay.
        if (g_array_zeilen_terminatoren[letzter.zeichen])
            return g_array_seiten_umbrueche[letzter.zeichen] ? anzahl_ - 1 : anzahl_;

        // A minus that ended the filling does not fit, so the search starts before it, whereas a
        // blank may hang out. If the minus in "ab cd-" overflows, the line keeps the three entries
        // up to the blank.
        for (int n = g_array_umbruch_minuszeichen[letzter.zeichen] ? anzahl_ - 1 : anzahl_; n >= 1; --n)
            if (darf_danach_brechen(g_zeile[n]))
                return n;
        // Without a break point the last entry moves on. Field text stays, as it was already cut
        // to fit and cannot be continued; a formula moves as a whole.
        return letzter.feldtext && letzter.zeichen != Steuerzeichen::formel ? anzahl_ : anzahl_ - 1;
    }

    void miss_text() {
        const std::span eintraege(&g_zeile[1], anzahl_);
        i32 hoehe = 0;
        i32 oberlaenge = 0;
        int font_index = -1;
        bool versetzt = false;
        for (const t_zeileneintrag& eintrag : eintraege) {
            versetzt |= eintrag.layout.vertikal_zoll != 0;
            if (eintrag.layout.font_index == font_index)
                continue;
            font_index = eintrag.layout.font_index;
            const t_font_desc_entry& font = G_font[font_index];
            // A font higher than the line so far brings its own ascent along, while any other can
            // only deepen the line below the common baseline. Height 400 with ascent 300, followed
            // by height 350 with ascent 200, gives 450.
            if (font.hoehe > hoehe) {
                hoehe = font.hoehe;
                oberlaenge = font.oberlaenge;
            }
            hoehe = std::max(hoehe, oberlaenge + font.hoehe - font.oberlaenge);
        }

        i32 darueber = 0;
        i32 darunter = 0;
        // Only lines with raised or lowered characters need this second pass, which requires the
        // final ascent; for others the span is empty. Negative offsets raise: with a line ascent
        // of 300, a font ascent of 200 and offset -150, the character's top is at -50, which adds
        // 50 above.
        for (const t_zeileneintrag& eintrag : versetzt ? eintraege : eintraege.first(0)) {
            const t_font_desc_entry& font = G_font[eintrag.layout.font_index];
            const i32 oberkante = oberlaenge + eintrag.layout.vertikal_zoll - font.oberlaenge;
            if (eintrag.layout.vertikal_zoll < 0)
                darueber = std::max(darueber, -oberkante);
            else if (eintrag.layout.vertikal_zoll > 0)
                darunter = std::max(darunter, oberkante + font.hoehe - hoehe);
        }
        // The ascent leaves out the overhang, so the baseline lies at ueberhang + oberlaenge below
        // the line's top.
        zeile_.oberlaenge = oberlaenge;
        zeile_.ueberhang = darueber;
        zeile_.hoehe = darueber + hoehe + darunter;
    }

    // Only the fields that stayed in the line count.
    void miss_felder() {
        zeile_.fussnoten = 0;
        zeile_.formel_oberlaenge = 0;
        i32 formel_unterlaenge = 0;
        for (const auto& [eintrag, formel] : felder_) {
            // The fields were noted from left to right, so the first one beyond the break ends the
            // search.
            if (eintrag > anzahl_)
                break;
            if (formel) {
                zeile_.formel_oberlaenge = std::max(zeile_.formel_oberlaenge, formel->basis);
                formel_unterlaenge = std::max(formel_unterlaenge, formel->hoehe - formel->basis);
            } else {
                ++zeile_.fussnoten;
            }
        }
        // Text of height 400 and ascent 300 with a formula of height 800 and base 500: the formula
        // rises 200 higher, its lower part needs 300 below the baseline, and the line becomes 200
        // + 300 + 300 = 800 high.
        const i32 ueberstand = std::max(0, zeile_.formel_oberlaenge - zeile_.oberlaenge);
        zeile_.ueberhang += ueberstand;
        zeile_.hoehe = std::max(zeile_.hoehe + ueberstand, zeile_.ueberhang + zeile_.oberlaenge + formel_unterlaenge);
    }

    t_zeileninfo& zeile_;
    const Grenzen grenzen_;
    Textgang gang_;
    i32 x_ = 0;
    int anzahl_ = 0;
    std::vector<Feldstelle> felder_;  // formulas and footnotes
};

// Beside a graphic that leaves too little room, the limits coincide and even the first character reaches past them.
bool erstes_zeichen_passt(const Grenzen& grenzen) {
    return grenzen.rechts > grenzen.links && g_zeile[1].x + g_zeile[1].breite <= grenzen.rechts;
}

// Gives the limits that the line was set between.
Grenzen setze_zeile(t_zeileninfo& zeile) {
    const Grenzen spalte = grenzen_der_spalte();
    merke_extreme(spalte);

    const t_absatz_layout& layout = g_formatiertes_layout;
    // Both are measured from the top of the paragraph, like y_korrigiert. The lower edge no longer
    // counts as beside the graphic.
    const i32 oben = layout.abstand_vor_zoll + layout.graphik.oben;
    const i32 unten = layout.abstand_vor_zoll + layout.graphik.unten;
    const i32 y = zeile.y_korrigiert;
    zeile.neben_graphik = layout.hat_graphik && y >= oben && y < unten;
    if (!zeile.neben_graphik) {
        const Grenzen grenzen = auf_dem_papier(spalte);
        Zeilensatz(zeile, grenzen).setze();
        // Only now is it known whether the line reaches down to the graphic.
        zeile.neben_graphik = layout.hat_graphik && y < oben && oben <= y + zeile.hoehe;
        if (!zeile.neben_graphik)
            return grenzen;
    }
    const Grenzen grenzen = auf_dem_papier(neben_der_graphik(spalte));
    Zeilensatz(zeile, grenzen).setze();
    // A break line stays beside the graphic, whose top it brings onto the page or into the column; so does the end
    // of a paragraph that holds nothing else, which would otherwise make it a line taller than its graphic.
    const bool nur_absatzende = zeile.anzahl == 1 && g_zeile[1].zeichen == Steuerzeichen::absatzende;
    if (zeile.umbruchzeile || nur_absatzende || erstes_zeichen_passt(grenzen))
        return grenzen;
    // Set there, the text would cover the graphic or stand in the next column.
    zeile.neben_graphik = false;
    // The line's y moves by the distance rounded for the screen, but y_korrigiert takes the exact
    // lower edge, where the test above no longer finds the line beside the graphic.
    zeile.unter_graphik = g.gdi->screenquant_y(unten - y);
    zeile.y += zeile.unter_graphik;
    zeile.y_korrigiert = unten;
    const Grenzen darunter = auf_dem_papier(spalte);
    Zeilensatz(zeile, darunter).setze();
    return darunter;
}

}  // namespace

void format_line() {
    t_zeileninfo& zeile = aktuelle_zeileninfo();
    const Grenzen grenzen = setze_zeile(zeile);
    const std::span eintraege(&g_zeile[1], zeile.anzahl);
    // Comes before the maximum and the block marks, since both read the entries' x. The last
    // argument is true on the paragraph's last line.
    richte_zeile_aus(eintraege, grenzen.rechts, g_formatiertes_layout.ausrichtung,
                     zeile.letztes_zeichen >= g.cur_para->textlaenge());
    g_max_x_zoll_in_para = std::max(g_max_x_zoll_in_para, eintraege.back().x);

    // For a table block the marks stay false, as haenge_an() set them.
    if (g.block.definiert() && g.block.blockart != t_blockart::tabellenblock)
        for (t_zeileneintrag& eintrag : eintraege)
            eintrag.im_block = is_blockchar(eintrag.index, eintrag.x, false);
}

i32 zgsum(i32 hoehe, int zeilenabstand) {
    // The mixed value must be replaced before the sign is tested, or it would be used as a
    // measure.
    if (zeilenabstand == c_mass_gemischt)
        zeilenabstand = ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout).zeilenabstand_zoll;
    // With a line height of 400, spacing 50 gives 450 and spacing -300 gives 300, before rounding.
    return g.gdi->screenquant_y(zeilenabstand < 0 ? -zeilenabstand : hoehe + zeilenabstand);
}

t_zeilenhoehe liefere_zeilenhoehe_zoll(const t_zeileninfo& zeile) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    t_zeilenhoehe hoehe;
    // First and last line are recognised by their first character, so g_para_info_zeilenbasis must
    // not be empty. A paragraph of one line gets both spaces.
    if (zeile.erstes_zeichen == g_para_info_zeilenbasis.front().erstes_zeichen)
        hoehe.davor = g.gdi->screenquant_y(layout.abstand_vor_zoll + layout.graphik_freiraum_oben_zoll);
    hoehe.davor += zeile.unter_graphik;
    if (zeile.erstes_zeichen == g_para_info_zeilenbasis.back().erstes_zeichen)
        hoehe.danach = g.gdi->screenquant_y(layout.abstand_nach_zoll + layout.graphik_freiraum_unten_zoll);
    // The parts are rounded one by one before they are added, so the total agrees with the sum of
    // davor, the line and danach.
    hoehe.gesamt = hoehe.davor + zgsum(zeile.hoehe, layout.zeilenabstand_zoll) + hoehe.danach;
    return hoehe;
}
