/*
 * Lets the user choose the frame and shading of a paragraph. Options for the kinds and boxes for
 * the single lines act on each other: choosing a kind clears the boxes, and clicking a box sets
 * the kind anew from the ticked lines. The layout is written only in the OK handler, so cancelling
 * leaves it as it was.
 */
#include "dialogs/controls/form.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/changes.h"
#include "document/paragraph_layout.h"

namespace {

constexpr int c_hilfe_absatzeinfassung = 1074;

using t_rahmenteil = std::pair<const char*, u8>;

// The letter after & is the keyboard shortcut. Those marked in this dialog all differ, so a new
// label needs a free one.
constexpr t_rahmenteil c_rahmenarten[] = {{"Ke&in", Rahmen::keiner},
                                          {"&Trennkasten / Tabellenzeilen", Rahmen::trennkasten},
                                          {"&Kasten / Tabellenspalten", Rahmen::kasten},
                                          {"T&abelleninnengitter", Rahmen::innengitter},
                                          {"Ta&bellengitter", Rahmen::gitter}};
constexpr t_rahmenteil c_linien[] = {
    {"&oben", Rahmen::oben}, {"&unten", Rahmen::unten}, {"&links", Rahmen::links}, {"&rechts", Rahmen::rechts}};

// A frame is either one of the kinds or a set of single lines.
class TRahmen : public Formular {
public:
    explicit TRahmen(t_absatz_layout& layout) : Formular("Absatzeinfassung", c_hilfe_absatzeinfassung) {
        auto [rahmen, linien, raster] = inhalt().gruppen<3>({"Rahmen", "Linie", "Raster"});
        for (const auto& [beschriftung, art] : c_rahmenarten)
            rahmen.dazu(m_art->option(beschriftung, art));
        m_art->setze(layout.rahmen);
        // Set up after the first setze, and reads m_linien only when it runs, so it also reaches
        // the boxes added below.
        m_art->bei_wahl([this](int) {
            for (const auto& [kaestchen, linie] : m_linien)
                kaestchen->setChecked(false);
        });

        for (const auto& [beschriftung, linie] : c_linien) {
            m_linien.emplace_back(linien.kaestchen(beschriftung, layout.rahmen & linie), linie);
            // With the top and left boxes ticked this passes Rahmen::oben | Rahmen::links, with
            // none ticked 0.
            m_linien.back().first->bei_klick([this] { m_art->setze(gewaehlte_linien()); });
        }

        const Optionsgruppe* const schattierung =
            raster.optionen({"Kei&n", "H&ell", "&Mittel", "&Dunkel"}, static_cast<int>(layout.schattierung));
        bei_ok([this, &layout, schattierung] {
            // With neither a kind nor a line chosen, the frame and its validity bit stay
            // untouched.
            if (m_art->wert() || gewaehlte_linien() != 0)
                aendere(layout.gueltig, Komponente::rahmen, layout.rahmen,
                        m_art->wert().value_or(0) | gewaehlte_linien());
            uebernimm(layout.gueltig, Komponente::schattierung, layout.schattierung, schattierung);
            return true;
        });
    }

private:
    int gewaehlte_linien() const {
        int linien = 0;
        for (const auto& [kaestchen, linie] : m_linien)
            linien |= kaestchen->an() ? linie : 0;
        return linien;
    }

    Optionsgruppe* m_art = new Optionsgruppe(this);
    std::vector<std::pair<Kaestchen*, u8>> m_linien;
};

}  // namespace

bool oeffne_umrahmungs_fenster(t_absatz_layout& layout) {
    return TRahmen(layout).ausfuehren();
}
