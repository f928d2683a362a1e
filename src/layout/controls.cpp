/*
 * Reads runs of formatting codes in paragraph text, applying each to a character layout until
 * ordinary text, the end or an unreadable code is reached.
 */
#include "layout/controls.h"

#include "document/codes.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "document/paragraph.h"
#include "layout/font_cache.h"

int interpret_controls(t_zeichen_layout& layout, const t_zeichen_layout& basis, std::string_view text, int position) {
    while (position < std::ssize(text) && text[position - 1] == c_esc) {
        const t_code code = naechster_code(text, position);
        // Without this exit, an escape character that yields no code would keep the loop at the
        // same position.
        if (!code)
            break;
        if (!code.ist_feld())
            wende_code_an(code.bytes, layout, basis);
        position = code.ende();
    }
    return position;
}

void interpret_controls(t_zeichen_layout& layout) {
    g.zeichen_pos = interpret_controls(layout, g_eff.zeichen, g.cur_para->text(), g.zeichen_pos);
}

void bestimme_font_index(t_zeichen_layout& layout) {
    layout.font_index = give_font_index_and_load_evtl_data(layout.font, layout.groesse, layout.stil.wort());
}
