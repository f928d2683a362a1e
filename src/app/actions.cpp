/*
 * Turns the menu table into Qt actions and key presses into menu ids. Each action carries its id
 * as its data, from which id_von() recovers it, so that pruefe() can enable or disable the entries
 * of a menu or toolbar. No shortcuts are set on the actions: the key named in a menu text is only
 * displayed, while beschleuniger() looks keys up in a table of its own and leaves acting on the id
 * to its caller. A changed key therefore has to be changed in both places.
 */
#include "app/actions.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

#include "app/menu_commands.h"
#include "app/menu_items.h"
#include "platform/icons.h"

namespace {

using enum t_menue_id;

// The keys that edit text are the document window's own (edit/keyboard.cpp).
// clang-format off
constexpr std::pair<QKeyCombination, t_menue_id> c_beschleuniger[] = {
    {Qt::CTRL | Qt::Key_N, neu},            {Qt::CTRL | Qt::Key_L, laden},
    {Qt::CTRL | Qt::Key_S, speichern},      {Qt::CTRL | Qt::Key_D, drucken},
    {Qt::CTRL | Qt::Key_Q, schliessen},     {Qt::CTRL | Qt::Key_F4, schliessen},
    {Qt::CTRL | Qt::Key_B, beenden},        {Qt::CTRL | Qt::Key_F6, naechstes_fenster},
    {Qt::Key_F1, hilfe_register},           {Qt::Key_F3, seitenansicht},
    {Qt::Key_F8, alles_markieren},          {Qt::Key_F9, paginieren},
    {Qt::Key_F2, berechnen_einfach},        {Qt::SHIFT | Qt::Key_F2, berechnen_wissenschaftlich},
    {Qt::CTRL | Qt::Key_Insert, kopieren},  {Qt::SHIFT | Qt::Key_Delete, ausschneiden},
    {Qt::CTRL | Qt::Key_G, suchen},         {Qt::CTRL | Qt::Key_E, ersetzen},
    {Qt::Key_F4, weitersuchen},             {Qt::ALT | Qt::Key_Backspace, rueckgaengig},

    {Qt::CTRL | Qt::Key_Z, zeichenlayout},      {Qt::CTRL | Qt::Key_A, absatzlayout},
    {Qt::CTRL | Qt::Key_O, layout_auswaehlen},  {Qt::CTRL | Qt::Key_P, layout_erzeugen},
    {Qt::ALT | Qt::Key_N, layout_normal},       {Qt::CTRL | Qt::Key_Space, standardschrift},
    {Qt::CTRL | Qt::Key_Y, reinschrift},        {Qt::CTRL | Qt::Key_F, fett},
    {Qt::CTRL | Qt::Key_K, kursiv},             {Qt::CTRL | Qt::Key_U, unterstreichen},
    {Qt::ALT | Qt::Key_L, linksbuendig},        {Qt::ALT | Qt::Key_Z, zentriert},
    {Qt::ALT | Qt::Key_R, rechtsbuendig},       {Qt::ALT | Qt::Key_B, blocksatz},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_S, neue_textspalte},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Return, neuer_bereich},

    {Qt::ALT | Qt::Key_F1, makro_f1},    {Qt::ALT | Qt::Key_F2, makro_f2},    {Qt::ALT | Qt::Key_F3, makro_f3},
    {Qt::ALT | Qt::Key_F5, makro_f5},    {Qt::ALT | Qt::Key_F6, makro_f6},    {Qt::ALT | Qt::Key_F7, makro_f7},
    {Qt::ALT | Qt::Key_F8, makro_f8},    {Qt::ALT | Qt::Key_F9, makro_f9},    {Qt::ALT | Qt::Key_F10, makro_f10},
    {Qt::ALT | Qt::Key_F11, makro_f11},  {Qt::ALT | Qt::Key_F12, makro_f12},
};
// clang-format on

// "&Laden...\tStrg+L" becomes "Laden (Strg+L)".
QString kurzhinweis(QString menuetext) {
    // The ampersand and the dots are removed before the split, so they vanish from both parts. A
    // text without a tab has no key and is returned without brackets.
    const QStringList teile = menuetext.remove('&').remove("...").split('\t');
    return teile.size() == 1 ? teile[0] : QString("%1 (%2)").arg(teile[0], teile[1]);
}

}  // namespace

// The actions are children of besitzer, which deletes them; aktionen_ only points to them. Each
// connection holds its own copy of gewaehlt, but whatever that function refers to must last as
// long as the actions can be triggered.
Aktionen::Aktionen(QObject* besitzer, const std::function<void(t_menue_id)>& gewaehlt) {
    for (const t_menuepunkt& punkt : alle_menuepunkte()) {
        auto* aktion = aktionen_[punkt.id] = new QAction(punkt.text, besitzer);
        aktion->setData(static_cast<int>(punkt.id));
        aktion->setStatusTip(punkt.hinweis);
        aktion->setToolTip(kurzhinweis(punkt.text));
        if (punkt.symbol)
            aktion->setIcon(symbol(punkt.symbol));
        // The id is captured by value, so the connection does not depend on punkt. With besitzer
        // as context, it ends when besitzer is destroyed.
        QObject::connect(aktion, &QAction::triggered, besitzer, [gewaehlt, id = punkt.id] { gewaehlt(id); });
    }
}

void Aktionen::pruefe(const QWidget& menue_oder_leiste) {
    for (QAction* aktion : menue_oder_leiste.actions())
        if (const std::optional<t_menue_id> id = id_von(*aktion))
            aktion->setEnabled(Do_enable(*id));
}

std::optional<t_menue_id> Aktionen::id_von(const QAction& aktion) {
    // An action that was never given data returns an invalid QVariant. Testing for that, not for
    // 0, keeps an id with the value 0 distinct from no id.
    return aktion.data().isValid() ? std::optional(static_cast<t_menue_id>(aktion.data().toInt())) : std::nullopt;
}

// An empty result means that the key is no shortcut. The other modifiers must match exactly:
// Ctrl+Shift+N does not find the entry for Ctrl+N.
std::optional<t_menue_id> beschleuniger(const QKeyEvent& taste) {
    // Qt reports the Enter key of the keypad under a code of its own. Mapped to Return, it also
    // starts a new section with Ctrl+Shift.
    const auto code = taste.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(taste.key());
    // Keypad keys carry an extra modifier that no table entry has; left in, it would keep
    // Shift+Delete on the keypad from matching.
    const QKeyCombination gedrueckt(taste.modifiers() & ~Qt::KeypadModifier, code);
    for (const auto& [kombination, id] : c_beschleuniger)
        if (kombination == gedrueckt)
            return id;
    return std::nullopt;
}
