// Formulas as fields in a paragraph's text: showing, copying and editing them.
#include "base/messages/formula.h"
#include "document/document.h"
#include "document/fields.h"
#include "document/modal_work.h"
#include "formula/editor.h"
#include "formula/formula.h"
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "formula/plot/plot_drawing.h"
#include "formula/ui/editor_windows.h"
#include "graphics/graphic_kinds.h"
#include "layout/embedded.h"
#include "layout/font_table.h"
#include "layout/gdi.h"
#include "layout/print_state.h"
#include "layout/redisplay.h"

namespace {

// A damaged formula becomes an empty slot.
t_stack lies_formel(std::string_view tokens, int groesse) {
    // A size of 0 or less counts as damage too: the tokens are then not even parsed, and a single
    // slot stands for the field.
    return (groesse > 0 ? t_stack::aus_text(tokens) : std::nullopt).value_or(t_stack{c_leerstelle});
}

// Parses and lays out the tokens afresh for measuring and again for drawing. Nothing is kept
// between calls, so both must apply the same size limit to agree about a field.
class Feldanzeige final : public Formelanzeige {
public:
    void lege_in_zwischenablage(int position) override { schreibe_formel_ins_clipboard(position); }

    Messung messe(std::string_view tokens, int groesse) override {
        t_stack formel = lies_formel(tokens, groesse);
        const t_formel_entry masse = formel_layout(formel, groesse);
        return {masse, ist_zu_gross(masse)};
    }

    void zeichne(TGdi& gdi, std::string_view tokens, int groesse, i32 x, i32 y) override {
        t_stack formel = lies_formel(tokens, groesse);
        // The layout also gives the nodes the positions that draw_formel needs, so it has to run
        // before drawing.
        if (ist_zu_gross(formel_layout(formel, groesse)))
            return;
        const bool mit_marken = gdi.auf_bildschirm() && g.einblenden && !g_druck_ist_aktiv;
        draw_formel(gdi, formel, x, y, mit_marken ? Leerstellen::zeigen : Leerstellen::verbergen);
    }
};

// Nothing if the field is to stay as it is: damaged tokens keep their bytes until they are edited.
std::optional<std::string> neuer_feldinhalt(const FormelEditor& editor, std::string_view alte_tokens) {
    // Unedited tokens are parsed again because the header is rebuilt with the editor's size even
    // when the tokens stay the same.
    std::optional<t_stack> formel = editor.tokens_geaendert() ? editor.ergebnis() : t_stack::aus_text(alte_tokens);
    if (!formel)
        return std::nullopt;
    return make_formel_header(formel_layout(*formel, editor.masse().groesse)) + formel->text();
}

}  // namespace

void Init_formeln() {
    // Static, because g_formelanzeige still points to it after this function has returned.
    static Feldanzeige anzeige;
    g_formelanzeige = &anzeige;
    melde_grafikart_an(t_art_der_graphik::funktionsplot,
                       {zeichne_gespeicherten_plot, [](i32, i32, t_graphikkette& kette) { plot(kette); }});
}

void starte_FED() {
    if (ermittle_art_des_aktuellen_systembausteins(false) != t_system_tbs::formel) {
        gib_fehler_aus(Meldung::cursor_nicht_vor_formel);
        return;
    }
    teste_schriftmenge(t_zeichentabelle_anwendung::formel);

    t_para* const absatz = g.cur_para;
    t_feld feld = *feld_an(absatz, g.zeichen_pos);
    // The min keeps substr from throwing when the content is shorter than a header.
    const std::string tokens(feld.inhalt.substr(std::min(c_formel_header_laenge, feld.inhalt.size())));
    // The old field's bytes become free again, but a header is still needed. With 100 bytes left
    // in the paragraph, a field of 60 and a header of 20, the tokens may take 100 + 60 - 20 = 140.
    const int frei = c_max_absatzlaenge - absatz->textlaenge() + static_cast<int>(feld.inhalt.size()) -
                     static_cast<int>(c_formel_header_laenge);
    FormelEditor editor(tokens, liefere_formel_header(feld.inhalt).groesse, std::max(frei, 0));
    {
        // Lives only in this block, so the modal state ends before the paragraph is changed and
        // shown again.
        const Externanwendung modal;
        oeffne_formelfenster(editor);
    }
    if (const std::optional<std::string> inhalt = neuer_feldinhalt(editor, tokens))
        ersetze_feldinhalt(absatz, feld, *inhalt);
    if (g.fenster)
        format_and_show_all_visible();
}

void schreibe_formel_ins_clipboard(int position) {
    if (const std::optional<t_formelfeld> feld = lies_formelfeld(g.cur_para->text(), position))
        lege_formelbild_in_zwischenablage(lies_formel(feld->tokens, feld->masse.groesse), feld->masse.groesse);
}
