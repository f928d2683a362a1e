// The window of the graphics editor. Its commands are in graphics_window.cpp, the mouse tools in graphics_tools.cpp.
#pragma once

#include "graphics/import/import.h"
#include "graphics/ui/drawing_window.h"
#include "graphics/vector/attributes.h"
#include "graphics/vector/new_objects.h"
#include "layout/handles.h"

// The values are the command numbers.
enum class t_werkzeug {
    aktivierung = 113,
    achsenstarre_linie = 114,
    linie = 115,
    streckenzug = 116,
    oval = 117,
    rechteck = 119,
    rundes_rechteck = 120,
    text = 121,
};

class TGrafikEd : public ZeichenFenster {
public:
    // `kette` is written when the window closes.
    TGrafikEd(i32 breite, i32 hoehe, t_graphikkette& kette, bool import = false);

    const Grafikzeichnung& zeichnung() const { return zeichnung_; }

    // Replaces the drawing by the file's contents, or with `behalten` adds the objects of a drawing file or a plot to
    // it. A picture ends the editor. Nothing changes unless the file is read and a picture's preview confirmed.
    void lade_datei(const Pfad& datei, bool behalten);

private:
    enum class Zustand {
        ruhe,
        // While the left button is down.
        verschieben,
        linienende,
        groesse,
        band,
        aufziehen,
        // Between the clicks of a polyline.
        streckenzug,
        // From here on the commands that have an enabler are off.
        objekte_einfuegen,
        text_einfuegen,
        // The ends of an arc or the points of a polyline show as handles, and one of them is dragged.
        punkte_zeigen,
        punkt_ziehen,
    };

    struct Treffer {
        Grafikzeichnung::Verweis objekt;
        bool war_aktiv;
    };

    // The drag that began with the last press of the left button.
    struct Zug {
        Punkt start{};
        // Holds even when the view scrolls meanwhile.
        t_x_y_datum start_zoll{};
        bool gedrueckt = false;
        bool bewegt = false;
        t_ausdehnung alte_ausdehnung{};
        t_griff griff{};
        // Of a line or an arc, 0 is the start and 1 the end.
        int punkt = 0;
        t_starrheit starrheit = t_starrheit::frei;
    };

    std::vector<t_editormenue> menues();
    t_editormenue dateimenue();
    t_editormenue bearbeitungsmenue();
    t_editormenue aenderungsmenue();
    t_editormenue werkzeugmenue();
    t_editormenue linienmenue();
    bool bereit() const { return zustand_ < Zustand::objekte_einfuegen; }
    std::function<bool()> mit_auswahl() const;
    // A command that changes the drawing.
    std::function<void()> aenderung(std::function<void()> aktion);

    void Cm_Datei_laden();
    void Cm_Import();
    void uebernimm_bild(const t_bild& bild);
    void CmTool(t_werkzeug werkzeug);
    // False if the clipboard could not take the selection.
    bool Do_kopieren();
    void Do_einfuegen();
    void Do_ZTab_E();
    void Do_farbeinstellungen();
    void Schriftauswahl();
    void editiere_aktivierten_text();
    void aendere_auswahl(const t_attributaenderung& aenderung);
    t_gemeinsame_attribute aktuelle_attribute() const;

    void zeichne_objekte(Zeichenkontext& kontext) override;
    void zeichne_markierungen(TDC& dc) const override;
    void zeichne_punktbearbeitung(TDC& dc) const;
    void zoom_geaendert() override;
    void gerollt(Qt::Orientation richtung, int position) override;
    void geoeffnet() override;
    bool CanClose() override;
    void EvKeyDown(t_log_taste taste) override;
    void EvSetFocus() override;

    void EvLButtonDown(const t_maus& maus) override;
    void EvMouseMove(const t_maus& maus) override;
    void EvLButtonUp(const t_maus& maus) override;
    void EvLButtonDblClk(const t_maus& maus) override;
    void EvRButtonUp(const t_maus& maus) override;

    void wechsle_zu(Zustand zustand);
    void Do_evtl_deaktivieren();
    void zeige_laeufer(Punkt maus);
    void zeige_koordinaten(Punkt maus);
    t_editorcursor cursor_ueber(Punkt maus) const;
    std::optional<Treffer> objekt_angeklickt(Punkt maus);
    std::vector<Punkt> knopfpunkte(const t_objektdatum& objekt) const;
    std::vector<Punkt> stuetzpunkte() const;

    void beginne_zug_am_aktiven(Punkt maus);
    void ziehe(Punkt maus);
    void ziehe_linienende(Punkt maus);
    void ziehe_griff(t_x_y_datum ziel);
    void ziehe_punkt(t_x_y_datum ziel);
    t_x_y_datum zugweg(Punkt maus) const;
    void beende_zug(Zustand zustand, const t_ausdehnung& ecken, const t_maus& maus);
    void klick(const t_maus& maus);
    void editiere_aktivierten(const t_ausdehnung& neu);
    void setze_streckenpunkt(Punkt maus, bool letzter);
    void Do_it_neues_objekt_einfuegen(const t_ausdehnung& ecken);
    void Do_einfuegen_grafik(Punkt maus);
    void fuege_hinzu(t_neues_objekt objekt);

    t_graphikkette& kette_;
    const bool import_;
    const t_systemgrafik_header kopf_;
    // What `kette_` holds, to tell at the end whether it needs writing.
    t_grafikobjekte gespeichert_;
    Grafikzeichnung zeichnung_;
    t_objektvorgaben vorgaben_;

    t_werkzeug werkzeug_ = t_werkzeug::aktivierung;
    Zustand zustand_ = Zustand::ruhe;
    Zug zug_;
    std::vector<t_x_y_datum> streckenpunkte_;
    // The arc or polyline whose points are edited, as it looks at the moment.
    t_grafiknutzlast entwurf_;
};
