/*
 * Turns a field's kind and payload into the text that a line shows for it.
 * erstelle_effektiven_systemtext picks the source by kind; the payload parsers return nothing for
 * input they refuse, and the caller then puts a placeholder in its place. Page texts take two
 * steps: a place in the text becomes a 1-based index into the page table, and the entry there
 * gives the number as it is printed. References first resolve a table index to a stretch of one
 * paragraph, then read its text or its page. Formula fields are handled apart, by measuring them
 * again and overwriting their headers in the paragraph.
 */
#include "layout/fields.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/character_classes.h"
#include "base/date_time.h"
#include "base/messages/layout.h"
#include "base/string_editing.h"
#include "document/codes.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/open_documents.h"
#include "document/page_table.h"
#include "document/view.h"
#include "layout/embedded.h"
#include "layout/font_table.h"

namespace {

constexpr std::size_t c_laengste_nutzlast = 255;
constexpr std::size_t c_laengste_marke = 8;
constexpr std::size_t c_laengster_verweistext = 64;
// A number in form, but it marks a counter that has no value yet, so trenne_counter_parameter
// refuses it by comparing the text.
constexpr std::string_view c_ungezaehlt = "9999999999";
constexpr std::string_view c_verweis_ende = "\033v";
constexpr int c_kleinste_formel = 8;  // points

// What a field shows while its value is not known.
std::string platzhalter(std::string_view kuerzel) {
    const std::string blank(1, Steuerzeichen::hartes_blank);
    return blank + kuerzel + "?" + blank;
}

// Accepts a text only if it is a number from end to end: "12" gives 12, while "", "12a", "-3" and
// a value too large for 64 bits give nothing.
std::optional<i64> als_zahl(std::string_view ziffern) {
    i64 wert = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    const bool gueltig = fehler == std::errc() && ende == ziffern.data() + ziffern.size() && wert >= 0;
    return gueltig ? std::optional(wert) : std::nullopt;
}

// `seite` is an index counted from 1, not the printed number: 3 reads seiten[2], whose own number
// and style make the text. An index outside the table, 0 included, gives the placeholder.
std::string seitentext(i32 seite) {
    const std::vector<t_page_info>& seiten = sichtbare_seitentabelle();
    if (seite < 1 || seite > std::ssize(seiten))
        return platzhalter("S");
    return export_erzeuge_nummernstring(seiten[seite - 1].seitennummer, seiten[seite - 1].seitennummernstil);
}

// Counts the page breaks in front of `ende`, which is itself left out. Breaks set by the user, by
// the system and for blank pages count one each.
int seitenumbrueche_vor(const t_para* absatz, int ende) {
    int anzahl = 0;
    for (int pos = erste_zeichenposition(absatz); pos < ende; pos = naechste_zeichenposition(absatz, pos))
        anzahl += IN_(absatz->zeichen(pos), Steuerzeichen::seitenumbruch, Steuerzeichen::system_seitenumbruch,
                      Steuerzeichen::system_leerseite);
    return anzahl;
}

// Found through the paragraphs that open pages, since the paragraph numbers that the page table holds are those of
// the last count: behind an edit they are out of date until the pages are counted again. 0 without pages.
i32 seite_der_stelle(const t_para* absatz, int position) {
    const std::vector<t_page_info>& seiten = sichtbare_seitentabelle();
    if (seiten.empty())
        return 0;
    const int umbrueche = seitenumbrueche_vor(absatz, position);
    // The first table entry for this paragraph belongs to the page that its first break opens.
    // With that entry at offset 4 and two breaks before the position, the result is 4 + 2 = 6: the
    // first break opens page 5, the second page 6.
    const auto erste_eigene = std::ranges::find(seiten, absatz, &t_page_info::absatz);
    if (umbrueche > 0 && erste_eigene != seiten.end())
        return std::min<i32>(static_cast<i32>(erste_eigene - seiten.begin()) + umbrueche, std::ssize(seiten));
    // Stays 1 when no earlier paragraph with a break is found in the table.
    i32 seite = 1;
    // Walks back to the nearest paragraph that has a break and is also in the table. One whose
    // break is newer than the last count has no entry, so the walk goes on past it.
    for (const t_para* davor = absatz->vorheriger; davor; davor = davor->vorheriger) {
        if (seitenumbrueche_vor(davor, davor->textlaenge()) == 0)
            continue;
        // Searched from the back, because a paragraph with several breaks has several entries and
        // the text behind it stands on the last of those pages. A match at offset 3 gives rend -
        // letzte = 4, already counted from 1.
        const auto letzte = std::ranges::find(seiten.rbegin(), seiten.rend(), davor, &t_page_info::absatz);
        if (letzte != seiten.rend()) {
            seite = static_cast<i32>(seiten.rend() - letzte);
            break;
        }
    }
    // Breaks that the table does not know yet can push the sum past its end, so it is limited to
    // the last page.
    return std::min<i32>(seite + umbrueche, std::ssize(seiten));
}

struct Verweisziel {
    const t_para* absatz;
    int anfang;  // its first character
    int ende;    // the closing code
};

// The index counts from 1; an unused entry or one without a paragraph gives nothing. The first
// opening code in the paragraph counts, and the closing code must follow in the same paragraph. An
// empty stretch between them gives nothing either.
std::optional<Verweisziel> suche_verweisziel(i64 index) {
    const std::vector<t_verweis>& tabelle = sichtbare_verweistabelle();
    if (index < 1 || index > std::ssize(tabelle) || !tabelle[index - 1].benutzt || !tabelle[index - 1].absatz)
        return std::nullopt;
    const t_para* absatz = tabelle[index - 1].absatz;
    const std::string_view text = absatz->text();
    int anfang = 0;
    for (t_code code = naechster_code(text, 1); code; code = naechster_code(text, code.ende())) {
        // Zero stands for "no opening code yet", which works because text positions start at 1. A
        // closing code met before that is passed over.
        if (anfang == 0 && code.bytes == c_verweis_anfang)
            anfang = naechste_zeichenposition(absatz, code.pos - 1);
        else if (anfang != 0 && code.bytes.starts_with(c_verweis_ende))
            return anfang < code.pos ? std::optional(Verweisziel{absatz, anfang, code.pos}) : std::nullopt;
    }
    return std::nullopt;
}

std::string verweistext(i64 index) {
    const std::optional<Verweisziel> ziel = suche_verweisziel(index);
    if (!ziel)
        return platzhalter("QT");
    std::string text;
    // The limit applies to the characters kept, so skipped ones do not use it up.
    for (int pos = ziel->anfang; pos < ziel->ende && text.size() < c_laengster_verweistext;
         pos = naechste_zeichenposition(ziel->absatz, pos)) {
        const char c = ziel->absatz->zeichen(pos);
        // Line ends, optional hyphens and field placeholders are dropped, so the quoted text
        // brings no breaks or nested fields into the line that shows it.
        if (!g_array_zeilen_terminatoren[c] && !IN_(c, Steuerzeichen::trennstrich, Steuerzeichen::feld))
            text.push_back(c);
    }
    return text;
}

// Page 0 stands both for a missing target and for an empty page table; either gives the
// placeholder.
std::string verweisseite(i64 index) {
    const std::optional<Verweisziel> ziel = suche_verweisziel(index);
    const i32 seite = ziel ? seite_der_stelle(ziel->absatz, ziel->anfang) : 0;
    return seite > 0 ? seitentext(seite) : platzhalter("QS");
}

// The flag is set before the fonts are tested, so the test runs once whatever its result.
// teste_schriftmenge names the missing fonts itself; the message here comes after that.
void warne_vor_fehlenden_formelschriften() {
    if (!std::exchange(g_warnungsmeldung_FED_ausgegeben, true) &&
        !teste_schriftmenge(t_zeichentabelle_anwendung::formel))
        gib_fehler_aus(Meldung::formeln_falsch_vermessen);
}

// Shrinks the formula point by point until it fits. If 12 and 11 are too large and 10 fits, the
// measures for 10 are returned. At 8 points the loop ends even if the formula is still too large,
// and a smaller starting size is measured just once.
t_formel_entry passende_masse(std::string_view tokens, int groesse) {
    Formelanzeige::Messung messung = g_formelanzeige->messe(tokens, groesse);
    while (messung.zu_gross && groesse > c_kleinste_formel)
        messung = g_formelanzeige->messe(tokens, --groesse);
    return messung.masse;
}

}  // namespace

std::string erstelle_effektiven_systemtext(t_system_tbs art, std::string_view nutzlast, int position) {
    // The cut comes first, so each kind below sees at most 255 characters.
    nutzlast = nutzlast.substr(0, c_laengste_nutzlast);
    switch (art) {
    case t_system_tbs::serienbrief:
        return ermittle_brieftext(nutzlast);
    case t_system_tbs::zaehler: {
        // Set before the payload is parsed, so a counter that shows only the placeholder is
        // reported too.
        g_war_counter_im_absatz = true;
        const std::optional<t_counter_parameter> zaehler = trenne_counter_parameter(nutzlast);
        return zaehler ? zaehler->text : platzhalter("Z");
    }
    case t_system_tbs::datum:
        return liefere_datumstring(g_config.monat_als_wort);
    case t_system_tbs::zeit:
        return Liefere_zeitstring();
    case t_system_tbs::fussnote: {
        g_war_fussnote_im_absatz = true;
        const std::optional<t_fussnoten_parameter> fussnote = separiere_fussnoten_parameter(nutzlast);
        return fussnote ? fussnote->marke : platzhalter("F");
    }
    // Takes the mark from the open footnote and not from the payload; in other kinds of document
    // there is no such mark to show.
    case t_system_tbs::fussnote_im_unterdokument:
        return g.dokumentenart == t_dokumentenart::fussnote ? g.fussnote.marke : platzhalter("F");
    case t_system_tbs::dateiname:
        return hauptdokument().dateiname.dateiname().text();
    // In a sub-document the page is the main document's current one; only in a main document is it
    // worked out from the position.
    case t_system_tbs::seite:
        return seitentext(ist_unterdokument(g.dokumentenart) ? hauptdokument().aktuelle_seite
                                                             : seite_der_stelle(g.cur_para, position));
    case t_system_tbs::verweis_seite:
        // A payload that is no number becomes index 0, which suche_verweisziel refuses, so it ends
        // in the same placeholder as a missing target.
        return verweisseite(als_zahl(nutzlast).value_or(0));
    case t_system_tbs::verweis_text:
        return verweistext(als_zahl(nutzlast).value_or(0));
    default:
        return std::string(nutzlast);
    }
}

// The time stamp, "S" and the column's digit, then the mark between two "#" (numbered by us) or two "@".
std::optional<t_fussnoten_parameter> separiere_fussnoten_parameter(std::string_view nutzlast) {
    constexpr std::size_t spalte = c_fussnotenkennung_laenge + 1;
    // The digit and two delimiters must be present. This gives `marke` at least two characters, so
    // front(), back() and size() - 2 below are valid.
    if (nutzlast.size() < spalte + 3 || nutzlast[spalte] < '0' || nutzlast[spalte] > '9')
        return std::nullopt;
    const std::string_view marke = nutzlast.substr(spalte + 1);
    if (marke.front() != marke.back())
        return std::nullopt;
    // "#12#" gives the mark "12" and true for our own numbering, "@*@" gives "*" and false. Marks
    // longer than eight characters are cut.
    return t_fussnoten_parameter{std::string(nutzlast.substr(0, c_fussnotenkennung_laenge)), nutzlast[spalte] - '0',
                                 std::string(marke.substr(1, std::min(marke.size() - 2, c_laengste_marke))),
                                 marke.front() == '#'};
}

// The sub-number holds the digits to show between a leading and a closing digit, which keep their zeros.
std::optional<t_counter_parameter> trenne_counter_parameter(std::string_view nutzlast) {
    constexpr i64 teiler = c_zaehler_teiler;
    const std::optional<i64> wert = als_zahl(nutzlast);
    // The payload is main number times `teiler` plus sub-number. A sub-number below 10 lacks one
    // of its two enclosing digits, and the bound on the quotient keeps the main number below
    // `teiler`.
    if (!wert || nutzlast == c_ungezaehlt || *wert / teiler >= teiler || *wert % teiler < 10)
        return std::nullopt;
    t_counter_parameter zaehler{static_cast<i32>(*wert / teiler), static_cast<i32>(*wert % teiler)};
    const std::string ziffern = str1(zaehler.unternummer);
    // Main number 4 with sub-number 1231 gives depth 2 and "4.23"; sub-number 101 gives "4.0", its
    // zero kept by the enclosing digits; sub-number 11 gives depth 0 and plain "4".
    zaehler.tiefe = static_cast<int>(ziffern.size()) - 2;
    zaehler.text = str1(zaehler.hauptnummer) + (zaehler.tiefe > 0 ? "." : "") + ziffern.substr(1, zaehler.tiefe);
    return zaehler;
}

// Text and page are looked up separately, so a target can have its text while the page is still a
// placeholder, as long as no pages are counted.
t_verweisdaten liefere_verweisdaten(int index) {
    return {verweistext(index), verweisseite(index)};
}

// Returns an index into the page table, counted from 1. Only the first g.seitenanzahl entries take
// part, and they must be in ascending order for the binary search.
i32 ermittle_aktuelle_seitennummer() {
    const std::span seiten(g.seitentabelle.data(), std::min<std::size_t>(g.seitenanzahl, g.seitentabelle.size()));
    if (ist_unterdokument(g.dokumentenart) || seiten.empty())
        return hauptdokument().aktuelle_seite;
    // Finds the first page that starts behind the cursor; the one before it holds the cursor. With
    // starts at (1,1), (4,3) and (9,1), a cursor at (4,3) gives 2 and one at (4,2) gives 1.
    const auto dahinter = std::ranges::upper_bound(
        seiten, std::pair(g.cur_absatznummer, g.cur_zeile), {},
        [](const t_page_info& seite) { return std::pair<i32, int>(seite.absatznummer, seite.zeile); });
    return std::max(1, static_cast<i32>(dahinter - seiten.begin()));
}

std::string Liefere_seitenstring() {
    return seitentext(hauptdokument().aktuelle_seite);
}

// While no serial letter is being made the field shows its own name; otherwise it shows the value,
// or the name between question marks if it is unknown.
std::string ermittle_brieftext(std::string_view name) {
    if (name.empty())
        return std::string(">Unbekannter") + Steuerzeichen::hartes_blank + "Serienselektor<";
    if (!g_selektoren)
        return std::string(name);

    std::string gesucht = grosschreiben(name);
    entferne_schlabber(gesucht);
    // A "!" at the end of the name asks for a blank behind the value, but only if there is a
    // value: "TITEL!" gives "Dr. " for "Dr." and nothing for an empty one.
    const bool mit_blank = gesucht.ends_with('!');
    if (mit_blank)
        gesucht.pop_back();
    // Searched from the back, so the last of several entries with the same name wins.
    const auto selektor = std::ranges::find(g_selektoren->rbegin(), g_selektoren->rend(), gesucht, &t_selektor::name);
    if (selektor == g_selektoren->rend())
        return "?" + std::string(name) + "?";
    return mit_blank && !selektor->wert.empty() ? selektor->wert + " " : selektor->wert;
}

void Scanne_absatz_auf_formeln_und_passe_an() {
    t_para* absatz = g.cur_para;
    auto feld = naechstes_feld(absatz, t_system_tbs::formel);
    if (!feld || !g_formelanzeige)
        return;
    meldungstext_unten_ausgeben(txt(Meldung::formel_wird_konvertiert));
    warne_vor_fehlenden_formelschriften();
    // The new header is as long as the old one, so feld->ende still holds after the replacement.
    // `tokens` points into the paragraph's text; it is measured before ersetze changes that text.
    for (; feld; feld = naechstes_feld(absatz, t_system_tbs::formel, feld->ende))
        if (const std::optional<t_formelfeld> formel = lies_formelfeld(absatz->text(), feld->pos))
            absatz->ersetze(formel->header_position, c_formel_header_laenge,
                            make_formel_header(passende_masse(formel->tokens, formel->masse.groesse)));
    meldungstext_unten_ausgeben("");
}
