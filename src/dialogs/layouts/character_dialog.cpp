#include "base/colours.h"
#include "base/messages/dialogs.h"
#include "dialogs/controls/font_sample.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/changes.h"
#include "document/config.h"
#include "document/measures.h"
#include "layout/font_table.h"
#include "platform/fonts.h"

namespace {

constexpr int c_hilfe_zeichenlayout = 1000;

constexpr i32 c_kleinste_schrift = 3;
constexpr i32 c_groesste_schrift = 720;
constexpr i32 c_groesster_versatz = 127 * c_ein_punkt;
constexpr double c_probenschrift = 32;  // 24 points in pixels

// Character spacing or vertical position: a direction and an amount.
class Versatz {
public:
    struct Richtung {
        const char* beschriftung;
        i32 vorgabe;
    };
    enum { normal, negativ, positiv };

    Versatz() = default;
    Versatz(Feldraster ort, const std::array<Richtung, 3>& richtungen, const QString& beschriftung, i16 wert) {
        const bool gemischt = wert == c_mass_gemischt;
        m_richtung = ort.optionen(
            {richtungen[normal].beschriftung, richtungen[negativ].beschriftung, richtungen[positiv].beschriftung},
            gemischt    ? -1
            : wert == 0 ? normal
            : wert < 0  ? negativ
                        : positiv);
        m_betrag = ort.zeile(beschriftung, new Massfeld(gemischt ? std::nullopt : std::optional(std::abs(wert)),
                                                        Massfeld::Einheit::punkt));
        m_betrag->setMaxLength(9);
        m_richtung->bei_wahl([betrag = m_betrag, richtungen](int wahl) {
            if (wahl == normal || betrag->text().isEmpty() || betrag->lies() == 0)
                betrag->setze(richtungen[wahl].vorgabe);
        });
    }

    // An empty amount changes nothing. `minimum` is the lower limit that the range message names.
    bool uebernimm(t_attribute& gueltig, Attribut attribut, i16& feld, i32 minimum) const {
        if (m_betrag->text().isEmpty())
            return true;
        const std::optional<i32> betrag = m_betrag->lies();
        if (!betrag)
            return false;
        const i32 wert = m_richtung->wert() == negativ ? -std::abs(*betrag) : *betrag;
        if (wert != feld && !teste_wertebereich_zahl_komplex(minimum, c_groesster_versatz, std::abs(wert)))
            return weise_zurueck(m_betrag);
        aendere(gueltig, attribut, feld, wert);
        return true;
    }

private:
    Optionsgruppe* m_richtung = nullptr;
    Massfeld* m_betrag = nullptr;
};

// A style that differs over the block shows checked if the first character has it.
Kaestchen* neues_stilkaestchen(const QString& beschriftung, const t_zeichen_layout& layout, Stil stil) {
    const bool an = layout.stil.any(stil);
    const bool gemischt = layout.stil_gemischt.any(stil);
    auto* kaestchen = new Kaestchen(beschriftung, gemischt && !an ? std::nullopt : std::optional(an));
    kaestchen->setTristate(gemischt);
    return kaestchen;
}

void uebernimm_stil(t_zeichen_layout& layout, Attribut attribut, Stil stil, const Kaestchen* kaestchen) {
    if (const std::optional<bool> an = kaestchen->aenderung()) {
        layout.stil.setze(stil, *an);
        layout.stil_gemischt.loesche(stil);
        layout.gueltig.setze(attribut);
    }
}

class TZeichenlayoutDlg : public Formular {
public:
    explicit TZeichenlayoutDlg(t_zeichen_layout& layout)
        : Formular("Zeichenlayout", c_hilfe_zeichenlayout), m_layout(layout) {
        auto [links, rechts] = inhalt().spalten<2>();
        baue_schriftwahl(links);
        auto [abstand, position] = links.gruppen<2>({"Abstand", "Position"});
        m_laufweite = Versatz(abstand, {{{"Norma&l", 0}, {"Schmaler", c_ein_punkt}, {"&Breiter", c_ein_punkt}}},
                              "um:", layout.laufweite_zoll);
        m_vertikal = Versatz(position,
                             {{{"N&ormal", 0}, {"Ho&chgestellt", 4 * c_ein_punkt}, {"&Tiefgestellt", 2 * c_ein_punkt}}},
                             "u&m:", layout.vertikal_zoll);
        baue_attribute(rechts.gruppe("Attribute"));
        inhalt().dazu(m_probe);

        knopf("&Als Standard", [this] { als_standard(); });
        bei_ok([this] { return speichere(); });
        zeige_schriftprobe();
    }

private:
    void baue_schriftwahl(Feldraster ort) {
        const auto zeige = [this] { zeige_schriftprobe(); };
        ort.darunter("&Schrift", m_schrift->mit_eingabe(64));
        for (const t_unikater_font& schrift : g_unikate_fonts())
            m_schrift->AddString(schrift.name);
        m_schrift->setze(m_layout.font == c_font_gemischt ? std::string()
                                                          : ermittle_namen_aus_unikater_nummer(m_layout.font));
        connect(m_schrift, &QComboBox::currentTextChanged, this, zeige);

        auto [links, rechts] = ort.spalten<2>();
        auto* groessen = links.darunter("&Größe", new OffeneCombo(m_groesse, 6, 18));
        for (const int groesse : c_schriftgroessen)
            groessen->liste()->AddString(str1(groesse));
        m_groesse->setze(falls_einheitlich(m_layout.groesse, c_groesse_gemischt));
        groessen->bei_aenderung(zeige);

        m_farbe = rechts.darunter("Farb&e", new OffeneCombo(new Textfeld, 6, 18));
        for (int farbe = 0; farbe <= c_farbe_standard; ++farbe)
            m_farbe->liste()->AddItemWithBitmap(farbe == c_farbe_standard ? "Auto" : farbname(farbe),
                                                farbmuster(farbe));
        m_farbe->setze(m_farbe->liste()->eintrag(m_layout.farbe));
        m_farbe->bei_aenderung(zeige);
    }

    void baue_attribute(Feldraster ort) {
        m_fett = ort.dazu(neues_stilkaestchen("&Fett", m_layout, Stil::fett));
        m_kursiv = ort.dazu(neues_stilkaestchen("&Kursiv", m_layout, Stil::kursiv));
        for (Kaestchen* kaestchen : {m_fett, m_kursiv})
            kaestchen->bei_klick([this] { zeige_schriftprobe(); });
        ort.abstand();
        m_unterstreichung = ort.optionen({"&Nicht unterstrichen", "&Unterstrichen", "Wort unterstrichen",
                                          "Doppelt unterstrichen", "Durchgestrichen", "Überstrichen"},
                                         static_cast<int>(m_layout.unterstreichung));
        ort.abstand();
        m_invers = ort.dazu(neues_kaestchen("&Invers", m_layout.invers));
        m_rahmen = ort.dazu(neues_kaestchen("&Rahmen", m_layout.rahmen));
        m_inhalt = ort.dazu(neues_kaestchen("Inhaltsver&zeichnis", m_layout.inhalt));
        m_stichwort = ort.dazu(neues_kaestchen("Stich&wort", m_layout.stichwort));
    }

    // The installed family that the field names, in whatever case.
    const t_unikater_font* gewaehlte_schrift() const {
        const int index = m_schrift->findText(m_schrift->currentText(), Qt::MatchFixedString);
        return index < 0 ? nullptr : &g_unikate_fonts()[index];
    }

    void zeige_schriftprobe() {
        const t_unikater_font* const schrift = gewaehlte_schrift();
        const std::optional<int> farbe = m_farbe->liste()->auswahl();
        Textstil stil;
        if (schrift && farbe && m_groesse->zahl() >= 1) {
            const QColor rgb = QColor::fromRgb(ermittle_farbe_aus_zahl(*farbe));
            stil = {&Schrift::hole(schrift->name, m_fett->an(), m_kursiv->an()),
                    c_probenschrift,
                    {static_cast<u8>(rgb.red()), static_cast<u8>(rgb.green()), static_cast<u8>(rgb.blue())}};
        }
        m_probe->zeige("MORVEK IV für Windows"_t, stil);
    }

    void als_standard() {
        if (m_layout.font == c_font_gemischt) {
            gib_fehler_aus(Meldung::keine_schrift_aktiv);
            return;
        }
        const std::optional<i32> groesse = m_groesse->lies(c_kleinste_schrift, c_groesste_schrift);
        if (!groesse) {
            gib_fehler_aus("Die eingegebene Schriftgröße ist falsch!"_t);
            return;
        }
        const std::string familie = gewaehlte_schrift() ? gewaehlte_schrift()->name : m_schrift->wert();
        if (!frage_ja_nein(Meldung::als_standardschrift, familie + F(i64{*groesse}, 4)))
            return;
        g_config.normal_layout.zeichen.font = ermittle_unikate_nummer_aus_namen(familie);
        g_config.normal_layout.zeichen.groesse = static_cast<i16>(*groesse);
    }

    bool uebernimm_schrift(t_zeichen_layout& z) const {
        const t_unikater_font* const schrift = gewaehlte_schrift();
        if (schrift && schrift->name != ermittle_namen_aus_unikater_nummer(z.font))
            aendere(z.gueltig, Attribut::font, z.font, schrift->nummer);

        if (z.groesse != c_groesse_gemischt || !m_groesse->text().isEmpty()) {
            const std::optional<i32> groesse = m_groesse->lies(c_kleinste_schrift, c_groesste_schrift);
            if (!groesse)
                return false;
            aendere(z.gueltig, Attribut::groesse, z.groesse, *groesse);
        }

        if (const std::optional<int> farbe = m_farbe->liste()->auswahl()) {
            aendere(z.gueltig, Attribut::farbe, z.farbe, *farbe);
        } else if (z.farbe != c_farbe_gemischt) {
            gib_fehler_aus("Die eingegebene Farbe ist falsch!");
            return weise_zurueck(m_farbe);
        }
        return true;
    }

    bool speichere() {
        t_zeichen_layout z = m_layout;
        if (!uebernimm_schrift(z) || !m_laufweite.uebernimm(z.gueltig, Attribut::laufweite, z.laufweite_zoll, 0) ||
            !m_vertikal.uebernimm(z.gueltig, Attribut::vertikal, z.vertikal_zoll, -c_groesster_versatz))
            return false;
        uebernimm_stil(z, Attribut::fett, Stil::fett, m_fett);
        uebernimm_stil(z, Attribut::kursiv, Stil::kursiv, m_kursiv);
        uebernimm(z.gueltig, Attribut::unterstreichung, z.unterstreichung, m_unterstreichung);
        uebernimm(z.gueltig, Attribut::invers, z.invers, m_invers);
        uebernimm(z.gueltig, Attribut::rahmen, z.rahmen, m_rahmen);
        uebernimm(z.gueltig, Attribut::inhalt, z.inhalt, m_inhalt);
        uebernimm(z.gueltig, Attribut::stichwort, z.stichwort, m_stichwort);
        m_layout = z;
        return true;
    }

    t_zeichen_layout& m_layout;
    TKalumCombo* m_schrift = new TKalumCombo;
    Zahlfeld* m_groesse = new Zahlfeld;
    OffeneCombo* m_farbe;
    Versatz m_laufweite;
    Versatz m_vertikal;
    Optionsgruppe* m_unterstreichung;
    Kaestchen *m_fett, *m_kursiv, *m_invers, *m_rahmen, *m_inhalt, *m_stichwort;
    Schriftprobe* m_probe = new Schriftprobe({460, 60});
};

}  // namespace

bool oeffne_zeichenlayout_fenster(t_zeichen_layout& layout) {
    return TZeichenlayoutDlg(layout).ausfuehren();
}
