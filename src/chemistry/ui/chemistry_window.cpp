/*
 * Runs the window of the formula editor: it builds the menus and two tool bars, applies their
 * commands to the object tree and writes the result into the caller's chain on closing. The
 * constructor loads that chain, keeps a copy for comparison and moves the objects into the tree.
 * Most commands act on the active objects of the tree and then redraw. Text being typed is held
 * outside the tree until textobjekt_einfuegen() is called, so commands that need the whole drawing
 * call it first, often through CmTool(). Tool variants and the formula size live in the shared
 * g_config.
 */
#include "chemistry/ui/chemistry_window.h"

#include <QToolBar>
#include <QToolButton>

#include "base/font_numbers.h"
#include "base/messages/graphics.h"
#include "chemistry/chemistry.h"
#include "chemistry/editing.h"
#include "chemistry/text.h"
#include "chemistry/ui/samples.h"
#include "dialogs/character_table.h"
#include "dialogs/zoom_dialogs.h"
#include "document/config.h"
#include "graphics/exchange.h"
#include "layout/font_table.h"
#include "layout/handles.h"
#include "platform/help.h"
#include "platform/icons.h"

namespace {

using Werkzeug = TChemieEd::Werkzeug;

// Command numbers come from three places that share one range: this list, the values of Werkzeug
// (113 to 117 and 119 to 123) and the dialog numbers in c_werkzeuge. A new number has to be free
// in all three, because aktion() and fuehre_aus() find a command by its number alone.
enum Befehlsnummer {
    datei_einfuegen = 101,
    standardschrift,
    fett,
    kursiv,
    autoraster,
    transparent = 107,
    ziffern_als_index = 110,
    text_als_index,
    alles_aktivieren,
    steigungsauswahl = 124,
    reaktionspfeil_aendern = 132,
    ringkanten_aendern,
    ringelektronen_aendern,
    gruppieren,
    gruppierung_aufloesen,
    tabelle_times = 146,
    tabelle_mathe,
    formelgroesse,
    loeschen = 151,
    rueckgaengig = 24322,
    ausschneiden,
    kopieren,
    einfuegen,
    oeffnen = 24332,
    speichern_unter = 24334,
    beenden = 24338,
    hilfe = 24341,
};

constexpr int c_hilfekontext = 1091;
constexpr int c_knopfgroesse = 28;
constexpr t_zeichnungsart c_art = t_zeichnungsart::chemie;

// A tool with the dialog in which its variant is chosen. Tool n has the key Fn, its dialog Ctrl+Fn.
struct Werkzeugzeile {
    Werkzeug werkzeug;
    const char* name;
    QIcon (*bild)(const t_chemie_varianten&, int);
    // 0 goes together with a null `dialog`: the tool bar tests the number and the menu tests the
    // function, so a row sets both or neither.
    int dialogbefehl = 0;
    const char* dialogname = nullptr;
    bool (*dialog)(t_chemie_varianten&) = nullptr;
};

// The order of the rows gives the keys and the order in the tool bars. The arc is fifth and has no
// dialog, so F5 selects it and Ctrl+F5 is left out. With nine rows the keys end at F9; Ctrl+F10
// belongs to the slope dialog.
constexpr Werkzeugzeile c_werkzeuge[] = {
    {Werkzeug::ring, "&Ring", ringbild, 125, "&Ring...", oeffne_ringauswahl},
    {Werkzeug::bindung, "&Bindung", bindungsbild, 126, "&Bindung...", oeffne_bindungsauswahl},
    {Werkzeug::kreis, "&Kreis", kreisbild, 127, "&Kreis...", oeffne_radienauswahl},
    {Werkzeug::kleine_boegen, "&Elektronenübergang", kleine_boegen_bild, 128, "&Elektronenübergang...",
     oeffne_e_uebergangauswahl},
    {Werkzeug::bogen, "B&ogen", bogenbild},
    {Werkzeug::elektronen, "&Freie Elektronen", elektronenbild, 129, "&Freie Elektronen...", oeffne_elektronenauswahl},
    {Werkzeug::uebergang, "Reaktio&nspfeil", reaktionspfeilbild, 144, "Reaktions&pfeile...",
     [](t_chemie_varianten& v) { return dialog_reaktionspfeil(v.reaktionspfeil); }},
    {Werkzeug::ring_3d, "&3D-Ring", ring_3d_bild, 130, "&3D-Ring...", oeffne_3dauswahl},
    {Werkzeug::freie_linie, "Freie &Linie", freie_linie_bild, 131, "Freie &Linie...", oeffne_freie_linieauswahl},
};

t_chemie_varianten& varianten() {
    return g_config.desktop.chemie_varianten;
}

// An empty chain has no size of its own and takes the one used last; a stored formula keeps the
// size it was saved with.
t_chemieformel formel_aus(const t_graphikkette& kette) {
    t_chemieformel formel = lade_chemie(kette);
    if (kette.empty())
        formel.formelgroesse = g_config.desktop.chemie_formelgroesse;
    return formel;
}

// Nothing unless the chain is there, whole and not empty.
std::optional<t_chemiekette> objekte_aus(const std::optional<t_graphikkette>& kette) {
    t_chemieformel formel = kette ? lade_chemie(*kette) : t_chemieformel{};
    return formel.unversehrt && !formel.objekte.empty() ? std::optional(std::move(formel.objekte)) : std::nullopt;
}

// The same drawing written again differs only in its time stamp; keeping the old chain keeps the picture that the
// document has cached for it, and leaves the document unchanged.
bool bis_auf_zeitstempel_gleich(const t_graphikkette& neu, const t_graphikkette& alt) {
    const std::optional<t_systemgrafik_header> alter_kopf = lies_grafikkopf(alt);
    std::optional<t_systemgrafik_header> neuer_kopf = lies_grafikkopf(neu);
    // Without both headers there is no time stamp to level out, so the chains are compared as they
    // are.
    if (!alter_kopf || !neuer_kopf)
        return neu == alt;
    neuer_kopf->zeitstempel = alter_kopf->zeitstempel;
    // Works on a copy whose first record is encoded again with the old time stamp. Any other
    // difference, in the header or in the records after it, still counts as a change.
    t_graphikkette verglichen = neu;
    verglichen.front() = kodiere(*neuer_kopf);
    return verglichen == alt;
}

}  // namespace

// The editor is a temporary that refers to `kette`, so the chain has to live at least until this
// call returns.
void starte_chemie(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette) {
    teste_schriftmenge(t_zeichentabelle_anwendung::chemie);
    TChemieEd(breite_zoll, hoehe_zoll, kette).ausfuehren();
}

TChemieEd::TChemieEd(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette)
    : TChemieEd(breite_zoll, hoehe_zoll, kette, formel_aus(kette)) {}

// The members are initialised in the order of their declaration: m_anfangs copies the formula
// before m_zeichnung takes its objects away, and m_raster reads the size from the finished copy.
TChemieEd::TChemieEd(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette, t_chemieformel formel)
    : ZeichenFenster("MORVEK IV - Editor für chemische Formeln", symbol("chemistry"), g_config.desktop.chemie,
                     breite_zoll, hoehe_zoll),
      m_kette(kette),
      m_anfangs(formel),
      m_zeichnung(std::move(formel.objekte)),
      m_raster(m_anfangs.formelgroesse) {
    // The arrow variant is packed into one byte, so it is unpacked, changed and packed again. The
    // percentage goes back to 50 each time the editor opens, while the rest of the chosen arrow is
    // kept.
    t_kuerzung kuerzung = t_kuerzung::aus_byte(varianten().reaktionspfeil);
    kuerzung.prozent = 50;
    varianten().reaktionspfeil = kuerzung.als_byte();

    baue_menues({dateimenue(),
                 bearbeitenmenue(),
                 einfuegenmenue(),
                 operationsmenue(),
                 schriftmenue(),
                 ansichtsmenue(),
                 objektmenue(),
                 auswahlmenue(),
                 linienmenue(),
                 {"&?", {{hilfe, "&Hilfe", "", [] { zeige_hilfe(c_hilfekontext); }}}}});
    // Comes after the menus, since the bars look up the commands defined there through aktion().
    baue_leisten();
    baue_statuszeile({"Zoom: 100%", "Formelgröße: 12 Pt"});
    // Takes the same path as a change made by the user, so raster, configuration and status bar
    // agree from the start. Opening a stored formula therefore also makes its size the one for the
    // next new formula.
    uebernimm_formelgroesse(m_anfangs.formelgroesse);
    // Something to type at before the mouse has moved.
    m_einfuegepunkt = {4 * m_raster.schritt_zoll(), 4 * m_raster.schritt_zoll()};
    setze_laeufer(m_einfuegepunkt);
}

// Saving to a file writes the active objects, not the whole drawing, which is why it needs a
// selection.
t_editormenue TChemieEd::dateimenue() {
    return {"&Datei",
            {{oeffnen, "&Öffnen...", "", [this] { Do_lade_tbs(true); }},
             {speichern_unter, "Speichern &unter...", "",
              [this] { qy_save_grafik_in_datei(auswahl_als_kette(), c_art); }, [this] { return auswahl_erlaubt(); }},
             {},
             {beenden, "&Beenden\tStrg+Q", "Ctrl+Q", [this] { close(); }}}};
}

// Undo takes back deletions. Pasting just arms the mouse here; the objects are fetched and placed
// in Do_chemie_einfuegen().
t_editormenue TChemieEd::bearbeitenmenue() {
    const auto mit_auswahl = [this] { return auswahl_erlaubt(); };
    return {"&Bearbeiten",
            {{rueckgaengig, "Löschen &Rückgängig\tStrg+R", "Ctrl+R", [this] { Do_mache_loeschen_rueckgaengig(); },
              [this] { return menue_erlaubt() && m_zeichnung.kann_rueckgaengig(); }},
             {},
             {ausschneiden, "&Ausschneiden\tStrg+X", "Ctrl+X; Shift+Del", [this] { Do_chemie_ausschneiden(); },
              mit_auswahl},
             {kopieren, "&Kopieren\tStrg+C", "Ctrl+C; Ctrl+Ins", [this] { Do_chemie_kopieren(); }, mit_auswahl},
             {einfuegen, "&Einfügen\tStrg+V", "Ctrl+V; Shift+Ins", [this] { beginne_einfuegen(); },
              [this] { return menue_erlaubt() && zeichnung_in_zwischenablage(c_art); }},
             {loeschen, "&Löschen\tEntf", "Del", [this] { Do_loeschen_chemie(); }, mit_auswahl}}};
}

t_editormenue TChemieEd::einfuegenmenue() {
    // The nested lambdas copy `schrift` because they run long after this function has returned.
    const auto tabelle = [this](int nummer, const QString& text, i32 schrift) {
        return t_editorbefehl{
            nummer, text, "", [this, schrift] { oeffne_zeichentabelle(schrift); },
            [this, schrift] { return m_werkzeug == Werkzeug::auswahl && schrift_vorhanden(schrift); }};
    };
    return {"&Einfügen",
            {{datei_einfuegen, "&Datei...", "", [this] { Do_lade_tbs(false); }},
             {},
             tabelle(tabelle_times, "Zeichentabelle &Times New Roman...", c_times),
             tabelle(tabelle_mathe, "Zeichentabelle &Zazir EZ...", c_mathe)}};
}

t_editormenue TChemieEd::operationsmenue() {
    const auto mit_auswahl = [this] { return auswahl_erlaubt(); };
    // Turns a method of the tree into a command. The typed text is put into the drawing first so
    // that the operation can include it; this is also why "Alles Aktivieren" is enabled when the
    // tree is empty but something has been typed.
    const auto dann_neu_zeichnen = [this](void (Zeichnung::*operation)()) {
        return [this, operation] {
            textobjekt_einfuegen();
            (m_zeichnung.*operation)();
            neu_zeichnen();
        };
    };
    return {
        "&Operation",
        {schalter(autoraster, "&Autoraster", "", g_config.desktop.chemie.autoraster),
         {},
         {gruppieren, "&Gruppieren\tStrg+G", "Ctrl+G", dann_neu_zeichnen(&Zeichnung::gruppieren), mit_auswahl},
         {gruppierung_aufloesen, "Gr&uppierung auflösen\tStrg+U", "Ctrl+U",
          dann_neu_zeichnen(&Zeichnung::gruppierung_aufloesen), mit_auswahl},
         {alles_aktivieren, "Alles Aktiviere&n\tStrg+A", "Ctrl+A", dann_neu_zeichnen(&Zeichnung::do_alles_aktivieren),
          [this] { return menue_erlaubt() && !(m_zeichnung.leer() && m_eingabe.leer()); }}}};
}

t_editormenue TChemieEd::schriftmenue() {
    // The complement of the current style combined with a one-bit mask toggles just that style: a
    // set bit arrives as 0 and is cleared, a clear one arrives as 1 and is set. The style is read
    // when the command runs, not when the menu is built.
    const auto stil = [this](int nummer, const QString& text, const QString& tasten, u8 bit) {
        return t_editorbefehl{nummer, text,
                              tasten, [this, bit] { aendere_textstil(bit, ~textstil()); },
                              {},     [this, bit] { return (textstil() & bit) != 0; }};
    };
    return {"&Schrift",
            {{standardschrift,
              "&Standard\tStrg+Leer",
              "Ctrl+Space",
              [this] { aendere_textstil(Chemieattribut::fett | Chemieattribut::kursiv, 0); },
              {},
              [this] { return textstil() == 0; }},
             stil(fett, "&Fett\tStrg+F", "Ctrl+F", Chemieattribut::fett),
             stil(kursiv, "&Kursiv\tStrg+K", "Ctrl+K", Chemieattribut::kursiv),
             stil(transparent, "&Transparent", "", Chemieattribut::transparent),
             {},
             schalter(ziffern_als_index, "&Ziffern als Index", "", m_textformat.ziffern_als_index),
             schalter(text_als_index, "Te&xt als Index", "", m_textformat.text_als_index),
             {},
             {formelgroesse, "F&ormelgröße...", "", [this] { frage_formelgroesse(); }}}};
}

t_editormenue TChemieEd::objektmenue() {
    const auto waehle = [this](Werkzeug werkzeug, const QString& name, const QString& taste) {
        // The value of the tool doubles as its command number, so the bars can find the command
        // with a plain cast.
        return t_editorbefehl{static_cast<int>(werkzeug),
                              name + "\t" + taste,
                              taste,
                              [this, werkzeug] { CmTool(werkzeug); },
                              {},
                              [this, werkzeug] { return m_werkzeug == werkzeug; }};
    };
    t_editormenue menue{"Obje&kte", {waehle(Werkzeug::auswahl, "&Aktivierung", "Esc"), {}}};
    menue.befehle.front().symbol = symbol("tool_select");
    for (int taste = 1; const Werkzeugzeile& zeile : c_werkzeuge)
        menue.befehle.push_back(waehle(zeile.werkzeug, zeile.name, "F" + QString::number(taste++)));
    return menue;
}

t_editormenue TChemieEd::auswahlmenue() {
    // The icons show the chosen variants and are redrawn after the dialog. The result of the
    // dialog is not looked at, so `danach` becomes the current tool even after a cancelled choice.
    const auto frage = [this](int nummer, const QString& name, int taste, Werkzeug danach, auto dialog) {
        const QString f = "F" + QString::number(taste);
        return t_editorbefehl{nummer, name + "\tStrg+" + f, "Ctrl+" + f, [this, danach, dialog] {
                                  dialog(varianten());
                                  zeige_varianten();
                                  CmTool(danach);
                              }};
    };
    t_editormenue menue{"Aus&wahl",
                        {frage(steigungsauswahl, "&Steigung...", 10, Werkzeug::auswahl, oeffne_steigungsauswahl), {}}};
    // The counter also advances for a row without a dialog. That keeps Ctrl+Fn on the same tool as
    // Fn: after the arc on F5, the free electrons have F6 and Ctrl+F6.
    for (int taste = 1; const Werkzeugzeile& zeile : c_werkzeuge) {
        if (zeile.dialog)
            menue.befehle.push_back(frage(zeile.dialogbefehl, zeile.dialogname, taste, zeile.werkzeug, zeile.dialog));
        ++taste;
    }
    return menue;
}

t_editormenue TChemieEd::linienmenue() {
    t_editormenue menue{"&Linie",
                        linienbefehle({.setze_enden =
                                           [this](t_strichenden enden) {
                                               aendere_auswahl([&](auto& objekt) { setze_strichenden(objekt, enden); });
                                           },
                                       .setze_art =
                                           [this](t_strichart art) {
                                               aendere_auswahl([&](auto& objekt) { setze_strichart(objekt, art); });
                                           },
                                       .erlaubt = [this] { return auswahl_erlaubt(); },
                                       .enden_vertauscht = true})};
    // aendere_ring() relies on this condition: it expects exactly one active object, and that one
    // a flat or a 3D ring.
    const auto mit_ring = [this] {
        return menue_erlaubt() && (einziges_aktives<t_ring>() || einziges_aktives<t_chemie_3d>());
    };
    // The pointer is used without a test because the command is enabled just for a single active
    // reaction arrow.
    const auto aendere_pfeil = [this] {
        dialog_reaktionspfeil(einziges_aktives<t_uebergang>()->kuerzung);
        neu_zeichnen();
    };
    menue.befehle.insert(menue.befehle.end(), {{},
                                               {reaktionspfeil_aendern, "&Reaktionspfeile ändern...", "", aendere_pfeil,
                                                [this] { return menue_erlaubt() && einziges_aktives<t_uebergang>(); }},
                                               {ringkanten_aendern, "Ring&kanten ändern...", "",
                                                [this] { aendere_ring(Ringteil::kanten); }, mit_ring},
                                               {ringelektronen_aendern, "Ring&elektronen ändern...", "",
                                                [this] { aendere_ring(Ringteil::elektronen); }, mit_ring}});
    return menue;
}

// Below each tool is the button for its dialog.
void TChemieEd::baue_leisten() {
    // The two lists run in step. A 0 in `dialoge` becomes a disabled button without an arrow, so
    // that the buttons after it stay below their tools.
    std::vector<int> werkzeuge{static_cast<int>(Werkzeug::auswahl), steigungsauswahl};
    std::vector<int> dialoge{0, steigungsauswahl};
    for (const Werkzeugzeile& zeile : c_werkzeuge) {
        werkzeuge.push_back(static_cast<int>(zeile.werkzeug));
        dialoge.push_back(zeile.dialogbefehl);
    }
    // The icons have to be set before the bar is built, since the width measured below depends on
    // what its buttons show.
    zeige_varianten();
    const QToolBar* oben = baue_leiste(werkzeuge, {c_knopfgroesse, c_knopfgroesse});
    QToolBar* unten = baue_leiste({});
    const int breite = oben->widgetForAction(aktion(steigungsauswahl))->sizeHint().width();
    for (const int befehl : dialoge) {
        auto* knopf = new QToolButton;
        // With a button size of 28 the lower buttons are 28 / 2 + 2 = 16 high, and as wide as the
        // tool buttons above them.
        knopf->setFixedSize(breite, c_knopfgroesse / 2 + 2);
        knopf->setAutoRaise(true);
        // A click must not take the keyboard focus from the canvas, where text is typed.
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setEnabled(befehl != 0);
        if (befehl != 0) {
            knopf->setArrowType(Qt::DownArrow);
            // Cuts the shortcut off at the tab and drops the mnemonic: "&Ring...\tStrg+F1" becomes
            // "Auswahl: Ring...".
            knopf->setToolTip("Auswahl: " + aktion(befehl)->text().section(u'\t', 0, 0).remove(u'&'));
            connect(knopf, &QToolButton::clicked, this, [this, befehl] { fuehre_aus(befehl); });
        }
        unten->addWidget(knopf);
    }
}

// Has to be called after each change of the variants, as the icons are pictures made from their
// present values.
void TChemieEd::zeige_varianten() {
    aktion(steigungsauswahl)->setIcon(steigungsbild(varianten(), c_knopfgroesse));
    for (const Werkzeugzeile& zeile : c_werkzeuge)
        aktion(static_cast<int>(zeile.werkzeug))->setIcon(zeile.bild(varianten(), c_knopfgroesse));
}

// Waiting for the click that places a paste does not block the menus, but a drag does, and so does
// an arc that is showing its ends.
bool TChemieEd::menue_erlaubt() const {
    return m_werkzeug == Werkzeug::auswahl && (m_modus == t_mausmodus::keiner || m_modus == t_mausmodus::einfuegen);
}

// Brings the editor back to a resting state: typed text goes into the drawing, the selection is
// lifted, and a drag or pending paste is dropped. Callers that need a selection or a mode of their
// own set it up after this call.
void TChemieEd::CmTool(Werkzeug werkzeug) {
    textobjekt_einfuegen();
    m_zeichnung.deaktiviere_alle();
    m_werkzeug = werkzeug;
    m_modus = t_mausmodus::keiner;
    m_gedrueckt_bei.reset();
    setze_gummi({});
    setze_cursor(t_editorcursor::pfeil);
}

// The file is read and checked before anything changes, so a cancelled dialog or an unusable file
// leaves drawing, selection and tool as they were.
void TChemieEd::Do_lade_tbs(bool ersetzen) {
    const Pfad datei = frage_nach_zeichnungsdatei(c_art);
    if (datei.empty())
        return;
    std::optional<t_chemiekette> objekte = objekte_aus(qy_load_unsere_grafik(datei, c_art));
    if (!objekte) {
        gib_fehler_aus(Meldung::keine_grafikdatei, datei);
        return;
    }
    // Keeps the tool and is called for its side effects: the typed text has to be in the drawing
    // before a replacement clears it.
    CmTool(m_werkzeug);
    if (ersetzen) {
        // Clears the old drawing with the same call that the Delete command uses, after making
        // everything active.
        m_zeichnung.do_alles_aktivieren();
        m_zeichnung.loesche_aktive_objekte();
    }
    m_zeichnung.objekte_an_anfang(std::move(*objekte));
    neu_zeichnen();
}

t_graphikkette TChemieEd::auswahl_als_kette() const {
    // A selection is stored without a picture size; CanClose() passes a real one when it writes
    // the whole drawing back.
    constexpr i32 ohne = t_systemgrafik_header::ohne_groesse;
    return speichere_chemie({m_zeichnung.kopiere_aktive()}, m_raster.formelgroesse(), {ohne, ohne});
}

bool TChemieEd::Do_chemie_kopieren() {
    // The lambda below refers to this copy, so it can be used just until the function returns. The
    // copy also supplies the extent.
    const t_chemiekette kopie{m_zeichnung.kopiere_aktive()};
    return qy_save_grafik_in_clipp(
        auswahl_als_kette(), c_art, ausdehnung_von(kopie, m_raster),
        [&](Zeichenkontext& kontext) { Chemiezeichner(kontext, m_raster).interpretiere_chemie(kopie); });
}

// Deletes only after the copy has succeeded; otherwise the objects would be gone from the drawing
// without being in the clipboard.
void TChemieEd::Do_chemie_ausschneiden() {
    if (Do_chemie_kopieren())
        Do_loeschen_chemie();
}

void TChemieEd::Do_loeschen_chemie() {
    m_zeichnung.loesche_aktive_objekte();
    neu_zeichnen();
}

void TChemieEd::Do_mache_loeschen_rueckgaengig() {
    CmTool(Werkzeug::auswahl);
    m_zeichnung.mache_loeschen_rueckgaengig();
    neu_zeichnen();
}

// CmTool() resets mode and cursor, so both are set after it.
void TChemieEd::beginne_einfuegen() {
    CmTool(Werkzeug::auswahl);
    m_modus = t_mausmodus::einfuegen;
    setze_cursor(t_editorcursor::einfuegen);
}

// `ecke` is where the upper left corner of the pasted objects goes. The clipboard is read at this
// moment, not when the command was chosen; if it no longer holds a usable formula, nothing is
// inserted.
void TChemieEd::Do_chemie_einfuegen(t_x_y_datum ecke) {
    std::optional<t_chemiekette> objekte = objekte_aus(qy_load_clipboard(c_art));
    if (!objekte)
        return;
    const t_ausdehnung bisher = ausdehnung_von(*objekte, m_raster);
    t_x_y_datum um = ecke - bisher.anfang();
    // The shift is rounded, not the corner, so objects that lay on the grid stay on it and the
    // others keep their offset.
    if (g_config.desktop.chemie.autoraster)
        um = auf_raster(um, m_raster.schritt_zoll());
    // An axis on which the objects would leave the canvas is not shifted at all. Objects from x 30
    // to 50 pasted at 90 would get a shift of 60 and end at 110; on a canvas of 100 the shift
    // becomes 0 and they stay at 30.
    if (bisher.x2 + um.x > c_zeichenflaeche_zoll)
        um.x = 0;
    if (bisher.y2 + um.y > c_zeichenflaeche_zoll)
        um.y = 0;
    // Several objects come in as one group, so the paste can be handled as a unit; a single object
    // is not wrapped.
    m_zeichnung.fuege_aktiviert_ein(objekte->size() == 1 ? std::move(objekte->front())
                                                         : als_gruppe(std::move(*objekte)));
    // The inserted object is active, so it can be moved as part of the selection, and the redraw
    // comes with that.
    aendere_auswahl([&](t_chemie_nutzlast& objekt) { verschiebe(objekt, um, m_raster); });
}

// The common path for changes to the selection, which ends with the redraw so that callers need
// not think of it.
void TChemieEd::aendere_auswahl(const std::function<void(t_chemie_nutzlast&)>& aenderung) {
    m_zeichnung.fuer_jede_aktive_nutzlast(aenderung);
    neu_zeichnen();
}

// If the single active object is not a flat ring it is taken for a 3D ring without a further test,
// as the menu condition guarantees.
void TChemieEd::aendere_ring(Ringteil teil) {
    if (t_ring* ring = einziges_aktives<t_ring>())
        ringkantenelektronenauswahl(*ring, teil);
    else
        d3_kantenelektronenauswahl(*einziges_aktives<t_chemie_3d>(), teil);
    neu_zeichnen();
}

// A single selected text answers for itself; in all other cases the format for the next typed
// characters does. The check marks of the font menu follow this value.
u8 TChemieEd::textstil() const {
    const t_chemie_text* text = einziges_aktives<t_chemie_text>();
    return text ? ermittle_attrib_in_chemie_text(*text) : m_textformat.stil;
}

// Bits outside `maske` keep their value. With maske 0110 and stil 0010, an old style 0101 first
// becomes 0001 and then 0011. A selection takes the change in place of the typing format, which
// then stays as it is.
void TChemieEd::aendere_textstil(u8 maske, u8 stil) {
    if (m_zeichnung.hat_aktive())
        aendere_auswahl([&](t_chemie_nutzlast& objekt) { setze_textstil(objekt, maske, stil); });
    else
        m_textformat.stil = (m_textformat.stil & ~maske) | (stil & maske);
}

void TChemieEd::frage_formelgroesse() {
    u16 groesse = static_cast<u16>(m_raster.formelgroesse());
    if (!oeffne_sizefenster(groesse))
        return;
    // Typed text is put into the drawing while the old raster still holds, before the size
    // changes.
    CmTool(Werkzeug::auswahl);
    uebernimm_formelgroesse(groesse);
}

// Objects store raster positions, which m_raster converts to `zoll`. A new raster therefore
// rescales the whole drawing without touching an object, and CanClose() has to compare the size
// separately to notice it.
void TChemieEd::uebernimm_formelgroesse(int groesse) {
    m_raster = Chemieraster(groesse);
    g_config.desktop.chemie_formelgroesse = static_cast<u16>(groesse);
    g_config.desktop.chemie.raster_zoll = m_raster.schritt_zoll();
    zeige_zoom_und_groesse(g_config.desktop.chemie.zoom, groesse);
    neu_zeichnen();
}

void TChemieEd::oeffne_zeichentabelle(i32 schrift) {
    // The pointer crosses the canvas on its way to and from the table.
    const auto gewaehlt = [this, ort = m_einfuegepunkt](char zeichen, i32 aus_schrift) {
        m_einfuegepunkt = ort;
        tippe(zeichen, aus_schrift);
        aktualisiere();
    };
    Oeffne_zeichentabelle({gewaehlt}, schrift, t_zeichentabelle_anwendung::chemie);
}

// The typed text is not in the tree yet and is drawn separately, after the objects, so that it
// lies on top of them.
void TChemieEd::zeichne_objekte(Zeichenkontext& kontext) {
    Chemiezeichner zeichner(kontext, m_raster);
    zeichner.interpretiere_chemie(m_zeichnung.objekte());
    zeichner.zeichne(t_chemie_nutzlast(m_eingabe.text()));
}

// Objects that offer handles show those; all others get a frame around their extent.
void TChemieEd::zeichne_markierungen(TDC& dc) const {
    for (const t_chemie_objektdatum& objekt : m_zeichnung.aktive_objekte()) {
        if (const std::vector<Punkt> knoepfe = knoepfe_von(objekt); !knoepfe.empty())
            zeichne_knoepfe(knoepfe, dc);
        else
            zeichne_selektionsrahmen(ausschnitt().bildpos(ausdehnung_von(objekt, m_raster)), dc);
    }
}

// A free line has handles at its ends, and so has an arc after a right click.
std::vector<Punkt> TChemieEd::knoepfe_von(const t_chemie_objektdatum& objekt) const {
    const auto beide = [&](t_x_y_datum a, t_x_y_datum b) {
        return std::vector{ausschnitt().bildpos(a), ausschnitt().bildpos(b)};
    };
    if (const auto* linie = objekt.als<t_freie_linie>())
        return beide(m_raster.zoll_pos(linie->position), m_raster.zoll_pos(linie->ende));
    // The comparison relies on the order of t_mausmodus, where showing and dragging the arc ends
    // are the last two values. The end points are not stored in the object but calculated from the
    // arc.
    if (const auto* datum = objekt.als<t_bogen_datum>(); datum && m_modus >= t_mausmodus::bogenenden_zeigen) {
        const t_bogen bogen = bogen_von(*datum, m_raster);
        return beide(bogen.anfangspunkt(), bogen.endpunkt());
    }
    return {};
}

// The point where the mouse was pressed is in pixels and means nothing at another zoom, so a
// running action is ended first.
void TChemieEd::zoom_geaendert() {
    CmTool(Werkzeug::auswahl);
    halte_laeufer_im_bild();
    zeige_zoom_und_groesse(g_config.desktop.chemie.zoom, m_raster.formelgroesse());
}

// The base class scrolls first, because caret and cross-hair are placed according to the new
// visible part.
void TChemieEd::gerollt(Qt::Orientation richtung, int position) {
    ZeichenFenster::gerollt(richtung, position);
    zeige_schreibmarke();
    halte_laeufer_im_bild();
}

// Returning false keeps the window open. This is where the caller's chain is replaced, and where
// text still being typed has to join the drawing so that it is saved too.
bool TChemieEd::CanClose() {
    textobjekt_einfuegen();
    const t_chemiekette& objekte = m_zeichnung.objekte();
    const bool unveraendert = objekte == m_anfangs.objekte && m_raster.formelgroesse() == m_anfangs.formelgroesse;
    // A chain of another kind, or one with records that could not be read, showed less than it holds.
    if (unveraendert && !m_kette.empty() && !m_anfangs.unversehrt)
        return true;
    // The picture size is the far corner of the extent, so empty space to the left of and above
    // the objects counts towards it.
    t_graphikkette neu = speichere_chemie(objekte, m_raster.formelgroesse(), ausdehnung_von(objekte, m_raster).ende());
    // If the new chain is refused, m_kette is still untouched and the user can go on editing.
    if (!pruefe_speicherbar(neu))
        return false;
    if (!bis_auf_zeitstempel_gleich(neu, m_kette))
        m_kette = std::move(neu);
    return true;
}
