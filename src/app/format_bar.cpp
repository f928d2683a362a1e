/*
 * Builds the bar from the table c_boxen and two groups of checkable buttons, and keeps them in
 * step with the document. What is typed or picked in a box comes back as plain text; the waehle
 * function of its row checks it and turns it into a command, inside fuehre_vorgang_aus. The other
 * way, Zeige_aktuellen_zustand_in_control_zeile reads the effective layout and sets boxes and
 * buttons. A row's index in c_boxen is also the index of its box in m_Combo, so both must keep the
 * same order.
 */
#include "app/format_bar.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "app/actions.h"
#include "app/document_ruler.h"
#include "app/format_box.h"
#include "app/operation.h"
#include "base/characters.h"
#include "dialogs/completion.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "edit/dispatcher.h"
#include "edit/format_actions.h"
#include "layout/font_table.h"
#include "platform/icons.h"

namespace {

using enum t_menue_id;
using Namen = std::vector<std::string>;

constexpr int c_min_groesse = 3;
constexpr int c_max_groesse = 720;

Namen layoutnamen() {
    Namen namen;
    for (const t_absatz_layout* layout : g.basislayouts)
        namen.push_back(layout->name.str());
    std::ranges::sort(namen, [](const auto& a, const auto& b) { return qy_strcmp(a, b) < 0; });
    return namen;
}

Namen schriftnamen() {
    Namen namen;
    for (const t_unikater_font& schrift : g_unikate_fonts())
        namen.push_back(schrift.name);
    return namen;
}

// The sizes of the list have a leading blank.
std::string groessentext(int groesse) {
    // Mixed sizes leave the box empty instead of showing one of them.
    if (groesse == c_groesse_gemischt)
        return {};
    // The field and the list both get their text here, so a size of the list is found again by its
    // text when the list opens.
    return groesse < c_schriftgroessen[0] ? str1(groesse) : " " + str1(groesse);
}

Namen groessen() {
    Namen texte;
    std::ranges::transform(c_schriftgroessen, std::back_inserter(texte), groessentext);
    return texte;
}

// The entry that the text is, or else begins; empty if there is none.
std::string vervollstaendige(const std::string& text, const Namen& namen) {
    // An exact match comes first, so a name that also begins a longer one stays what was typed. An
    // empty list must not reach the index below.
    if (text.empty() || namen.empty() || std::ranges::count(namen, text) > 0)
        return text;
    const std::string& eintrag = namen[passender_eintrag(namen, text)];
    // The entry found counts only if it really begins with the text, whatever the case: "ari"
    // gives "Arial" if that is the entry found, while "xyz" gives an empty text.
    return grosschreiben(eintrag).starts_with(grosschreiben(text)) ? eintrag : std::string();
}

void waehle_layout(const std::string& text) {
    // A text that fits no layout finds none, and the document stays as it is.
    if (t_absatz_layout* layout = liefere_basislayout_nach_namen(vervollstaendige(text, layoutnamen()))) {
        // The command carries no layout of its own, so this must be set before it runs.
        g_ex.basislayout = layout;
        ex(t_kommando::basislayout_zuweisen);
    }
}

void waehle_schrift(const std::string& text) {
    if (const std::optional<i32> nummer = suche_unikate_nummer(vervollstaendige(text, schriftnamen())))
        makro_family(*nummer);
}

void waehle_groesse(const std::string& text) {
    // Text that is no number becomes 0 and fails the range check, just as 2 or 721 does; 3 and 720
    // still pass.
    const i16 groesse = val<i16>(text).value_or(0);
    if (groesse >= c_min_groesse && groesse <= c_max_groesse)
        makro_size(groesse);
}

// One row per box. `waehle` gets the text as it stands in the field, possibly incomplete or wrong,
// and has to check it itself.
struct Box {
    const char* name;
    Qt::Key taste;
    int max_zeichen;
    int breite;
    Namen (*eintraege)();
    void (*waehle)(const std::string&);
};

// Layout, font, size: the display function addresses the boxes by these positions.
constexpr Box c_boxen[] = {
    {"Absatzlayout", Qt::Key_V, 20, 14, layoutnamen, waehle_layout},
    {"Schrift", Qt::Key_Y, 32, 18, schriftnamen, waehle_schrift},
    {"Schriftgröße", Qt::Key_J, 4, 4, groessen, waehle_groesse},
};

}  // namespace

Formatleiste::Formatleiste(const Aktionen& aktionen, const std::function<void()>& fokus_zum_text)
    : QToolBar("Formatleiste"), aktionen_(aktionen) {
    addAction(aktionen[tabulatorart]);
    addSeparator();
    for (int i = 0; const Box& box : c_boxen) {
        // The lambdas outlive this loop. They may refer to `box`, which lies in the constant
        // table, but must copy `i`. Adding 3 keeps the index from going negative: Shift+Tab in the
        // first box gives (0 - 1 + 3) % 3 = 2, the last one.
        const TComboBox_ZQ::Rolle rolle{
            .eintraege = box.eintraege,
            .anwenden = [&box](const std::string& text) { fuehre_vorgang_aus([&] { box.waehle(text); }); },
            .fertig = fokus_zum_text,
            .weitergehen = [this, i](int schritt) { m_Combo[(i + schritt + 3) % 3]->open_box(); }};
        // `i` moves on only here, after the role has taken its copy.
        auto* combo = m_Combo[i++] = new TComboBox_ZQ(box.name, box.max_zeichen, box.breite, rolle);
        const QChar buchstabe(box.taste);
        combo->setToolTip(QString("%1 (Alt+%2)").arg(box.name, buchstabe));
        auto* beschriftung = new QLabel(QString("<u>%1</u>:").arg(buchstabe));
        beschriftung->setContentsMargins(6, 0, 3, 0);
        addWidget(beschriftung);
        addWidget(combo);
    }
    fuege_knoepfe_an({fett, kursiv, unterstreichen});
    fuege_knoepfe_an({linksbuendig, zentriert, rechtsbuendig, blocksatz});
}

void Formatleiste::fuege_knoepfe_an(std::initializer_list<t_menue_id> knoepfe) {
    addSeparator();
    for (const t_menue_id id : knoepfe) {
        // A click toggles a checkable button by itself; the next display of the state sets it to
        // what the document has.
        aktionen_[id]->setCheckable(true);
        addAction(aktionen_[id]);
    }
}

void Formatleiste::Zeige_aktuellen_zustand_in_control_zeile() {
    const t_zeichen_layout z = ermittle_effektives_zeichenlayout();
    m_Combo[0]->zeige(g_eff.name_gemischt ? std::string() : g_eff.name.str());
    m_Combo[1]->zeige(z.font == c_font_gemischt ? std::string() : ermittle_namen_aus_unikater_nummer(z.font));
    m_Combo[2]->zeige(groessentext(z.groesse));

    // A style that only part of the selection has does not count as set, so its button stays up.
    const t_stilmenge stil = z.stil.ohne(z.stil_gemischt);
    aktionen_[fett]->setChecked(stil.any(Stil::fett));
    aktionen_[kursiv]->setChecked(stil.any(Stil::kursiv));
    aktionen_[unterstreichen]->setChecked(z.unterstreichung == t_unterstreichung::einfach);
    aktionen_[linksbuendig]->setChecked(g_eff.ausrichtung == t_formatierung::links);
    aktionen_[zentriert]->setChecked(g_eff.ausrichtung == t_formatierung::zentriert);
    aktionen_[rechtsbuendig]->setChecked(g_eff.ausrichtung == t_formatierung::rechts);
    aktionen_[blocksatz]->setChecked(g_eff.ausrichtung == t_formatierung::blocksatz);
    Aktionen::pruefe(*this);
}

void Formatleiste::naechste_tabart() {
    // The order must be that of t_tab_eintrag, since the index is cast to it and back.
    constexpr const char* symbole[] = {"tab_left", "tab_right", "tab_center", "tab_decimal", "tab_bar"};
    // After the last kind comes the first again: (4 + 1) % 5 = 0.
    const std::size_t art = (static_cast<std::size_t>(g_neue_tabart) + 1) % std::size(symbole);
    g_neue_tabart = static_cast<t_tab_eintrag>(art);
    aktionen_[tabulatorart]->setIcon(symbol(symbole[art]));
}

bool Formatleiste::oeffne_box(const QKeyEvent& taste) {
    const Box* box = std::ranges::find(c_boxen, taste.key(), &Box::taste);
    // Alt must be the only modifier, so Alt+Shift+V is left to others. A hidden bar takes no key
    // either.
    if (taste.modifiers() != Qt::AltModifier || box == std::end(c_boxen) || !isVisible())
        return false;
    m_Combo[box - c_boxen]->open_box();
    return true;
}
