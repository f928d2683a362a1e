// The editor for chemical formulas. chemistry_window.cpp has its menus and commands, mouse.cpp the tools and
// keyboard.cpp the keys.
#pragma once

#include <deque>

#include "chemistry/storage.h"
#include "chemistry/text_input.h"
#include "chemistry/ui/variant_dialogs.h"
#include "graphics/ui/drawing_window.h"

// Keeps the state that menus, mouse and keyboard share: the object tree, the raster that
// translates its positions, the current tool and the mouse mode. Text being typed is held
// separately in m_eingabe until textobjekt_einfuegen() is called. CmTool() resets this state
// between actions, and m_kette is not changed before CanClose().
class TChemieEd final : public ZeichenFenster {
public:
    // The values are the numbers of their commands.
    enum class Werkzeug {
        // The numbers must not meet those of the other commands; after `kleine_boegen` at 117, the
        // count resumes at 119.
        auswahl = 113,
        ring,
        bindung,
        kreis,
        kleine_boegen,
        bogen = 119,
        elektronen,
        uebergang,
        ring_3d,
        freie_linie
    };

    // Writes the drawing back into `kette` when it is closed.
    TChemieEd(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette);

private:
    using Zeichnung = Objektbaum<t_chemie_nutzlast>;

    // The order matters: knoepfe_von() treats every mode from `bogenenden_zeigen` on as one in
    // which an active arc shows its ends. A new mode that does not do so belongs before it.
    enum class t_mausmodus {
        keiner,
        verschieben,
        linienende_ziehen,
        gummiband,
        neues_objekt,  // those that are drawn by dragging
        einfuegen,     // waits for the click that places it
        bogenenden_zeigen,
        bogenende_ziehen,
    };

    // Takes the loaded formula by value, so that one part can be copied and the other moved out of
    // it.
    TChemieEd(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette, t_chemieformel formel);

    t_editormenue dateimenue();
    t_editormenue bearbeitenmenue();
    t_editormenue einfuegenmenue();
    t_editormenue operationsmenue();
    t_editormenue schriftmenue();
    t_editormenue objektmenue();
    t_editormenue auswahlmenue();
    t_editormenue linienmenue();
    void baue_leisten();
    void zeige_varianten();

    bool menue_erlaubt() const;
    bool auswahl_erlaubt() const { return menue_erlaubt() && m_zeichnung.hat_aktive(); }
    // Null unless exactly one object is active and it holds a `Typ`. Although the method is const,
    // the pointer allows changes to the object; callers that make them have to redraw.
    template <typename Typ>
    Typ* einziges_aktives() const {
        return m_zeichnung.aktive().size() == 1 ? m_zeichnung.erstes_aktives<Typ>() : nullptr;
    }

    void CmTool(Werkzeug werkzeug);
    void Do_lade_tbs(bool ersetzen);
    t_graphikkette auswahl_als_kette() const;
    bool Do_chemie_kopieren();
    void Do_chemie_ausschneiden();
    void Do_loeschen_chemie();
    void Do_mache_loeschen_rueckgaengig();
    void beginne_einfuegen();
    void Do_chemie_einfuegen(t_x_y_datum ecke);
    void aendere_auswahl(const std::function<void(t_chemie_nutzlast&)>& aenderung);
    void aendere_ring(Ringteil teil);
    u8 textstil() const;
    void aendere_textstil(u8 maske, u8 stil);
    void frage_formelgroesse();
    void uebernimm_formelgroesse(int groesse);
    void oeffne_zeichentabelle(i32 schrift);

    void zeichne_objekte(Zeichenkontext& kontext) override;
    void zeichne_markierungen(TDC& dc) const override;
    std::vector<Punkt> knoepfe_von(const t_chemie_objektdatum& objekt) const;
    void zoom_geaendert() override;
    void gerollt(Qt::Orientation richtung, int position) override;
    bool CanClose() override;

    void EvLButtonDown(const t_maus& maus) override;
    void EvLButtonDblClk(const t_maus& maus) override;
    void EvMouseMove(const t_maus& maus) override;
    void EvLButtonUp(const t_maus& maus) override;
    void EvRButtonUp(const t_maus& maus) override;
    std::optional<Zeichnung::Verweis> objekt_angeklickt(Punkt punkt, int weite = 2);
    std::optional<int> knopf_unter(Punkt punkt) const;
    void beginne_ziehen(Punkt punkt);
    void ziehe_neues_objekt(Punkt punkt);
    void ziehe_auswahl(Punkt punkt);
    void klicke(const t_maus& maus);
    void aktiviere_im_gummiband(Punkt gegenecke);
    void editiere_aktivierten(t_ausdehnung neu);
    void Do_it_neues_objekt_einfuegen(Punkt punkt);
    void Do_it_insert_elektronen(t_x_y_datum ort);
    bool passt_auf_zeichenflaeche(const t_ausdehnung& ausdehnung) const;
    void fuege_ein(const t_chemie_nutzlast& objekt, std::optional<t_ausdehnung> platz = {});
    t_x_y_datum auf_gitter(Punkt pixel) const;

    void EvKeyDown(t_log_taste taste) override;
    void EvChar(std::string_view text) override;
    void tippe(char zeichen, i32 schrift);
    void textobjekt_einfuegen();
    void beginne_neue_zeile();
    void zeige_schreibmarke();
    void bewege_laeufer(int dx, int dy);
    void ziehe_bindung(t_winkel_datum richtung);
    void fuehre_laeufer_zu(t_x_y_datum position);
    void halte_laeufer_im_bild();
    t_ausdehnung sichtbarer_bereich() const;

    // Belongs to the caller and has to outlive the window.
    t_graphikkette& m_kette;
    // The formula as loaded, for comparison on closing. It is declared before m_zeichnung and
    // m_raster because the constructor fills it first and takes the raster's size from it.
    const t_chemieformel m_anfangs;
    Zeichnung m_zeichnung;
    Chemieraster m_raster;
    Werkzeug m_werkzeug = Werkzeug::auswahl;

    // Format of the characters typed next; the font menu changes its style when nothing is
    // selected.
    t_chemietext_formatinfo m_textformat;
    t_chemie_texteingabe m_eingabe;

    // Where text and keyboard bonds begin. The cross-hair shows it; the pointer follows if the desktop allows.
    t_x_y_datum m_einfuegepunkt;
    // Where we sent the pointer and it has not reported from yet.
    std::deque<Punkt> m_zeigerziele;

    t_mausmodus m_modus = t_mausmodus::keiner;
    // In pixels of the current view; empty when no press is being followed, as after CmTool().
    std::optional<Punkt> m_gedrueckt_bei;
    t_ausdehnung m_vor_dem_ziehen;
    int m_gezogenes_ende = 0;
    std::optional<t_winkel_datum> m_richtung;  // of the bond being drawn
};
