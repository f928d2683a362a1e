// The ruler of a document window: below the scale, the indents and tab stops of the cursor's paragraph, to be dragged.
#pragma once

#include <functional>

#include "app/ruler_model.h"
#include "dialogs/ruler.h"
#include "layout/gdi.h"

class Leinwand;

// The kind of tab stop that a click on a ruler sets; chosen in the format bar.
inline t_tab_eintrag g_neue_tabart = t_tab_eintrag::links;

// The document's own TGdi changes its scale while printing, so the ruler has one to itself.
struct Linealmassstab {
    TGdi massstab;
};

class TDokumentLineal : private Linealmassstab, public TRuler {
public:
    // `text` gets the guide line. `abgelegt` receives the changed layout, or nothing if no stop could be added.
    // `im_block` gives the indents of the marked paragraphs that a drop changes; it is asked only when a drag begins,
    // since a long block makes it walk many paragraphs.
    TDokumentLineal(Leinwand& text, std::function<void(const std::optional<t_absatz_layout>&)> abgelegt,
                    std::function<std::optional<std::vector<t_einzuege>>()> im_block);

    void show_ruler(const t_linealdaten& daten);

    using TRuler::pixel;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    struct Zug {
        t_linealgriff griff;
        int versatz = 0;  // from the mouse to the marker's position
        QPoint punkt;
        // Taken when the drag begins, so that a refresh meanwhile finds the ruler's data unchanged.
        std::optional<std::vector<t_einzuege>> absaetze;
    };

    Zug zug_bei(QPoint punkt) const;
    t_linealdaten beim_zug(const Zug& zug) const;
    std::optional<t_absatz_layout> ergebnis(const Zug& zug) const;
    void zeige_zug();
    void zeichne_textbereich(QPainter& maler) const;
    void zeichne_tabs(QPainter& maler, const t_linealdaten& daten) const;
    void zeichne_einzuege(QPainter& maler, const t_linealdaten& daten) const;

    Leinwand& text_;
    std::function<void(const std::optional<t_absatz_layout>&)> abgelegt_;
    std::function<std::optional<std::vector<t_einzuege>>()> im_block_;
    t_linealdaten daten_;
    std::optional<Zug> zug_;
};
