// The dialog "Funktionsplot": a preview, and the buttons that lead to the function and the options.
#include "dialogs/controls/form.h"
#include "formula/plot/plot_drawing.h"
#include "formula/ui/editor_windows.h"
#include "formula/ui/plot_form.h"
#include "layout/gdi.h"
#include "platform/canvas_widget.h"

namespace {

constexpr int c_hilfe_funktionsplot = 1098;
constexpr int c_hilfe_optionen = 1114;
constexpr QSize c_vorschaugroesse{600, 420};

bool frage_plotoptionen(xt_parameter& parameter) {
    Formular dialog("Optionen", c_hilfe_optionen);
    const Kaestchen* const raster = dialog.inhalt().kaestchen("Mit &Raster", parameter.mit_raster);
    // The setting says "without equation" but the box says "with", so the value is negated here
    // and again when it is read back: ohne_gleichung true shows an empty box.
    const Kaestchen* const gleichung = dialog.inhalt().kaestchen("Mit &Funktionsgleichung", !parameter.ohne_gleichung);
    const Kaestchen* const skalierung =
        dialog.inhalt().kaestchen("&Achsen gleiche Skalierung", parameter.gleiche_skalierung);
    // The parameters are written only below this point, so a cancelled dialog leaves all three
    // unchanged.
    if (!dialog.ausfuehren())
        return false;
    parameter.mit_raster = raster->an();
    parameter.ohne_gleichung = !gleichung->an();
    parameter.gleiche_skalierung = skalierung->an();
    return true;
}

class Plotvorschau final : public LeinwandWidget {
public:
    Plotvorschau() {
        setMinimumSize(c_vorschaugroesse);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFocusPolicy(Qt::NoFocus);
    }

    // Null for no plot; a damaged one is shown as its note.
    void zeige(xt_parameter* parameter, const t_graphikkette* beschaedigt = nullptr) {
        // Only the addresses are kept and are read again at each drawing, so both objects have to
        // stay alive as long as the preview can be redrawn.
        m_parameter = parameter;
        m_beschaedigt = beschaedigt;
        leinwand_angepasst();
    }

private:
    void leinwand_angepasst() override {
        const Rechteck flaeche = leinwand().flaeche();
        leinwand().loesche();
        TGdi gdi;
        gdi.mache_dc_fuer_zq_gdi_bekannt(dc());
        // A plot takes precedence over a damaged chain; with neither, only the frame is drawn.
        // do_plot gets the dialog's own parameters, not a copy, and may adjust them.
        if (m_parameter)
            do_plot(gdi, *m_parameter, gdi.X_zoll(flaeche.breite()), gdi.Y_zoll(flaeche.hoehe()));
        else if (m_beschaedigt)
            zeichne_gespeicherten_plot(*m_beschaedigt, gdi, gdi.X_zoll(flaeche.breite()), gdi.Y_zoll(flaeche.hoehe()));
        dc().rechteck(flaeche, {c_schwarz.aufgehellt(70)});
    }

    xt_parameter* m_parameter = nullptr;
    const t_graphikkette* m_beschaedigt = nullptr;
};

// Every change goes into the chain at once; an untouched chain keeps its bytes, even a damaged one.
class TFunftionsplot final : public Formular {
public:
    explicit TFunftionsplot(t_graphikkette& kette) : Formular("Funktionsplot", c_hilfe_funktionsplot), m_kette(kette) {
        if (const std::optional<xt_parameter> geladen = lade_plot(kette)) {
            m_parameter = *geladen;
            m_leer = false;
        }
        // Has to follow the attempt to load: a chain that has content but gave no plot counts as
        // damaged, while an empty one is simply no plot yet.
        m_beschaedigt = m_leer && !kette.empty();
        m_vorschau = inhalt().dazu(new Plotvorschau);
        m_explizit = knopf("&Explizite", [this] { frage_funktion(false); });
        m_parametrisch = knopf("&Parameter", [this] { frage_funktion(true); });
        knopf("&Optionen", [this] { frage_optionen(); });
        knopf("&Löschen", [this] { loesche(); });
        // Changes are already in the chain when the dialog closes, so there is nothing left to
        // cancel.
        abbruch_knopf()->hide();
        zeige_plot();
    }

private:
    void frage_funktion(bool parameterform) {
        if (!plotwerte_eingabe(parameterform, m_parameter))
            return;
        m_leer = false;
        uebernimm();
    }

    void frage_optionen() {
        // Without a plot the options are only remembered in m_parameter and apply to the next
        // function entered; the chain is not touched.
        if (frage_plotoptionen(m_parameter) && !m_leer)
            uebernimm();
    }

    void loesche() {
        m_parameter = {};
        m_leer = true;
        uebernimm();
    }

    // After the preview, which may have raised a tick step that was finer than a pixel.
    void uebernimm() {
        // Cleared before the preview is updated, so that it no longer shows the note for a chain
        // that is about to be replaced.
        m_beschaedigt = false;
        zeige_plot();
        m_kette = m_leer ? t_graphikkette{} : speichere_plot(m_parameter);
    }

    void zeige_plot() {
        // Only the button that fits the form of the present plot is enabled, so changing from an
        // explicit to a parametric function means deleting the plot first. With no plot both are
        // enabled.
        m_explizit->setEnabled(m_leer || !m_parameter.parameterform);
        m_parametrisch->setEnabled(m_leer || m_parameter.parameterform);
        m_vorschau->zeige(m_leer ? nullptr : &m_parameter, m_beschaedigt ? &m_kette : nullptr);
    }

    t_graphikkette& m_kette;
    xt_parameter m_parameter;
    bool m_leer = true;
    bool m_beschaedigt = false;  // the chain holds no readable plot, and is kept until it is replaced
    Plotvorschau* m_vorschau;
    QPushButton* m_explizit;
    QPushButton* m_parametrisch;
};

}  // namespace

void plot(t_graphikkette& kette) {
    TFunftionsplot(kette).ausfuehren();
}
