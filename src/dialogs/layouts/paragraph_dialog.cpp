/*
 * Edits indents, spacing, alignment and pagination of a paragraph layout and opens further dialogs
 * for characters, frame and tabs. Those dialogs work on m_layout, a private copy of the caller's
 * layout. On OK, speichere copies m_layout once more, adds what was entered in the fields here and
 * writes the result to m_ziel only when each field could be read. Validity bits are cleared before
 * the dialog is built, so afterwards they tell what was changed in it.
 */
#include "base/units.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/changes.h"
#include "dialogs/layouts/line_spacing.h"
#include "layout/indent_limits.h"

#include <QGridLayout>

namespace {

constexpr int c_hilfe_absatzlayout = 1001;

// Paragraph spacing is stored as u16, so a larger limit here must still fit into that type.
constexpr i32 c_groesster_absatzabstand = 6 * c_ein_zoll;
constexpr i32 c_groesster_zeilenabstand = 3 * c_ein_zoll;

struct t_einzugsfeld {
    const t_einzugsart* art;
    Massfeld* feld;
};

// `wert` points to a member, not into an object: the box is filled from m_layout, but its state is
// later stored in the copy that speichere makes.
struct t_schalter {
    Komponente komponente;
    boolean_3 t_absatz_layout::*wert;
    Kaestchen* kaestchen;
};

Massfeld* neues_punktfeld(std::optional<i32> wert) {
    return new Massfeld(wert, Massfeld::Einheit::punkt);
}

// False means only that an edited field gave no value within the limits. A field left alone counts
// as success and changes nothing.
bool uebernimm_abstand(t_komponenten& gueltig, Komponente komponente, u16& abstand, Massfeld* feld) {
    if (!feld->bearbeitet())
        return true;
    const std::optional<i32> wert = feld->lies(0, c_groesster_absatzabstand);
    if (wert)
        aendere(gueltig, komponente, abstand, *wert);
    return wert.has_value();
}

// The fields of groups one above the other begin level.
void richte_felder_aus(std::initializer_list<Feldraster> gruppen) {
    int breite = 0;
    // The first pass finds the widest entry of column 0 over all groups, the second gives that
    // width to each of them: with 80 and 110, both get 110. Cells may be empty or hold no widget,
    // hence the two checks.
    for (const Feldraster& gruppe : gruppen)
        for (int zeile = 0; zeile < gruppe.raster()->rowCount(); ++zeile)
            if (const QLayoutItem* const eintrag = gruppe.raster()->itemAtPosition(zeile, 0);
                eintrag && eintrag->widget())
                breite = std::max({breite, eintrag->widget()->minimumWidth(), eintrag->sizeHint().width()});
    for (const Feldraster& gruppe : gruppen)
        gruppe.raster()->setColumnMinimumWidth(0, breite);
}

class TAbsatzlayout : public Formular {
public:
    TAbsatzlayout(t_absatz_layout& layout, std::optional<std::vector<t_einzuege>> absaetze)
        : Formular("Absatzlayout: " + zu_qt(liefere_kompletten_namen(layout)), c_hilfe_absatzlayout),
          m_ziel(layout),
          m_layout(layout),
          m_absaetze(std::move(absaetze)) {
        hilfe_knopf()->setText("Hilfe");
        // The first line is shown as its distance from the left indent, and where the left indents differ, so do
        // these distances.
        m_layout.erstzeileneinzug_gemischt = layout.erstzeileneinzug_gemischt || layout.linker_einzug_gemischt;
        auto [links, rechts] = inhalt().spalten<2>();
        const Feldraster einzug = links.gruppe("Einzug");
        const Feldraster abstand = links.gruppe("Abstand");
        baue_einzuege(einzug);
        baue_abstaende(abstand);
        // Measures the labels, so both groups must be filled by now.
        richte_felder_aus({einzug, abstand});
        // Options stand in the order of t_formatierung, the same as in liefere_ausrichtungstring.
        m_ausrichtung = rechts.gruppe("Ausrichtung")
                            .optionen({"&Linksbündig", "&Rechtsbündig", "Z&entriert", "&Blocksatz", "Austreiben&d"},
                                      static_cast<int>(layout.ausrichtung));
        const Feldraster paginierung = rechts.gruppe("Paginierung");
        baue_schalter(paginierung, "Seitenumbr&uch vorher", Komponente::seitenumbruch_vorher,
                      &t_absatz_layout::seitenumbruch_vorher);
        baue_schalter(paginierung, "Absatz ni&cht trennen", Komponente::zusammenhalten,
                      &t_absatz_layout::zusammenhalten);
        baue_schalter(paginierung, "&Mit Nächstem zusammen", Komponente::mit_naechstem,
                      &t_absatz_layout::mit_naechstem);
        baue_schalter(links, "Absatz &korrekturlesen", Komponente::korrekturlesen, &t_absatz_layout::korrekturlesen);
        baue_schalter(rechts, "Au&fzählungspunkt", Komponente::aufzaehlung, &t_absatz_layout::aufzaehlung);

        unterdialog("&Zeichen", [this] { oeffne_zeichenlayout_fenster(m_layout.zeichen); });
        unterdialog("R&ahmen", [this] { oeffne_umrahmungs_fenster(m_layout); });
        // Tab changes are collected in a member, so they last from one opening of the tab dialog
        // to the next.
        unterdialog("&Tabulator", [this] { oeffne_tab_fenster(m_layout, m_tab_aenderungen); });
        bei_ok([this] { return speichere(); });
    }

private:
    void unterdialog(const QString& beschriftung, std::function<void()> oeffne) {
        knopf(beschriftung, [this, oeffne = std::move(oeffne)] {
            oeffne();
            ok_knopf()->setFocus();
        });
    }

    // The order matters beyond the display: uebernimm_einzuege goes through m_einzuege from front
    // to back, so the limits for the first line are worked out when new left and right indents are
    // already set.
    void baue_einzuege(Feldraster ort) {
        for (const auto& [beschriftung, art] : {std::pair{"V&on links", &c_linker_einzug},
                                                {"Vo&n rechts", &c_rechter_einzug},
                                                {"Er&ste Zeile", &c_erstzeileneinzug}})
            m_einzuege.push_back({art, ort.zeile(beschriftung, new Massfeld(art->wert(m_layout)))});
    }

    void baue_abstaende(Feldraster ort) {
        m_vor =
            ort.zeile("&Vor Absatz", neues_punktfeld(falls_einheitlich(m_layout.abstand_vor_zoll, c_abstand_gemischt)));
        m_nach = ort.zeile("&Hinter Absatz",
                           neues_punktfeld(falls_einheitlich(m_layout.abstand_nach_zoll, c_abstand_gemischt)));

        const std::optional<i32> abstand = falls_einheitlich(m_layout.zeilenabstand_zoll, c_mass_gemischt);
        m_zeilenart = ort.zeile("Ze&ilen", new TKalumCombo);
        for (const t_zeilenabstand& art : c_zeilenabstaende)
            m_zeilenart->AddString(txt(art.name));
        // No entry is selected when the spacing is not uniform.
        m_zeilenart->setCurrentIndex(abstand ? zeilenabstandsart(*abstand) : -1);
        m_zeilenwert = ort.zeile("&Wert", neues_punktfeld(abstand ? std::optional(std::abs(*abstand)) : std::nullopt));
        // Connected only after the list is filled and its entry selected. Otherwise opening the
        // dialog would already set m_zeilenvorgabe, and a spacing of 200 would turn into the
        // preset 150. The index goes straight into the table, so the list must not be cleared or
        // set to -1 from here on.
        connect(m_zeilenart, &QComboBox::currentIndexChanged, this, [this](int art) {
            m_zeilenvorgabe = c_zeilenabstaende[art].vorgabe;
            // The field shows the amount without its sign, while m_zeilenvorgabe keeps it: for
            // layout_zweizeilig 3600 is shown and -3600 kept.
            m_zeilenwert->setze(std::abs(*m_zeilenvorgabe));
        });
    }

    void baue_schalter(Feldraster ort, const QString& beschriftung, Komponente komponente,
                       boolean_3 t_absatz_layout::*wert) {
        m_schalter.push_back({komponente, wert, ort.dazu(neues_kaestchen(beschriftung, m_layout.*wert))});
    }

    // Can stop halfway with some indents already set in `a`, which therefore has to be a copy that
    // the caller drops on false.
    bool uebernimm_einzuege(t_absatz_layout& a) const {
        for (const auto& [art, feld] : m_einzuege) {
            if (!feld->bearbeitet())
                continue;
            // Limits depend on `a` as changed so far, so they are fetched anew for each field.
            const t_grenzen grenzen = art->grenzen(a, m_absaetze, aktueller_satzspiegel());
            const std::optional<i32> wert = feld->lies(grenzen.minimum, grenzen.maximum);
            if (!wert)
                return false;
            art->setze(a, *wert);
        }
        return true;
    }

    // A typed value takes precedence over the preset of a chosen kind; without either, the spacing
    // stays as it is. Typed amounts have no sign, so an exact height gets it here: 1200 is stored
    // as -1200, but as extra space 200 stays 200.
    bool uebernimm_zeilenabstand(t_absatz_layout& a) const {
        std::optional<i32> abstand = m_zeilenvorgabe;
        if (m_zeilenwert->bearbeitet()) {
            abstand = m_zeilenwert->lies(0, c_groesster_zeilenabstand);
            if (!abstand)
                return false;
            if (m_zeilenart->currentIndex() == c_art_fester_abstand)
                abstand = -*abstand;
        }
        if (abstand)
            aendere(a.gueltig, Komponente::zeilenabstand, a.zeilenabstand_zoll, *abstand);
        return true;
    }

    // The first field that fails ends the attempt, and neither m_ziel nor m_layout has changed by
    // then, so the next OK starts again from the same state. Nothing after these checks can fail.
    bool speichere() {
        t_absatz_layout a = m_layout;
        if (!uebernimm_abstand(a.gueltig, Komponente::abstand_vor, a.abstand_vor_zoll, m_vor) ||
            !uebernimm_abstand(a.gueltig, Komponente::abstand_nach, a.abstand_nach_zoll, m_nach) ||
            !uebernimm_einzuege(a) || !uebernimm_zeilenabstand(a))
            return false;
        uebernimm(a.gueltig, Komponente::ausrichtung, a.ausrichtung, m_ausrichtung);
        for (const t_schalter& schalter : m_schalter)
            uebernimm(a.gueltig, schalter.komponente, a.*schalter.wert, schalter.kaestchen);
        m_ziel = a;
        return true;
    }

    // Refers to the caller's layout, which must outlive the dialog.
    t_absatz_layout& m_ziel;
    t_absatz_layout m_layout;  // with what the three further dialogs changed
    std::optional<std::vector<t_einzuege>> m_absaetze;
    t_tabs m_tab_aenderungen;
    std::optional<i32> m_zeilenvorgabe;  // of a kind that the user chose

    std::vector<t_einzugsfeld> m_einzuege;
    std::vector<t_schalter> m_schalter;
    // Set by baue_abstaende and without a value before that.
    Massfeld *m_vor, *m_nach, *m_zeilenwert;
    TKalumCombo* m_zeilenart;
    Optionsgruppe* m_ausrichtung;
};

}  // namespace

// Both sets of validity bits are cleared in the caller's layout itself, before the constructor
// copies it. They stay cleared if the user cancels, while the other values are then unchanged.
bool oeffne_absatzlayout_fenster(t_absatz_layout& layout, std::optional<std::vector<t_einzuege>> absaetze) {
    layout.gueltig = {};
    layout.zeichen.gueltig = {};
    return TAbsatzlayout(layout, std::move(absaetze)).ausfuehren();
}
