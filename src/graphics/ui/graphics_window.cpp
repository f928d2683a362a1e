/*
 * Runs the commands of the vector graphics editor: builds the menus and the toolbar, loads and
 * imports files, exchanges objects with the clipboard and changes attributes. The constructor
 * unpacks the caller's chain into objects, the commands work on that copy, and closing the window
 * packs it again and writes it back if it differs. Menu entries are closures over the window, some
 * with tests that enable or tick them. Several commands change the selected objects or, when
 * nothing is selected, the defaults for new ones. The state shared with the mouse tools tells
 * which gesture is under way, and many commands return it to rest before they touch the objects.
 */
#include "graphics/ui/graphics_window.h"

#include <QPointer>
#include <QStatusBar>

#include "base/messages/graphics.h"
#include "dialogs/character_table.h"
#include "dialogs/file_dialog.h"
#include "document/config.h"
#include "graphics/exchange.h"
#include "graphics/graphics_editor.h"
#include "graphics/ui/graphics_dialogs.h"
#include "graphics/ui/import_progress.h"
#include "graphics/ui/lock_keys.h"
#include "graphics/vector/rendering.h"
#include "graphics/vector/storage.h"
#include "graphics/vector/transform.h"
#include "platform/canvas_widget.h"
#include "platform/help.h"
#include "platform/icons.h"

namespace {

constexpr int c_hilfe_grafikeditor = 1065;

// The one setting for new objects that outlasts the editor.
t_fuellung l_muster = t_fuellung::vollton;

// One row serves both the toolbar, which takes the number, and the tool menu, which takes all four
// fields. The pointers refer to string literals, so rows can be copied freely into closures.
struct t_werkzeugzeile {
    t_werkzeug werkzeug;
    const char* text;
    const char* taste;
    const char* symbol;
};

// The order here is the order of the toolbar buttons and of the menu entries. A new tool needs a
// row here and a value in t_werkzeug that no other command uses as its number.
constexpr t_werkzeugzeile c_werkzeuge[] = {
    {t_werkzeug::aktivierung, "&Aktivierung\tESC", "Esc", "tool_select"},
    {t_werkzeug::achsenstarre_linie, "A&chsenstarre-Linie\tF1", "F1", "tool_axis_line"},
    {t_werkzeug::linie, "&Linie\tF2", "F2", "tool_line"},
    {t_werkzeug::streckenzug, "&Streckenzug\tF3", "F3", "tool_polyline"},
    {t_werkzeug::oval, "&Ovale\tF4", "F4", "tool_ellipse"},
    {t_werkzeug::rechteck, "Rechteck\tF5", "F5", "tool_rectangle"},
    {t_werkzeug::rundes_rechteck, "Run&de Rechtecke\tF6", "F6", "tool_rounded_rectangle"},
    {t_werkzeug::text, "&Text\tF7", "F7", "tool_text"},
};

// Returns the global settings themselves, so changes made through the reference reach the
// configuration. A grid width outside the permitted range is first replaced by the default of a
// fresh t_desktop; the two limits themselves are accepted.
t_zeichen_desktop& gepruefte_einstellungen() {
    t_zeichen_desktop& einstellungen = g_config.desktop.grafik;
    if (einstellungen.raster_zoll < c_kleinstes_raster_zoll || einstellungen.raster_zoll > c_groesstes_raster_zoll)
        einstellungen.raster_zoll = t_desktop().grafik.raster_zoll;
    return einstellungen;
}

bool zwischenablage_bietet_etwas() {
    using enum t_ablageformat;
    return std::ranges::any_of(std::array{grafik, text, wmf, dib}, zwischenablage_enthaelt);
}

// The clipboard holds one group, inside a holder.
bool kopiere_in_zwischenablage(t_objektdatum gruppe) {
    // Measured before the group is moved into the holder, because the moved-from object would no
    // longer give its extent.
    const t_ausdehnung ausdehnung = objektausdehnung(gruppe);
    t_grafikobjekte puffer(1);
    puffer.front().mitglieder.push_back(std::move(gruppe));
    return qy_save_grafik_in_clipp(speichere_grafik(puffer), t_zeichnungsart::grafik, ausdehnung,
                                   [&](Zeichenkontext& kontext) { interpretiere_grafik(puffer, kontext); });
}

// Yields a value only where the dialog changed something. With alt 3 and neu 3 the result is empty
// and the attribute is left out of the change; with neu 5 it is 5.
template <class Wert>
std::optional<Wert> falls_geaendert(Wert neu, Wert alt) {
    return neu != alt ? std::optional(neu) : std::nullopt;
}

}  // namespace

void starte_grafiked(i32 breite, i32 hoehe, t_graphikkette& kette, bool import) {
    TGrafikEd(breite, hoehe, kette, import).ausfuehren();
}

// The member order matters: gespeichert_ is loaded from the chain first and zeichnung_ starts as a
// copy of it, so an untouched drawing compares equal on closing. An unreadable header gives a
// default one. The chain is held by reference and must outlive the window.
TGrafikEd::TGrafikEd(i32 breite, i32 hoehe, t_graphikkette& kette, bool import)
    : ZeichenFenster("MORVEK IV Grafikeditor", symbol("drawing"), gepruefte_einstellungen(), breite, hoehe),
      kette_(kette),
      import_(import),
      kopf_(lies_grafikkopf(kette).value_or(t_systemgrafik_header{})),
      gespeichert_(lade_grafik(kette).objekte),
      zeichnung_(gespeichert_),
      vorgaben_{.muster = l_muster} {
    baue_menues(menues());
    std::vector<int> knoepfe;
    for (const t_werkzeugzeile& zeile : c_werkzeuge)
        knoepfe.push_back(static_cast<int>(zeile.werkzeug));
    baue_leiste(knoepfe);
    baue_statuszeile({"Zoom: 100%", "Formelgröße: 12 Pt", "000.00:000.00"});
    statusBar()->addPermanentWidget(new Feststellanzeige(flaeche()));
    zeige_zoom_und_groesse(gdi().zoom, vorgaben_.schrift.groesse);
}

std::vector<t_editormenue> TGrafikEd::menues() {
    return {
        dateimenue(),
        bearbeitungsmenue(),
        {"&Einfügen",
         {{102, "&Datei", {}, [this] { Cm_Datei_laden(); }},
          {107, "&Zeichen aus Tabelle", {}, [this] { Do_ZTab_E(); }}}},
        aenderungsmenue(),
        ansichtsmenue("Y"),
        werkzeugmenue(),
        linienmenue(),
        {"&Hilfe",
         {{.nummer = 24341,
           .text = "&Hilfe",
           .aktion = [] { zeige_hilfe(c_hilfe_grafikeditor); },
           .symbol = symbol("help")}}},
    };
}

// The test runs anew at each call, so it follows the current selection. It fails while a paste
// waits for its click or points are being edited, since bereit() compares the order of the Zustand
// values.
std::function<bool()> TGrafikEd::mit_auswahl() const {
    return [this] { return bereit() && zeichnung_.hat_aktive(); };
}

// Wraps an action so that a running gesture ends before it and the view is redrawn after it. The
// action is moved into the closure, which can therefore be kept in a menu.
std::function<void()> TGrafikEd::aenderung(std::function<void()> aktion) {
    return [this, aktion = std::move(aktion)] {
        // A key can arrive in the middle of a drag, whose object may be gone afterwards.
        wechsle_zu(Zustand::ruhe);
        aktion();
        neu_zeichnen();
    };
}

t_editormenue TGrafikEd::dateimenue() {
    // Writes the objects to a file of their own. Neither the chain nor gespeichert_ changes, so
    // closing still decides separately whether the chain is rewritten.
    const auto speichern = [this] {
        qy_save_grafik_in_datei(speichere_grafik(zeichnung_.objekte()), t_zeichnungsart::grafik);
    };
    const auto nicht_leer = [this] { return bereit() && !zeichnung_.leer(); };
    return {"&Datei",
            {
                {24332, "&Öffnen...\tStrg+L", "Ctrl+L", [this] { Cm_Datei_laden(); }, {}, {}, symbol("open")},
                {24334, "&Speichern unter...\tStrg+S", "Ctrl+S", speichern, nicht_leer, {}, symbol("save")},
                {24335, "&Grafikimport...", {}, [this] { Cm_Import(); }},
                {},
                {24338, "&Beenden\tStrg+Q", "Ctrl+Q", [this] { close(); }, {}, {}, symbol("exit")},
            }};
}

t_editormenue TGrafikEd::bearbeitungsmenue() {
    t_zeichen_desktop& einstellungen = g_config.desktop.grafik;
    const auto rueckgaengig = aenderung([this] { zeichnung_.mache_loeschen_rueckgaengig(); });
    const auto loeschen = aenderung([this] { zeichnung_.loesche_aktive_objekte(); });
    // Deletes only after the clipboard has taken the copy; otherwise a failed copy would lose the
    // selection.
    const auto ausschneiden = [this, loeschen] {
        if (Do_kopieren())
            loeschen();
    };
    const auto rasterwert = aenderung([] { dialog_Rasterwert(g_config.desktop.grafik.raster_zoll); });
    // The tool is changed first, so that CmTool has finished with the old gesture and selection
    // before everything is selected.
    const auto alles = [this] {
        CmTool(t_werkzeug::aktivierung);
        zeichnung_.do_alles_aktivieren();
    };
    const auto geloescht = [this] { return bereit() && zeichnung_.kann_rueckgaengig(); };
    const auto einfuegbar = [this] { return bereit() && zwischenablage_bietet_etwas(); };
    // Grouping needs at least two selected objects; with one the command stays off.
    const auto mehrere = [this] { return bereit() && zeichnung_.aktive().size() > 1; };
    return {"&Bearbeiten",
            {
                {24322,
                 "Löschen &Rückgängig\tStrg+R",
                 "Ctrl+R; Alt+Backspace",
                 rueckgaengig,
                 geloescht,
                 {},
                 symbol("undo")},
                {},
                {24323, "&Ausschneiden\tStrg+X", "Ctrl+X; Ctrl+Del", ausschneiden, mit_auswahl(), {}, symbol("cut")},
                {24324,
                 "&Kopieren\tStrg+C",
                 "Ctrl+C; Ctrl+Ins",
                 [this] { Do_kopieren(); },
                 mit_auswahl(),
                 {},
                 symbol("copy")},
                {24325,
                 "&Einfügen\tStrg+V",
                 "Ctrl+V; Shift+Ins",
                 [this] { Do_einfuegen(); },
                 einfuegbar,
                 {},
                 symbol("paste")},
                {24326, "&Löschen\tEntf", "Del; Backspace", loeschen, mit_auswahl()},
                {},
                schalter(105, "&Autoraster\tStrg+E", "Ctrl+E", einstellungen.autoraster),
                {151, "Autoraster&wert ändern...", {}, rasterwert},
                {},
                {135, "&Gruppieren\tStrg+G", "Ctrl+G", aenderung([this] { zeichnung_.gruppieren(); }), mehrere},
                {136, "Gr&uppierung auflösen\tStrg+U", "Ctrl+U",
                 aenderung([this] { zeichnung_.gruppierung_aufloesen(); }), mit_auswahl()},
                {112, "Alles Aktiviere&n\tStrg+A", "Ctrl+A", alles, [this] { return bereit() && !zeichnung_.leer(); }},
            }};
}

t_editormenue TGrafikEd::aenderungsmenue() {
    // The grid width is read when the command runs, not when the menu is built, so a value changed
    // in the meantime takes effect.
    const auto ausrichten = aenderung([this] {
        zeichnung_.fuer_jede_aktive_nutzlast(
            [](t_grafiknutzlast& objekt) { richte_am_raster_aus(objekt, g_config.desktop.grafik.raster_zoll); });
    });
    // Returns one command per direction. The flag is captured by value because the command
    // outlives this call.
    const auto ordnen = [this](bool nach_vorn) {
        return aenderung([=, this] { zeichnung_.aktive_objekte_nach_vorn_hinten(nach_vorn); });
    };
    return {"Ä&ndern",
            {
                {104, "&Kreise runden", {}, [this] { aendere_auswahl({.kreise_runden = true}); }, mit_auswahl()},
                {111, "Am &Raster ausrichten", {}, ausrichten, mit_auswahl()},
                {},
                {122, "Nach &vorn holen\tStrg+N", "Ctrl+N", ordnen(true), mit_auswahl()},
                {123, "Nach &hinten bringen\tStrg+B", "Ctrl+B", ordnen(false), mit_auswahl()},
                {},
                {101, "&Textzeichen...\tStrg+Z", "Ctrl+Z", [this] { Schriftauswahl(); }},
                {103, "&Farben...\tStrg+F", "Ctrl+F", [this] { Do_farbeinstellungen(); }},
            }};
}

t_editormenue TGrafikEd::werkzeugmenue() {
    t_editormenue menue{"&Werkzeug", {}};
    // The command number is the enum value, which is also what the toolbar was given. The closures
    // copy the row rather than refer to the loop variable.
    for (const t_werkzeugzeile& zeile : c_werkzeuge)
        menue.befehle.push_back({static_cast<int>(zeile.werkzeug),
                                 zeile.text,
                                 zeile.taste,
                                 [=, this] { CmTool(zeile.werkzeug); },
                                 {},
                                 [=, this] { return werkzeug_ == zeile.werkzeug; },
                                 symbol(zeile.symbol)});
    return menue;
}

t_editormenue TGrafikEd::linienmenue() {
    // Without a selection the choice applies to objects drawn later; with one, the defaults stay
    // as they are. setze_art follows the same rule.
    const auto setze_enden = [this](t_strichenden enden) {
        if (zeichnung_.hat_aktive())
            aendere_auswahl({.strichenden = enden});
        else
            vorgaben_.strichenden = enden;
    };
    const auto setze_art = [this](t_strichart art) {
        if (zeichnung_.hat_aktive())
            aendere_auswahl({.strichart = art});
        else
            vorgaben_.strichart = art;
    };
    const auto umrandet = [this] { return aktuelle_attribute().randart != t_randart::ohne_rand; };
    const auto rahmen = [=, this] {
        aendere_auswahl({.randart = umrandet() ? t_randart::ohne_rand : t_randart::mit_rand});
    };
    // Builds a command that toggles one bit of the form mask and is ticked while that bit is set.
    // If the mask were 3 and the bit 2, 3 & 2 is nonzero, so the bit is passed as form_aus; with a
    // mask of 1 it is passed as form_an. The other bits are not named in the change.
    const auto formschalter = [this](int nummer, const QString& text, u8 form) {
        const auto gesetzt = [=, this] { return (aktuelle_attribute().form & form) != 0; };
        const auto umschalten = [=, this] {
            aendere_auswahl(gesetzt() ? t_attributaenderung{.form_aus = form} : t_attributaenderung{.form_an = form});
        };
        return t_editorbefehl{nummer, text, {}, umschalten, mit_auswahl(), gesetzt};
    };

    auto befehle = linienbefehle({setze_enden, setze_art, [this] { return bereit(); },
                                  [this] { return aktuelle_attribute().strichenden; },
                                  [this] { return aktuelle_attribute().strichart; }});
    befehle.insert(befehle.end(), {
                                      {},
                                      {144, "&Rahmen", {}, rahmen, mit_auswahl(), umrandet},
                                      formschalter(152, "&Geschlossen", Form::geschlossen),
                                      formschalter(153, "Streckenzug &Beziér", Form::bezier),
                                      formschalter(154, "Streckenzug &Kurve", Form::spline),
                                  });
    return {"&Linie", befehle};
}

// Those of the selection, or without one those of new objects.
t_gemeinsame_attribute TGrafikEd::aktuelle_attribute() const {
    if (zeichnung_.hat_aktive())
        return ermittle_fonteinstellungen(zeichnung_);
    // Fields not listed, such as form and randart, keep the defaults of t_gemeinsame_attribute,
    // because the defaults for new objects are not consulted for them.
    return {.muster = vorgaben_.muster,
            .strichenden = vorgaben_.strichenden,
            .strichart = vorgaben_.strichart,
            .strichfarbe = vorgaben_.strichfarbe,
            .fuellfarbe = vorgaben_.fuellfarbe};
}

// Takes a partial change: callers name just the attributes they mean to set. The redraw is
// included, so callers need none of their own.
void TGrafikEd::aendere_auswahl(const t_attributaenderung& aenderung) {
    modifiziere_objekte(zeichnung_, aenderung);
    neu_zeichnen();
}

void TGrafikEd::Cm_Datei_laden() {
    // An empty drawing has nothing to keep, so no question is asked and the file replaces it.
    // Otherwise yes adds the file's objects, no replaces the drawing, and cancel stops before a
    // file is chosen.
    const t_fehlerantwort antwort =
        zeichnung_.leer() ? t_fehlerantwort::nein
                          : gib_fehler_aus(Meldung::grafik_erhalten, {}, t_erwarte_fehlerantworten::ja_nein_abbruch);
    if (antwort == t_fehlerantwort::abbruch)
        return;
    if (const Pfad datei = frage_nach_zeichnungsdatei(t_zeichnungsart::grafik); !datei.empty())
        lade_datei(datei, antwort == t_fehlerantwort::ja);
}

// An import replaces the drawing without asking. In a window opened just for importing, the window
// closes afterwards, even if the file dialog was cancelled or the file could not be read.
void TGrafikEd::Cm_Import() {
    t_dateidaten daten;
    if (show_ls_pic(daten, t_laden_speichern::laden, t_ls_modus::grafik, t_dateipfad_typ::bild))
        lade_datei(daten.name, false);
    if (import_)
        close();
}

void TGrafikEd::lade_datei(const Pfad& datei, bool behalten) {
    // The lambda limits the life of the progress bar: it is gone before a preview or a message
    // appears below.
    auto inhalt = [&] {
        TBarline fortschritt(this);
        return importiere_grafikdatei(datei, fortschritt);
    }();
    if (!inhalt)
        return;
    // A picture cannot be combined with vector objects, so `behalten` has no effect here.
    if (const auto* bild = std::get_if<t_bild>(&*inhalt)) {
        uebernimm_bild(*bild);
        return;
    }
    auto& [objekte, aus_hpgl] = std::get<t_importierte_objekte>(*inhalt);
    // Counted now because the list is moved into the drawing below, while the message at the end
    // still needs the number.
    const std::size_t anzahl = objekte.size();
    wechsle_zu(Zustand::ruhe);
    zeichnung_.deaktiviere_alle();
    // A plot's objects are vector objects like a drawing file's, so a kept drawing takes them at its end too.
    if (behalten)
        zeichnung_.objekte_ans_ende(std::move(objekte));
    else
        zeichnung_.ersetze(std::move(objekte));
    neu_zeichnen();
    if (aus_hpgl && anzahl > 0)
        gib_fehler_aus(Meldung::hpgl_objekte_importiert, anzahl);
}

void TGrafikEd::uebernimm_bild(const t_bild& bild) {
    if (!dialog_Vorschau(bild))
        return;
    kette_ = speichere_bmp_grafik(bild, kopf_);
    // Both lists are emptied so that CanClose finds them equal. Otherwise it would pack the vector
    // objects and overwrite the picture just stored in the chain.
    gespeichert_.clear();
    zeichnung_.ersetze({});
    close();
}

// Also used by pasting, zooming and selecting all to get back to a known state. Choosing a drawing
// tool drops the selection, so that the line commands then set the defaults for new objects.
void TGrafikEd::CmTool(t_werkzeug werkzeug) {
    Do_evtl_deaktivieren();
    werkzeug_ = werkzeug;
    if (werkzeug != t_werkzeug::aktivierung)
        zeichnung_.deaktiviere_alle();
    wechsle_zu(Zustand::ruhe);
    zeige_laeufer(mauszeiger());
}

bool TGrafikEd::Do_kopieren() {
    return kopiere_in_zwischenablage(zeichnung_.kopiere_aktive());
}

// Objects and text wait for the click that places them.
void TGrafikEd::Do_einfuegen() {
    CmTool(t_werkzeug::aktivierung);
    // Objects take precedence over text, and text over pictures. A picture replaces the whole
    // drawing and closes the editor, hence the question when the drawing is not empty; a metafile
    // is preferred to a bitmap.
    const bool objekte = zeichnung_in_zwischenablage(t_zeichnungsart::grafik);
    if (objekte || zwischenablage_enthaelt(t_ablageformat::text)) {
        zeichnung_.deaktiviere_alle();
        wechsle_zu(objekte ? Zustand::objekte_einfuegen : Zustand::text_einfuegen);
        zeige_laeufer(mauszeiger());
    } else if (zeichnung_.leer() || frage_ja_nein(Meldung::grafik_ueberschreiben)) {
        if (const auto bild = importiere_bild_aus_zwischenablage(
                zwischenablage_enthaelt(t_ablageformat::wmf) ? t_ablageformat::wmf : t_ablageformat::dib))
            uebernimm_bild(*bild);
    }
}

void TGrafikEd::Do_ZTab_E() {
    // The character table may call back after this window is gone; the QPointer is then null and
    // the choice is ignored.
    const auto gewaehlt = [this, fenster = QPointer(this)](char zeichen, i32 schrift) {
        if (!fenster)
            return;
        // Works on a copy, so the font picked in the table does not become the default. The
        // character travels as a one-object group through the clipboard, replacing what was there,
        // and then waits for a click like any other paste.
        t_objektvorgaben vorgaben = vorgaben_;
        vorgaben.schrift.fontnummer = schrift;
        if (auto text = make_text({}, {zeichen}, vorgaben)) {
            if (kopiere_in_zwischenablage(als_gruppe(t_grafikobjekte{{std::move(*text)}})))
                Do_einfuegen();
            aktualisiere();
        }
    };
    Oeffne_zeichentabelle({gewaehlt}, vorgaben_.schrift.fontnummer, t_zeichentabelle_anwendung::text);
}

void TGrafikEd::Do_farbeinstellungen() {
    wechsle_zu(Zustand::ruhe);
    if (!zeichnung_.hat_aktive()) {
        dialog_Farbauswahl(vorgaben_.muster, vorgaben_.strichfarbe, vorgaben_.fuellfarbe);
        return;
    }
    const t_gemeinsame_attribute alt = aktuelle_attribute();
    if (alt.muster_gemischt)
        vorgaben_.muster = t_fuellung::gemischt;
    // The dialog edits a copy, so that old and new can be compared. If just the fill colour was
    // changed, the fill pattern and line colour stay out of the change, and selected objects that
    // differ in them keep their own.
    t_gemeinsame_attribute neu = alt;
    if (dialog_Farbauswahl(neu.muster, neu.strichfarbe, neu.fuellfarbe))
        aendere_auswahl({.muster = falls_geaendert(neu.muster, alt.muster),
                         .strichfarbe = falls_geaendert(neu.strichfarbe, alt.strichfarbe),
                         .fuellfarbe = falls_geaendert(neu.fuellfarbe, alt.fuellfarbe)});
}

void TGrafikEd::Schriftauswahl() {
    wechsle_zu(Zustand::ruhe);
    t_textschrift schrift =
        zeichnung_.hat_aktive() ? ermittle_fonteinstellungen(zeichnung_, vorgaben_.schrift).schrift : vorgaben_.schrift;
    // A font number or size of 0 is filled from the defaults before the dialog opens: a selection
    // that yields size 0 with a default of 12 starts at 12. On confirmation the whole font goes to
    // the selection, including values that were filled in here.
    if (schrift.fontnummer == 0)
        schrift.fontnummer = vorgaben_.schrift.fontnummer;
    if (schrift.groesse == 0)
        schrift.groesse = vorgaben_.schrift.groesse;
    if (!dialog_Schriftauswahl(schrift))
        return;
    if (zeichnung_.hat_aktive())
        aendere_auswahl({.schrift = schrift});
    else
        vorgaben_.schrift = schrift;
    // The status bar shows the size for new objects, so it does not follow a change made to the
    // selection alone.
    zeige_zoom_und_groesse(gdi().zoom, vorgaben_.schrift.groesse);
}

void TGrafikEd::editiere_aktivierten_text() {
    // Null if no text is among the selected objects; with several texts, the first is edited.
    auto* text = zeichnung_.erstes_aktives<t_text_datum>();
    wechsle_zu(Zustand::ruhe);
    if (text && dialog_Texteeingabe(text->text)) {
        // The dialog changes the text in place, so its extent has to be measured again before
        // drawing.
        miss_text(*text);
        neu_zeichnen();
    }
}

void TGrafikEd::EvKeyDown(t_log_taste taste) {
    // This key has no menu entry with an enabler, so the conditions are tested here.
    if (taste == t_log_taste::ctrl_t && bereit() && zeichnung_.hat_aktive())
        editiere_aktivierten_text();
}

void TGrafikEd::EvSetFocus() {
    zeige_laeufer(mauszeiger());
}

void TGrafikEd::zoom_geaendert() {
    // The view returns to the origin and any gesture ends, since its screen points belong to the
    // old scale.
    rolle_zum_ursprung();
    CmTool(t_werkzeug::aktivierung);
    zeige_zoom_und_groesse(gdi().zoom, vorgaben_.schrift.groesse);
}

void TGrafikEd::gerollt(Qt::Orientation richtung, int position) {
    // The base class scrolls first; the cursor is then chosen for what lies under the mouse in the
    // scrolled view.
    ZeichenFenster::gerollt(richtung, position);
    zeige_laeufer(mauszeiger());
}

void TGrafikEd::geoeffnet() {
    if (import_)
        Cm_Import();
}

// Keeps the fill pattern for the next editor even if closing is then refused. An unchanged drawing
// leaves the chain untouched.
bool TGrafikEd::CanClose() {
    l_muster = vorgaben_.muster;
    if (zeichnung_.objekte() != gespeichert_) {
        const t_ausdehnung alle =
            ermittle_maximale_ausdehnung(zeichnung_.objekte(), ermittle_maximale_ausdehnung_grafikobjekt);
        // Packed into a separate chain first, with the header read at the start, so that a result
        // that cannot be stored leaves the caller's chain as it was.
        t_graphikkette neu = speichere_grafik(zeichnung_.objekte(), alle.y2, alle.x2, kopf_);
        // The editor stays open, so that nothing of the drawing is lost.
        if (!pruefe_speicherbar(neu))
            return false;
        kette_ = std::move(neu);
    }
    return true;
}
