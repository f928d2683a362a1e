#include "formula/editor.h"

#include "base/character_classes.h"
#include "base/font_numbers.h"
#include "base/messages/files.h"
#include "base/messages/formula.h"
#include "document/paragraph.h"
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"

#include <utility>

namespace {

t_token token_fuer_taste(char zeichen, i32 font, bool autokursiv) {
    if (font == 0)
        font = g_array_ascii_formel_operatoren[zeichen] ? c_symbol : c_times;
    const bool klein = zeichen >= 'a' && zeichen <= 'z';
    const bool gross = zeichen >= 'A' && zeichen <= 'Z';
    const bool kursiv = (font == c_times && (klein || gross)) || (font == c_symbol && klein);
    return erzeuge_string_aus_formelzeichen({zeichen, font, false, autokursiv && kursiv});
}

}  // namespace

FormelEditor::FormelEditor(std::string_view tokens, int groesse, std::size_t platz) : m_platz(platz) {
    t_stack& stack = m_zustand.formel = {c_endmarke};
    fuege_neues_objekt_ein(stack, c_endmarke_index, t_stack::aus_text(tokens).value_or(t_stack{c_leerstelle}).tokens());
    m_zustand.masse = formel_layout(stack, groesse);
    m_anfangstext = stack.text();
}

std::optional<t_formelzeichen> FormelEditor::zeichen_am_cursor() const {
    if (block() || !formel()[cursor()].ist(t_tokenart::zeichen))
        return std::nullopt;
    return ermittle_formelzeichen_aus_string(formel()[cursor()].s);
}

t_stack FormelEditor::ergebnis() const {
    return formel().count() == 1 ? t_stack{c_leere_formel} : ohne_endmarke(formel());
}

void FormelEditor::gehe(Leserichtung richtung) {
    const std::optional<int> ziel = naechstes_element(formel(), cursor(), richtung);
    if (!ziel)
        beep();
    gehe_zu(ziel.value_or(cursor()));
}

void FormelEditor::gehe_zum_rand(Leserichtung richtung) {
    gehe_zu(richtung == Leserichtung::links ? erstes_element(formel()) : c_endmarke_index);
}

void FormelEditor::gehe_zu(int element) {
    m_zustand.cursor = element;
    m_zustand.block.reset();
    m_letzte_operation = t_f_kommando::einzeln;
}

void FormelEditor::erweitere_block(Leserichtung richtung) {
    const bool beginnt_am_cursor = !block() && richtung == Leserichtung::rechts;
    const std::optional<int> ziel = beginnt_am_cursor ? cursor() : nachbar_element(formel(), cursor(), richtung);
    if (ziel && auswahl())
        erweitere_block_bis(*ziel);
    else
        beep();
}

void FormelEditor::erweitere_block_bis(int element) {
    const std::optional<t_formelblock> bisher = auswahl();
    gehe_zu(element);
    if (bisher)
        m_zustand.block = ermittle_reale_blockraender(formel(), bisher->anker, element);
}

void FormelEditor::tippe(std::string_view text, i32 font, bool autokursiv) {
    if (text.find(c_token_trenner) != std::string_view::npos)
        gib_fehler_aus(Meldung::formel_code_64);
    aendere(t_f_kommando::tippen, [&] {
        for (const char zeichen : text)
            setze_ein(std::array{token_fuer_taste(zeichen == c_token_trenner ? ' ' : zeichen, font, autokursiv)});
    });
}

void FormelEditor::fuege_konstrukt_ein(std::vector<t_token> tokens) {
    aendere(t_f_kommando::einzeln, [&] { setze_ein(mit_leerstellen(std::move(tokens))); });
}

void FormelEditor::loesche() {
    if (const std::optional<t_formelblock> opfer = auswahl())
        aendere(t_f_kommando::loeschen, [&] { entferne(*opfer); });
    else
        beep();
}

void FormelEditor::loesche_links() {
    if (block())
        loesche();
    else if (const std::optional<int> links = nachbar_element(formel(), cursor(), Leserichtung::links))
        aendere(t_f_kommando::loeschen, [&] { entferne({*links, *links}); });
}

void FormelEditor::formatiere(const std::function<void(t_formelzeichen&)>& aenderung) {
    const int oben = block() ? block()->anker : cursor();
    const int unten = block() ? formel()[block()->ende].unteres_ende : std::max(cursor(), c_endmarke_index + 1);
    aendere(t_f_kommando::einzeln, [&] {
        for (int index = oben; index >= unten; --index) {
            t_stack_entry& eintrag = m_zustand.formel[index];
            if (!eintrag.ist(t_tokenart::zeichen))
                continue;
            t_formelzeichen zeichen = ermittle_formelzeichen_aus_string(eintrag.s);
            aenderung(zeichen);
            eintrag = erzeuge_string_aus_formelzeichen(zeichen);
        }
    });
}

void FormelEditor::setze_groesse(int groesse) {
    aendere(t_f_kommando::einzeln, [&] { m_zustand.masse.groesse = static_cast<i16>(groesse); });
}

void FormelEditor::kopiere() {
    if (!kann_kopieren())
        return beep();
    aendere(t_f_kommando::einzeln, [] {});
    lege_in_ablage(copy_block(formel(), *auswahl()));
}

void FormelEditor::schneide_aus() {
    if (!kann_kopieren())
        return beep();
    t_stack kopie = copy_block(formel(), *auswahl());
    if (aendere(t_f_kommando::einzeln, [&] { entferne(*auswahl()); }))
        lege_in_ablage(std::move(kopie));
}

void FormelEditor::fuege_ein() {
    if (aendere(t_f_kommando::einzeln, [&] { setze_ein(g_copy_stack1.tokens()); }))
        m_zustand.block = ermittle_reale_blockraender(formel(), cursor() + erstes_element(g_copy_stack1), cursor() + 1);
}

void FormelEditor::Hole_zustand_zurueck() {
    if (!m_gemerkt)
        return;
    std::swap(m_zustand, m_gemerkt->zustand);
    std::swap(g_copy_stack1, m_gemerkt->ablage);
    m_letzte_operation = t_f_kommando::einzeln;
}

// The block, else the element at the cursor; the end marker cannot be chosen.
std::optional<t_formelblock> FormelEditor::auswahl() const {
    if (block() || cursor() == c_endmarke_index)
        return block();
    return t_formelblock{cursor(), cursor()};
}

// False if the step broke a limit and was taken back.
bool FormelEditor::aendere(t_f_kommando art, const std::function<void()>& schritt) {
    Zustand vorher = m_zustand;
    schritt();
    m_zustand.masse = formel_layout(m_zustand.formel, masse().groesse);
    if (const std::optional<t_meldung> einwand = verletzte_grenze(vorher)) {
        m_zustand = std::move(vorher);
        gib_fehler_aus(*einwand, c_max_absatzlaenge);
        return false;
    }
    if (art == t_f_kommando::einzeln || art != m_letzte_operation)
        m_gemerkt = {std::move(vorher), g_copy_stack1};
    m_letzte_operation = art;
    return true;
}

// A formula that came in beyond a limit may change as long as it does not grow.
std::optional<t_meldung> FormelEditor::verletzte_grenze(const Zustand& vorher) const {
    if (masse().breite > std::max(c_max_formelausdehnung, vorher.masse.breite) ||
        masse().hoehe > std::max(c_max_formelausdehnung, vorher.masse.hoehe))
        return Meldung::formel_zu_gross;
    if (ergebnis().text().size() > m_platz)
        return Meldung::absatz_zu_lang;
    return std::nullopt;
}

void FormelEditor::setze_ein(std::span<const t_token> tokens) {
    if (const std::optional<t_formelblock> ersetzt = std::exchange(m_zustand.block, std::nullopt))
        m_zustand.cursor = raeume_block(m_zustand.formel, *ersetzt);
    fuege_neues_objekt_ein(m_zustand.formel, cursor(), tokens);
}

void FormelEditor::entferne(t_formelblock opfer) {
    m_zustand.cursor = loesche_subterm(m_zustand.formel, opfer);
    m_zustand.block.reset();
}

void FormelEditor::lege_in_ablage(t_stack kopie) const {
    g_copy_stack1 = std::move(kopie);
    lege_formelbild_in_zwischenablage(g_copy_stack1, masse().groesse);
}
