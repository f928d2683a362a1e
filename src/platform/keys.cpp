/*
 * Answers two separate questions about a Qt key press: which logical key it is, and which text it
 * types. For the logical key a table is searched first and settles each key that it lists; the
 * remaining function keys and Ctrl letters are computed as a distance from the first of their run
 * in the enum. Shift with a keypad digit counts as navigation in both answers, so such a press
 * moves or marks but types nothing.
 */
#include "platform/keys.h"

#include <QKeyEvent>

#include "platform/qt_text.h"

namespace {

using enum t_log_taste;

// One key with its four combinations of Shift and Ctrl. `keine` in a column is a final answer, not
// a request to look further.
struct Belegung {
    int taste;
    t_log_taste allein, mit_shift, mit_ctrl, mit_beiden;
};

// clang-format off
constexpr Belegung c_belegungen[] = {
    {Qt::Key_PageUp,     page_up,   shift_page_up,   ctrl_page_up,   shift_ctrl_page_up},
    {Qt::Key_PageDown,   page_down, shift_page_down, ctrl_page_down, shift_ctrl_page_down},
    {Qt::Key_Up,         up,        shift_up,        ctrl_up,        shift_ctrl_up},
    {Qt::Key_Left,       left,      shift_left,      ctrl_left,      shift_ctrl_left},
    {Qt::Key_Down,       down,      shift_down,      ctrl_down,      shift_ctrl_down},
    {Qt::Key_Right,      right,     shift_right,     ctrl_right,     shift_ctrl_right},
    {Qt::Key_Home,       home,      shift_home,      ctrl_home,      shift_ctrl_home},
    {Qt::Key_End,        end,       shift_end,       ctrl_end,       shift_ctrl_end},
    {Qt::Key_Return,     enter,     shift_enter,     ctrl_enter,     shift_ctrl_enter},
    {Qt::Key_Enter,      enter,     shift_enter,     ctrl_enter,     shift_ctrl_enter},
    {Qt::Key_Delete,     del,       keine,           keine,          keine},
    {Qt::Key_Escape,     esc,       keine,           keine,          keine},
    {Qt::Key_Backspace,  backspace, keine,           keine,          shift_ctrl_backspace},
    {Qt::Key_Insert,     insert,    shift_insert,    keine,          keine},
    {Qt::Key_Tab,        tab,       shift_tab,       keine,          keine},
    {Qt::Key_Backtab,    shift_tab, shift_tab,       keine,          keine},
    {Qt::Key_Space,      keine,     keine,           ctrl_space,     shift_ctrl_space},
    {Qt::Key_2,          keine,     keine,           ctrl_2,         keine},
    {Qt::Key_Minus,      keine,     keine,           ctrl_minus,     shift_ctrl_minus},
    {Qt::Key_Underscore, keine,     keine,           keine,          shift_ctrl_minus},
    // A US keyboard has its plus above the equals sign, and the slash in place of the German "#".
    {Qt::Key_Plus,       keine,     keine,           ctrl_plus,      keine},
    {Qt::Key_Equal,      keine,     keine,           ctrl_plus,      keine},
    {Qt::Key_NumberSign, keine,     keine,           ctrl_raute,     keine},
    {Qt::Key_Slash,      keine,     keine,           ctrl_raute,     keine},
    {Qt::Key_A,          a,         keine,           ctrl_a,         keine},
    {Qt::Key_D,          d,         keine,           ctrl_d,         keine},
    {Qt::Key_R,          r,         keine,           ctrl_r,         keine},
    {Qt::Key_Z,          z,         keine,           ctrl_z,         keine},
    {Qt::Key_S,          keine,     keine,           ctrl_s,         shift_ctrl_s},
    {Qt::Key_M,          keine,     keine,           ctrl_m,         keine},
    {Qt::Key_N,          keine,     keine,           ctrl_n,         keine},
    {Qt::Key_O,          keine,     keine,           ctrl_o,         keine},
};
// clang-format on

t_log_taste versetzt(t_log_taste erste, int abstand) {
    // Works only while the enum's run has the order of the Qt codes without gaps: F5 lies 4 behind
    // F1, so f1 + 4 is f5. Inserting a value into a run shifts the keys behind it.
    return static_cast<t_log_taste>(static_cast<int>(erste) + abstand);
}

// The navigation key printed on a digit of the keypad; any other key stays
// itself.
int aufdruck(int taste) {
    // Indexed by the distance from Key_1, so 7 finds Home at index 6. The 5 maps to itself, which
    // marks it as having no navigation key.
    constexpr int aufdrucke[] = {Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,  Qt::Key_5,
                                 Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
    return taste >= Qt::Key_1 && taste <= Qt::Key_9 ? aufdrucke[taste - Qt::Key_1] : taste;
}

bool ist_markieren_im_ziffernblock(const QKeyEvent& ereignis) {
    // The modifiers must be exactly these two; with Ctrl or Alt held as well, the digit stays a
    // digit.
    return ereignis.modifiers() == (Qt::KeypadModifier | Qt::ShiftModifier) &&
           aufdruck(ereignis.key()) != ereignis.key();
}

}  // namespace

t_log_taste konvertiere_in_logische_taste(int taste, bool shift, bool ctrl) {
    for (const Belegung& belegung : c_belegungen) {
        if (belegung.taste != taste)
            continue;
        // A listed key returns from here in every case, so Ctrl+Shift+A ends as `keine` and does
        // not reach the letter runs below.
        if (ctrl)
            return shift ? belegung.mit_beiden : belegung.mit_ctrl;
        return shift ? belegung.mit_shift : belegung.allein;
    }
    // Outside the table, no key has a meaning with both modifiers. The choice for the function
    // keys below can therefore test Ctrl before Shift without hiding a combination.
    if (shift && ctrl)
        return keine;
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F12)
        return versetzt(ctrl ? ctrl_f1 : shift ? shift_f1 : f1, taste - Qt::Key_F1);
    // Ctrl+C is 50 + 2 = 52, ctrl_c. The run stops at L because the enum continues with N, O, M,
    // out of alphabetical order; those three come from the table.
    if (ctrl && taste >= Qt::Key_A && taste <= Qt::Key_L)
        return versetzt(ctrl_a, taste - Qt::Key_A);
    // The second run starts at ctrl_p = 65, so Ctrl+V is 65 + 6 = 71.
    if (ctrl && taste >= Qt::Key_P && taste <= Qt::Key_Z)
        return versetzt(ctrl_p, taste - Qt::Key_P);
    return keine;
}

t_log_taste logische_taste(const QKeyEvent& ereignis) {
    const Qt::KeyboardModifiers umschalter = ereignis.modifiers();
    if (umschalter & (Qt::AltModifier | Qt::MetaModifier))
        return keine;
    // Shift stays set after the digit is exchanged, so Shift with keypad 7 becomes shift_home.
    const int taste = ist_markieren_im_ziffernblock(ereignis) ? aufdruck(ereignis.key()) : ereignis.key();
    const bool shift = umschalter.testFlag(Qt::ShiftModifier);
    const bool ctrl = umschalter.testFlag(Qt::ControlModifier);
    // The keypad's divide key is no "#", and only its minus with Ctrl alone has a meaning.
    if (umschalter.testFlag(Qt::KeypadModifier) &&
        (taste == Qt::Key_Slash || (taste == Qt::Key_Minus && shift && ctrl)))
        return keine;
    return konvertiere_in_logische_taste(taste, shift, ctrl);
}

std::string getippter_text(const QKeyEvent& ereignis) {
    if (ereignis.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Without this, a digit delivered as the event's text would be typed in addition to the
    // navigation.
    if (ist_markieren_im_ziffernblock(ereignis))
        return {};
    return getippter_text(ereignis.text());
}

std::string getippter_text(const QString& eingabe) {
    QString druckbar = eingabe;
    // Return, Tab, Backspace and Escape can carry control characters as their text; removing them
    // leaves those keys with an empty result.
    druckbar.removeIf([](QChar zeichen) { return zeichen.category() == QChar::Other_Control; });
    return von_qt(druckbar);
}
