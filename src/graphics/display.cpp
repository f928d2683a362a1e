#include "graphics/display.h"

#include "base/messages/graphics.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "document/graphic_cache.h"
#include "document/open_documents.h"
#include "graphics/graphic_kinds.h"
#include "graphics/graphics.h"
#include "graphics/import/import.h"
#include "layout/embedded.h"
#include "layout/gdi.h"
#include "layout/graphic_frame.h"
#include "layout/paragraph_format.h"
#include "layout/paragraph_graphic.h"
#include "platform/canvas.h"
#include "platform/deferred.h"
#include "platform/file_system.h"

namespace {

// Only before this version did documents link files.
constexpr u8 c_erste_version_ohne_verknuepfung = 4;
// Enough for the largest frame that can be set, at the highest zoom.
constexpr i64 c_hoechste_pixelzahl = 80 << 20;

t_graphik& aktuelle_graphik() {
    return g.cur_para->absatzlayout->graphik;
}

bool ist_verknuepfung(const t_systemgrafik_header& kopf) {
    return kopf.art == t_art_der_graphik::vektorgrafik && kopf.version < c_erste_version_ohne_verknuepfung &&
           !kopf.dateiname.empty();
}

// No box may open while the window is drawn, and one opened while the document is read would stand in front of an
// empty window: a missing file is told when either is done. What is left then, as of a plot that draws nothing, is an
// empty drawing, which has no chain.
void loese_verknuepfung_auf(std::string_view dateiname) {
    const t_graphik& graphik = aktuelle_graphik();
    const bool auch_effektiv = g_eff.graphik.kette == graphik.kette;
    const Pfad datei = finde_gespeicherten_pfad(dateiname, g.dateiname.ordner());
    const std::optional<t_graphikkette> ersatz =
        importiere_verknuepfte_datei(datei, graphik.rechts - graphik.links, graphik.unten - graphik.oben);
    ersetze_aktuelle_graphik(ersatz.value_or(t_graphikkette{}));
    if (graphik.kette)
        return;
    g.cur_para->absatzlayout->graphik_art = t_art_der_graphik::vektorgrafik;
    if (auch_effektiv)
        g_eff.graphik_art = t_art_der_graphik::vektorgrafik;
    if (!ersatz)
        erledige_spaeter([name = std::string(dateiname)] { gib_fehler_aus(Meldung::verknuepfte_grafik_fehlt, name); });
}

// Old documents link a file, or hold a picture in a form of their own.
void bringe_in_aktuelle_form() {
    const auto kopf = lies_grafikkopf(aktuelle_graphik().kette);
    if (kopf && ist_verknuepfung(*kopf)) {
        loese_verknuepfung_auf(kopf->dateiname);
    } else if (kopf && ist_altes_bild(*kopf)) {
        if (const auto bild = lade_bmp_grafik(kopiere_graphikkette(aktuelle_graphik().kette)))
            ersetze_aktuelle_graphik(speichere_bmp_grafik(*bild, *kopf));
    }
}

t_bildschluessel aktueller_schluessel() {
    const t_para* kette = aktuelle_graphik().kette;
    return {g_cur_file, kette, lies_grafikkopf(kette).value_or(t_systemgrafik_header{}).zeitstempel};
}

Bild zeichne_bitmap(const t_graphikkette& kette, const t_bildformat& format) {
    Leinwand leinwand(format.breite, format.hoehe, format.pixeldichte);
    TGdi gdi(format.zoom);
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    baue_grafik_auf(kette, gdi, gdi.X_zoll(format.breite), gdi.Y_zoll(format.hoehe));
    return leinwand.bild();
}

class Anzeige final : public Grafikanzeige {
    bool graphik_gewuenscht() override { return ::graphik_gewuenscht(); }

    Bild bitmap(int breite, int hoehe, int pixeldichte) override {
        if (breite <= 0 || hoehe <= 0 || i64{breite} * hoehe > c_hoechste_pixelzahl / (pixeldichte * pixeldichte))
            return {};
        const t_bildformat format{breite, hoehe, pixeldichte, g.gdi->zoom};
        Bild bild = suche_bitmap(aktueller_schluessel(), format);
        if (bild.leer()) {
            bild = zeichne_bitmap(lies_aktuelle_graphik(), format);
            merke_bitmap(aktueller_schluessel(), format, bild);
        }
        return bild;
    }

    void zeichne(TGdi& gdi, int breite, int hoehe) override {
        baue_grafik_auf(lies_aktuelle_graphik(), gdi, gdi.X_zoll(breite), gdi.Y_zoll(hoehe));
    }

    void zeige_griffe() override {
        belege_g_maus_in_graphik_xy(F_ermittle_absatzverschiebung_zoll());
        Buttons_umschalten(true);
    }

    void passe_alte_graphik_an() override { bringe_in_aktuelle_form(); }

    void lege_in_zwischenablage() override { schreibe_grafik_in_clipboard(); }

    bool binde_aus_zwischenablage_ein(t_ablageformat format) override {
        return binde_anwendung_ein(format == t_ablageformat::wmf ? t_kommando::ablage_metadatei
                                                                 : t_kommando::ablage_dib);
    }
};

}  // namespace

Grafikanzeige& grafikanzeige() {
    static Anzeige anzeige;
    return anzeige;
}

void baue_grafik_auf(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe) {
    const auto kopf = lies_grafikkopf(kette);
    const t_grafikart* art = kopf ? suche_grafikart(kopf->art) : nullptr;
    if (!art)
        return;
    const GdiWechsel eigenes(gdi);
    art->zeichne(kette, gdi, breite, hoehe);
}

t_graphikkette lies_aktuelle_graphik() {
    bringe_in_aktuelle_form();
    return kopiere_graphikkette(aktuelle_graphik().kette);
}

void ersetze_aktuelle_graphik(const t_graphikkette& kette) {
    t_para*& eigene = aktuelle_graphik().kette;
    // While the window is redrawn, `g_eff` describes some other paragraph.
    const bool auch_effektiv = eigene && g_eff.graphik.kette == eigene;
    vergiss_bitmap(eigene);
    free_graphikkette(eigene);
    eigene = erzeuge_graphikkette(kette);
    if (auch_effektiv)
        g_eff.graphik.kette = eigene;
}
