// The formula editor's window: menus, buttons, keys and mouse around a FormelEditor.
#include "base/messages/formula.h"
#include "dialogs/character_table.h"
#include "dialogs/zoom_dialogs.h"
#include "document/config.h"
#include "formula/editor.h"
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "formula/ui/construct_icons.h"
#include "formula/ui/editor_windows.h"
#include "graphics/ui/editor_window.h"
#include "platform/canvas_widget.h"
#include "platform/help.h"
#include "platform/icons.h"

#include <utility>

namespace {

constexpr int c_hilfe_formeleditor = 4000;
constexpr int c_rand = 30;         // pixels above and to the left of an unscrolled formula
constexpr int c_ziehschwelle = 6;  // pixels that the mouse moves before it starts a block
constexpr int c_statusfeld_taste = 2;

// clang-format off
enum Befehlsnummer {
    // These numbers share one range with those in the tables below and must differ from all of
    // them, because the button bars refer to a command by its number alone.
    cm_schliessen = 101, cm_ausschneiden = 102, cm_standard = 104, cm_kopieren = 107, cm_einfuegen = 108, cm_undo = 109,
    cm_fett = 113, cm_kursiv = 114, cm_autokursiv = 115, cm_lineal = 117, cm_ableitung = 130, cm_zoom = 150,
    cm_groesse = 155, cm_rollbalken = 156, cm_statuszeile = 157, cm_matrix = 160, cm_hilfe = 24341,
};

// One row feeds three commands: setting the font, choosing it for the next key, and opening its
// character table.
struct t_formelschrift {
    i32 font;
    const char* menuetext;
    const char* taste;
    t_token probe;  // on its button
    int cm_schrift, cm_naechste_taste, cm_tabelle;
};

// The window keeps pointers and references to these rows and compares them by address, so the code
// must use the rows themselves and never a local copy.
constexpr t_formelschrift c_schriften[] = {
    {c_symbol,  "&Symbol",          "F5", ".YW", 151, 111, 147},
    {c_mathe,   "&Zazir EZ",        "F6", ".AR", 152, 112, 148},
    {c_mathe_1, "&Deduz 1 IV",      "F7", ".1F", 153, 116, 149},
    {c_times,   "&Times New Roman", "F8", ".TT", 154, 103, 110},
};

// One table serves a menu and its button bar; `{}` is a separator.
struct t_konstrukt {
    int befehl = EditorFenster::trenner;
    const char* text = "";
    t_token token{};
};

// For the matrix and the derivative the token here serves only the button's picture; what gets
// inserted is built from the values of their dialogs.
constexpr t_konstrukt c_konstrukte_1[] = {
    {105, "&Bruch", "frc"}, {},
    {118, "&Wurzel", "sr"}, {119, "&n-te Wurzel", "srn"}, {},
    {120, "&Summe", "sum"}, {121, "&Produkt", "pro"}, {122, "&Integral", "int"}, {123, "&Ringintegral", "ink"}, {},
    {cm_matrix, "&Matrix", "ZBB"}, {},
    {127, "&Vektor", "->"}, {126, "Strecke &2", "-|"}, {128, "Strecke &1", "--"}, {146, "&Unterstrichen", "!_U"},
    {129, "S&chätzwert", "^^"}, {cm_ableitung, "&Ableitung t", "TB"}, {131, "Mi&ttelwert", "!~"}, {},
    {124, "Ra&hmen", "box"},
};

constexpr t_konstrukt c_konstrukte_2[] = {
    {106, "&Exponent", "!^"}, {132, "&Index", "!_"}, {136, "Ex&ponent + Index @", "!["}, {133, "@ E&xponent + Index", "!^_"},
    {134, "&Unterhalb", "!__"}, {135, "&Oberhalb", "!^^"}, {},
    {137, "( ) &1", "()"}, {138, "[ ] &2", "[]"}, {139, "{ } &3", "{}"}, {140, "&Betrag", "||"},
    {141, "{ &4", "!{"}, {142, "} &5", "!}"}, {143, "&Randbedingung", "!|"}, {},
    {144, "&Klammer unterhalb", "!_{"}, {145, "K&lammer oberhalb", "!^{"},
};
// clang-format on

std::vector<t_token> matrixtokens(const t_matrix& matrix) {
    using enum t_matrixausrichtung;
    // The stored alignment is an index into this array, so the order has to match the options in
    // the matrix dialog: 0 left, 1 right, 2 centred.
    constexpr t_matrixausrichtung ausrichtungen[] = {links, rechts, zentriert};
    const t_token token = f_op_matrix({ausrichtungen[matrix.ausrichtung], matrix.spalten, matrix.zeilen});
    if (matrix.klammern == 0)
        return {token};
    // The bracket comes first because each token takes the next as its operand: klammern 1 gives
    // "[]" followed by the matrix, klammern 2 gives "()" followed by it.
    return {t_token(matrix.klammern == 1 ? "[]" : "()"), token};
}

// Separators are passed on as well, so a bar is grouped in the same way as its menu.
std::vector<int> befehlsnummern(std::span<const t_konstrukt> konstrukte) {
    std::vector<int> nummern;
    for (const t_konstrukt& konstrukt : konstrukte)
        nummern.push_back(konstrukt.befehl);
    return nummern;
}

// Holds only the state of the view: where the formula is scrolled to, where the mouse was pressed
// and which font the next key gets. The formula, cursor and block belong to the FormelEditor, and
// an operation that changes them is followed by zeige_cursor, which brings the window up to date.
class TFormelWindow final : public EditorFenster {
public:
    explicit TFormelWindow(FormelEditor& editor)
        : EditorFenster("MORVEK IV Formeleditor", symbol("formula"), g_config.desktop.formel.zoom), m_editor(editor) {
        baue_menues({{"&Datei", {{cm_schliessen, "&Schließen\tStrg+Q", "Ctrl+Q", [this] { close(); }}}},
                     menue_bearbeiten(),
                     menue_schrift(),
                     menue_ansicht(),
                     menue_naechste_taste(),
                     menue_zeichentabelle(),
                     menue_konstrukte("&1", c_konstrukte_1),
                     menue_konstrukte("&2", c_konstrukte_2),
                     {"&Hilfe", {{cm_hilfe, "&Hilfe\tF1", "F1", [] { zeige_hilfe(c_hilfe_formeleditor); }}}}});
        // The bars are given nothing but command numbers; texts, actions and pictures are set on
        // the commands in the menus built above.
        baue_leisten();
        baue_statuszeile({"Zoom: 100%", "Formelgröße: 12 Pt", "Nächste Taste: Times New Roman"});
        Zeige_fensterdekoration();
    }

private:
    // An editing operation as a command.
    std::function<void()> mit_anzeige(std::function<void()> operation) {
        // Wraps an operation so that the caret is scrolled into view and the formula redrawn
        // afterwards. Commands that change neither, such as copying, are used without it.
        return [this, operation = std::move(operation)] {
            operation();
            zeige_cursor();
        };
    }

    t_editormenue menue_bearbeiten() {
        const auto kopierbar = [this] { return m_editor.kann_kopieren(); };
        return {
            "&Bearbeiten",
            {{cm_undo, "&Rückgängig\tStrg+R", "Ctrl+R; Alt+Backspace",
              mit_anzeige([this] { m_editor.Hole_zustand_zurueck(); }),
              [this] { return m_editor.kann_rueckgaengig(); }},
             {},
             {cm_ausschneiden, "&Ausschneiden\tStrg+X", "Ctrl+X; Shift+Del",
              mit_anzeige([this] { m_editor.schneide_aus(); }), kopierbar},
             {cm_kopieren, "&Kopieren\tStrg+C", "Ctrl+C; Ctrl+Ins", [this] { m_editor.kopiere(); }, kopierbar},
             {cm_einfuegen, "&Einfügen\tStrg+V", "Ctrl+V; Shift+Ins", mit_anzeige([this] { m_editor.fuege_ein(); })}}};
    }

    // Checked while it would not change the character at the cursor.
    t_editorbefehl formatbefehl(int nummer, const QString& text, const QString& tasten,
                                const std::function<void(t_formelzeichen&)>& aenderung) {
        t_editorbefehl befehl{nummer, text, tasten, mit_anzeige([this, aenderung] { m_editor.formatiere(aenderung); })};
        befehl.abgehakt = [this, aenderung] {
            // The change is tried on a copy of the character. If that is already bold, setting
            // fett leaves it equal and the command is checked; if it is not, the two differ. With
            // no character at the cursor the command stays unchecked.
            std::optional<t_formelzeichen> zeichen = m_editor.zeichen_am_cursor();
            if (zeichen)
                aenderung(*zeichen);
            return zeichen && zeichen == m_editor.zeichen_am_cursor();
        };
        return befehl;
    }

    static t_editorbefehl falls_installiert(const t_formelschrift& schrift, t_editorbefehl befehl) {
        // This replaces any condition that the command already had. The font is looked up whenever
        // the condition is asked, not when the menu is built.
        befehl.erlaubt = [font = schrift.font] { return schrift_vorhanden(font); };
        return befehl;
    }

    t_editormenue menue_schrift() {
        const auto standard = [this] {
            // Bold and italic only ever set their flag, so this is the command that clears them.
            // The font is left as it is.
            m_editor.formatiere([](t_formelzeichen& zeichen) { zeichen.fett = zeichen.kursiv = false; });
        };
        t_editormenue menue{
            "&Schrift",
            {{cm_standard, "Sta&ndard\tStrg+Leer", "Ctrl+Space", mit_anzeige(standard)},
             formatbefehl(cm_fett, "&Fett\tStrg+F", "Ctrl+F", [](t_formelzeichen& zeichen) { zeichen.fett = true; }),
             formatbefehl(cm_kursiv, "&Kursiv\tStrg+K", "Ctrl+K",
                          [](t_formelzeichen& zeichen) { zeichen.kursiv = true; }),
             {}}};
        for (const t_formelschrift& schrift : c_schriften) {
            const auto setze_font = [font = schrift.font](t_formelzeichen& zeichen) { zeichen.font = font; };
            menue.befehle.push_back(
                falls_installiert(schrift, formatbefehl(schrift.cm_schrift, schrift.menuetext, {}, setze_font)));
        }
        menue.befehle.emplace_back();
        menue.befehle.push_back({cm_groesse, "F&ormelgröße...", {}, mit_anzeige([this] { Cm_ChangeSize(); })});
        menue.befehle.push_back(schalter(cm_autokursiv, "Autokursi&v (a-z)", {}, m_einstellungen.auto_kursiv));
        return menue;
    }

    t_editormenue menue_ansicht() {
        // One action serves all three switches, since it reads all three settings again from
        // m_einstellungen.
        const auto dekoriere = [this] { Zeige_fensterdekoration(); };
        return {"&Ansicht",
                {schalter(cm_lineal, "&Lineal", {}, m_einstellungen.lineal, dekoriere),
                 schalter(cm_rollbalken, "&Rollbalken", {}, m_einstellungen.rollbalken, dekoriere),
                 schalter(cm_statuszeile, "&Statuszeile", {}, m_einstellungen.statuszeile, dekoriere),
                 {},
                 {cm_zoom, "&Zoom...", {}, mit_anzeige([this] { frage_zoom(m_einstellungen.zoom); })}}};
    }

    t_editormenue menue_naechste_taste() {
        t_editormenue menue{"&Nächste Taste", {}};
        for (const t_formelschrift& schrift : c_schriften) {
            const auto gewaehlt = [this, &schrift] { return m_naechste_schrift == &schrift; };
            // Choosing the same font a second time cancels it: F5 selects the symbol font for the
            // next key, and F5 again goes back to none.
            const auto schalte = [this, &schrift, gewaehlt] {
                setze_naechste_schrift(gewaehlt() ? nullptr : &schrift);
            };
            const QString text = QString("%1\t%2").arg(schrift.menuetext, schrift.taste);
            menue.befehle.push_back(
                falls_installiert(schrift, {schrift.cm_naechste_taste, text, schrift.taste, schalte, {}, gewaehlt}));
        }
        return menue;
    }

    t_editormenue menue_zeichentabelle() {
        t_editormenue menue{"&Zeichentabelle", {}};
        for (const t_formelschrift& schrift : c_schriften) {
            // The table passes its own font along with each character and goes straight to tippe,
            // so a font chosen for the next key is not used up by it. The view covers exactly one
            // char and has no terminating zero.
            const auto oeffne = [this, font = schrift.font] {
                Oeffne_zeichentabelle({[this](char zeichen, i32 gewaehlt) {
                                          tippe({&zeichen, 1}, gewaehlt);
                                      }},
                                      font, t_zeichentabelle_anwendung::formel);
            };
            const QString text = QString("%1\tUmschalt+%2").arg(schrift.menuetext, schrift.taste);
            const QString taste = QString("Shift+") + schrift.taste;
            menue.befehle.push_back(falls_installiert(
                schrift, {schrift.cm_tabelle, text, taste, oeffne, {}, {}, formelsymbol({schrift.probe})}));
        }
        return menue;
    }

    t_editormenue menue_konstrukte(const QString& titel, std::span<const t_konstrukt> konstrukte) {
        t_editormenue menue{titel, {}};
        for (const t_konstrukt& konstrukt : konstrukte) {
            // An entry left as created here is a separator. The reference is good only until the
            // next emplace_back, so it must not be kept beyond this pass of the loop.
            t_editorbefehl& befehl = menue.befehle.emplace_back();
            if (konstrukt.befehl == trenner)
                continue;
            // The lambda captures a reference to the row, which works because the spans passed in
            // refer to the constant tables and not to temporary arrays.
            befehl = {konstrukt.befehl, konstrukt.text, {}, mit_anzeige([this, &konstrukt] {
                          Cm_Formeloperation(konstrukt);
                      })};
            // The token alone would lack its operands; mit_leerstellen adds empty slots, which the
            // picture shows as coloured squares.
            befehl.symbol = formelsymbol(t_stack(mit_leerstellen({konstrukt.token})));
        }
        return menue;
    }

    void baue_leisten() {
        baue_leiste(befehlsnummern(c_konstrukte_1), c_formelsymbolgroesse);
        std::vector<int> zweite = befehlsnummern(c_konstrukte_2);
        // The second bar ends with the buttons for the four character tables, set apart by a
        // separator of their own.
        zweite.push_back(trenner);
        for (const t_formelschrift& schrift : c_schriften)
            zweite.push_back(schrift.cm_tabelle);
        baue_leiste(zweite, c_formelsymbolgroesse);
    }

    void Zeige_fensterdekoration() {
        zeige_dekoration(m_einstellungen.lineal, m_einstellungen.rollbalken, m_einstellungen.statuszeile);
    }

    void Cm_Formeloperation(const t_konstrukt& konstrukt) {
        // The matrix and the derivative ask for their shape first, and nothing is inserted if the
        // dialog returns false. The dialogs write into the settings, so the last choice is the
        // preset next time.
        if (konstrukt.befehl == cm_matrix) {
            if (oeffne_matrixfenster(m_einstellungen.matrix))
                m_editor.fuege_konstrukt_ein(matrixtokens(m_einstellungen.matrix));
        } else if (konstrukt.befehl == cm_ableitung) {
            if (oeffne_ableitungsfenster(m_einstellungen.ableitungsgrad))
                m_editor.fuege_konstrukt_ein({f_op_ableitung_t(m_einstellungen.ableitungsgrad)});
        } else {
            m_editor.fuege_konstrukt_ein({konstrukt.token});
        }
    }

    void Cm_ChangeSize() {
        // The dialog works on a copy, so the formula gets a new size only through setze_groesse,
        // and only if the dialog returns true.
        if (u16 groesse = m_editor.masse().groesse; oeffne_sizefenster(groesse))
            m_editor.setze_groesse(groesse);
    }

    void setze_naechste_schrift(const t_formelschrift* schrift) {
        // Null means that no font is chosen and empties the status field. The menu text serves for
        // the display once its shortcut mark is removed: "&Symbol" becomes "Nächste Taste:
        // Symbol".
        m_naechste_schrift = schrift;
        setze_status(c_statusfeld_taste,
                     schrift ? "Nächste Taste: " + QString(schrift->menuetext).remove('&') : QString());
    }

    void tippe(std::string_view text, i32 font) {
        m_editor.tippe(text, font, m_einstellungen.auto_kursiv);
        zeige_cursor();
    }

    void EvChar(std::string_view text) override {
        // The font has to be read before the reset on the next line, which clears the pointer. The
        // choice therefore holds for one input only; 0 is passed when none was made.
        const i32 font = m_naechste_schrift ? m_naechste_schrift->font : 0;
        setze_naechste_schrift(nullptr);
        tippe(text, font);
    }

    void EvKeyDown(t_log_taste taste) override {
        switch (taste) {
        case t_log_taste::left:
            m_editor.gehe(Leserichtung::links);
            break;
        case t_log_taste::right:
            m_editor.gehe(Leserichtung::rechts);
            break;
        case t_log_taste::home:
            m_editor.gehe_zum_rand(Leserichtung::links);
            break;
        case t_log_taste::end:
            m_editor.gehe_zum_rand(Leserichtung::rechts);
            break;
        case t_log_taste::del:
            m_editor.loesche();
            break;
        case t_log_taste::backspace:
            m_editor.loesche_links();
            break;
        case t_log_taste::shift_left:
            m_editor.erweitere_block(Leserichtung::links);
            break;
        case t_log_taste::shift_right:
            m_editor.erweitere_block(Leserichtung::rechts);
            break;
        case t_log_taste::shift_end:
            m_editor.erweitere_block_bis(c_endmarke_index);
            break;
        default:
            // A key that is not handled here leaves without zeige_cursor, so it neither scrolls
            // nor redraws the view.
            return;
        }
        zeige_cursor();
    }

    std::optional<int> element_unter(const t_maus& maus) const {
        // The origin is subtracted in pixels before the conversion, which gives a position
        // relative to the formula. In an unscrolled window a click at x = 20 lies 10 pixels left
        // of the formula, so it hits no element and the cursor stays where it is.
        const i32 x = gdi().X_zoll(maus.punkt.x - m_ursprung.x);
        const i32 y = gdi().Y_zoll(maus.punkt.y - m_ursprung.y);
        if (x < 0 || x > m_editor.masse().breite || y < 0 || y > m_editor.masse().hoehe)
            return std::nullopt;
        return liefere_innersten_stack_eintrag(m_editor.formel(), x, y);
    }

    void EvLButtonDown(const t_maus& maus) override {
        // Noted for a shift click too, since EvMouseMove measures the dragging distance from here.
        m_druck_x = maus.punkt.x;
        if (maus.shift) {
            erweitere_block_zur_maus(maus);
        } else if (const std::optional<int> element = element_unter(maus)) {
            m_editor.gehe_zu(*element);
            zeige_cursor();
        }
    }

    void EvRButtonDown(const t_maus& maus) override { erweitere_block_zur_maus(maus); }

    void EvMouseMove(const t_maus& maus) override {
        // Only the horizontal distance counts: 5 pixels from the press do nothing, 6 start a
        // block. Once there is a block, any movement with a button held can change it, even back
        // across the starting point.
        if ((maus.links || maus.rechts) && (m_editor.block() || std::abs(maus.punkt.x - m_druck_x) >= c_ziehschwelle))
            erweitere_block_zur_maus(maus);
    }

    void erweitere_block_zur_maus(const t_maus& maus) {
        const std::optional<int> element = element_unter(maus);
        // With a block, a mouse still over the cursor's element changes nothing, which saves a
        // redraw for each small movement. Without one the call goes on, so that a block can also
        // start at the cursor's own element.
        if (!element || (m_editor.block() && *element == m_editor.cursor()))
            return;
        m_editor.erweitere_block_bis(*element);
        zeige_cursor();
    }

    void EvSetFocus() override { setze_caret(); }
    void EvKillFocus() override { leinwand().setze_caret(std::nullopt); }

    void geoeffnet() override {
        zeige_cursor();
        if (ist_zu_gross(m_editor.masse()))
            gib_fehler_aus(Meldung::formel_zu_gross);
    }

    bool CanClose() override { return true; }

    // In pixels, and never 0.
    Punkt ausdehnung() const {
        // zeige_cursor divides by both values, so a formula narrower or lower than one pixel must
        // not give 0.
        const Punkt ecke = gdi().geraet(m_editor.masse().breite, m_editor.masse().hoehe);
        return {std::max(ecke.x, 1), std::max(ecke.y, 1)};
    }

    void gerollt(Qt::Orientation richtung, int position) override {
        // Position 0 puts the formula at its margin, and the full rollbereich moves it by its
        // whole extent. For a width of 400 pixels, half the range gives 30 - 200 = -170;
        // zeige_cursor computes the position from the origin by the reverse formula, so the two
        // must be changed together.
        if (richtung == Qt::Horizontal)
            m_ursprung.x = c_rand - position * ausdehnung().x / rollbereich;
        else
            m_ursprung.y = c_rand - position * ausdehnung().y / rollbereich;
        neu_zeichnen();
    }

    Rechteck caret() const {
        const t_stack_entry& element = m_editor.formel()[m_editor.cursor()];
        // The cursor stands in front of its element, so the caret is a line one pixel wide at the
        // left edge and as high as the element.
        const int x = m_ursprung.x + gdi().geraet_x(element.left);
        return {x, m_ursprung.y + gdi().geraet_y(element.top), x + 1, m_ursprung.y + gdi().geraet_y(element.bottom())};
    }

    // Paint comes here as well, even while another control has the focus; the caret must then stay
    // hidden.
    void setze_caret() { leinwand().setze_caret(flaeche().hasFocus() ? std::optional(caret()) : std::nullopt); }

    // Scrolls the caret into view and shows the formula anew.
    void zeige_cursor() {
        const Rechteck stelle = caret();
        const Rechteck fenster = leinwand().flaeche();
        // Past the right edge, the caret is brought to nine tenths of the width: in a window of
        // 800 pixels a caret at 900 moves the origin by 720 - 900 = -180. Past the left edge it
        // goes to one tenth, from -50 to 80, unless that would push the formula further right than
        // its margin.
        if (stelle.links >= fenster.rechts)
            m_ursprung.x += fenster.rechts * 9 / 10 - stelle.links;
        else if (stelle.links < 0)
            m_ursprung.x = std::min(m_ursprung.x + fenster.rechts / 10 - stelle.links, c_rand);
        // Vertically the caret goes to the middle of the window, again with the margin as the
        // limit.
        if (stelle.oben < 0 || stelle.oben >= fenster.unten)
            m_ursprung.y = std::min(m_ursprung.y + fenster.unten / 2 - stelle.oben, c_rand);
        // The scroll bars follow the origin, so they are set only after both corrections above.
        setze_rollposition(Qt::Horizontal, (c_rand - m_ursprung.x) * rollbereich / ausdehnung().x);
        setze_rollposition(Qt::Vertical, (c_rand - m_ursprung.y) * rollbereich / ausdehnung().y);
        zeige_zoom_und_groesse(m_einstellungen.zoom, m_editor.masse().groesse);
        neu_zeichnen();
    }

    void invertiere_block(t_formelblock block) {
        const t_stack& formel = m_editor.formel();
        // Lower indices lie further right, so the anchor, with the highest index of the block,
        // gives the left edge and block.ende the right one. The height starts with the anchor's
        // box, which is why the loop stops before it: from ende 3 to anchor 7 it visits 3 to 6.
        // Concatenations are passed over there and do not affect the height.
        i32 oben = formel[block.anker].top;
        i32 unten = formel[block.anker].bottom();
        for (int index = block.ende; index < block.anker; ++index)
            if (!formel[index].ist(t_tokenart::verkettung)) {
                oben = std::min(oben, formel[index].top);
                unten = std::max(unten, formel[index].bottom());
            }
        gdi().reverse_fenster_zoll(formel[block.anker].left, oben, formel[block.ende].right(), unten);
    }

    void Paint(TDC& dc) override {
        const TDC::Zustand zustand(dc);
        // From here on the formula and the block are drawn in the formula's own coordinates,
        // starting at 0, 0. The caret is not, and adds m_ursprung itself.
        dc.verschiebe(m_ursprung.x, m_ursprung.y);
        draw_formel(gdi(), m_editor.formel(), 0, 0, Leerstellen::zeigen);
        // Inverting works on what is already drawn, so it has to come after the formula.
        if (m_editor.block())
            invertiere_block(*m_editor.block());
        // Scrolling moves the origin without calling zeige_cursor, so the caret is placed anew
        // with each painting.
        setze_caret();
        // The ruler starts at the negated origin: unscrolled, that is 30 pixels before zero, which
        // puts its zero at the formula's edge.
        setze_lineal(Qt::Horizontal, gdi().X_zoll(-m_ursprung.x));
        setze_lineal(Qt::Vertical, gdi().Y_zoll(-m_ursprung.y));
    }

    FormelEditor& m_editor;
    // Refers to the global configuration, so changes to the zoom, the switches and the dialog
    // presets outlast the window.
    t_formel_desktop& m_einstellungen = g_config.desktop.formel;
    Punkt m_ursprung{c_rand, c_rand};  // of the formula, in pixels
    // Points into c_schriften, or is null while no font is chosen for the next key.
    const t_formelschrift* m_naechste_schrift = nullptr;
    int m_druck_x = 0;
};

}  // namespace

void oeffne_formelfenster(FormelEditor& editor) {
    // The window edits the caller's FormelEditor directly, so closing it neither discards nor has
    // to hand back anything.
    TFormelWindow(editor).ausfuehren();
}
