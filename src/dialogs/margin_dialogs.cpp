/*
 * Shows the two dialogs for the margins of the text and for the header and footer of a section,
 * each beside a live picture of the page. Both edit copies and hand them back only after OK.
 * Randformular ties each field to a value in such a copy, so that limits, derived measures and
 * picture work from the same numbers. On a landscape page the margins are turned for display and
 * turned back for storing.
 */
#include <algorithm>
#include <vector>

#include "base/messages/pages.h"
#include "dialogs/controls/fields.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/page_sketch.h"
#include "dialogs/file_dialog.h"
#include "dialogs/page_dialogs.h"
#include "document/config.h"
#include "document/measures.h"
#include "document/page_geometry.h"
#include "files/defaults.h"
#include "layout/line_layout.h"
#include "platform/file_system.h"
#include "platform/qt_text.h"

namespace {

namespace Hilfe {
constexpr int bereichsraender = 1032;
constexpr int textlayout = 1033;
}  // namespace Hilfe

constexpr i32 c_rand = c_mindestfreiraum_rand_zoll;
constexpr i32 c_mindesthoehe = c_ein_zoll / 2;
constexpr i32 c_mindestbreite = c_ein_zoll;
// A centimetre has 4252 units: 9 * 4252 = 38268.
constexpr i32 c_groesster_standardtab = 38268;  // 9 cm

// A dialog of measures beside a picture of the page. Each field is tied to a value of the dialog's records, which
// follows it as soon as it is left, and so do the picture and the values derived.
class Randformular : public Formular {
public:
    // m_spalten must stay declared before m_vorschau, since members are initialised in that order
    // and the picture is put into the second column.
    Randformular(const QString& titel, int hilfe, const t_seitenskizze& seite)
        : Formular(titel, hilfe),
          m_spalten(inhalt().spalten<2>()),
          m_vorschau(m_spalten[1].gruppe("Vorschau").dazu(new t_vorschau(seite))) {}

    Feldraster felder() const { return m_spalten[0]; }

    // The address of `wert` is kept, so the value must outlive the form and must not move.
    void feld(Feldraster raster, const QString& beschriftung, i32& wert) {
        auto* const eingabe = raster.zeile(beschriftung, new Massfeld(wert));
        m_felder.push_back({eingabe, &wert});
        eingabe->beim_verlassen([this, eingabe, &wert] {
            // Takes over a readable entry that is not negative, without testing the limits.
            // Otherwise the record keeps its old value and the entry stays in the field until
            // pruefe() reads it.
            if (const std::optional<i32> mass = eingabe->mass(); eingabe->bearbeitet() && mass && *mass >= 0) {
                eingabe->setze(wert = *mass);
                frische_auf();
            }
        });
    }

    // `wert` is called anew at each refresh, so it must capture the records by reference and not
    // their values.
    void abgeleitet(Feldraster raster, const QString& beschriftung, std::function<i32()> wert) {
        m_anzeigen.push_back({raster.anzeige(beschriftung, {}), std::move(wert)});
        frische_auf();
    }

    // Reads the field of `wert` into it, or tells the user the limits.
    bool pruefe(i32& wert, i32 von, i32 bis) {
        // Looks for the address, not the number: two fields may hold the same measure. The value
        // must have been passed to feld() before, as the result of the search is used without a
        // test.
        Massfeld* const eingabe = std::ranges::find(m_felder, &wert, &t_feld::wert)->eingabe;
        const std::optional<i32> mass = eingabe->lies();
        if (!mass || !teste_wertebereich_zahl_komplex(von, bis, *mass))
            return weise_zurueck(eingabe);
        // Written only once it is within the limits, so a rejected entry does not reach the record
        // from here.
        wert = *mass;
        frische_auf();
        return true;
    }

private:
    struct t_feld {
        Massfeld* eingabe;
        const i32* wert;
    };

    void frische_auf() {
        for (const auto& [anzeige, wert] : m_anzeigen)
            anzeige->setText(zu_qt(formatiere_masseinheit(wert(), g_config.desktop.masseinheit)));
        m_vorschau->update();
    }

    std::array<Feldraster, 2> m_spalten;
    t_vorschau* m_vorschau;
    std::vector<t_feld> m_felder;
    std::vector<std::pair<QLabel*, std::function<i32()>>> m_anzeigen;
};

// Takes the layout by value and turns the copy; the caller's stays as stored.
t_text_layout wie_gezeigt(t_text_layout layout, const t_bereichs_layout& bereich) {
    vertausche_raender_fuer_querdruck(true, bereich, layout);
    return layout;
}

// A landscape page has no gutter to show, so the stored one stays.
t_text_layout wie_gespeichert(const t_text_layout& gezeigt, const t_bereichs_layout& bereich, i32 bundsteg) {
    t_text_layout layout = gezeigt;
    // Undoes the turn of wie_gezeigt. Shown as top 1000, bottom 2000, left 3000 and right 4000,
    // the margins are stored as left 1000, right 2000, top 4000 and bottom 3000. Reading from
    // `gezeigt` keeps a value from being overwritten before it is used.
    if (bereich.querformat) {
        layout.linker_rand = gezeigt.oberer_rand;
        layout.rechter_rand = gezeigt.unterer_rand;
        layout.oberer_rand = gezeigt.rechter_rand;
        layout.unterer_rand = gezeigt.linker_rand;
        layout.bundsteg = bundsteg;
    }
    return layout;
}

void waehle_folgedokument(t_text_layout& layout) {
    const Pfad bisher =
        layout.folgedokument.empty() ? Pfad() : finde_gespeicherten_pfad(layout.folgedokument, g.dateiname.ordner());
    const std::optional<Pfad> datei = waehle_naechste_datei(bisher);
    // If no file is chosen, the present link stays.
    if (datei)
        layout.folgedokument = datei->utf8();
}

void loesche_folgedokument(t_text_layout& layout) {
    // The message comes before the clearing, as it names the file that was linked.
    gib_fehler_aus(layout.folgedokument.empty() ? Meldung::keine_verkettung : Meldung::verkettung_aufgehoben,
                   Pfad(layout.folgedokument));
    layout.folgedokument = {};
}

}  // namespace

bool zeichne_seitenlayout(t_text_layout& layout) {
    const t_bereichs_layout& bereich = aktueller_bereich();
    const i32 breite = papierbreite_zoll();
    const i32 hoehe = papierhoehe_zoll();
    // The dialog's own copy, in the orientation shown. The fields, the derived measures and the
    // buttons for the next file all change this one.
    t_text_layout t = wie_gezeigt(layout, bereich);

    Randformular dialog("Textlayout", Hilfe::textlayout, {breite, hoehe, t});
    Feldraster raender = dialog.felder().gruppe("Ränder");
    dialog.feld(raender, "&Textanfang:", t.oberer_rand);
    dialog.feld(raender, "Text&ende:", t.unterer_rand);
    dialog.feld(raender, bereich.zweiseitig ? "Außen:" : "Lin&ker Rand:", t.linker_rand);
    dialog.feld(raender, bereich.zweiseitig ? "Innen:" : "&Rechter Rand:", t.rechter_rand);
    dialog.feld(raender, "&Bundsteg:", t.bundsteg);
    dialog.abgeleitet(raender, "Texthöhe:", [&] { return hoehe - t.oberer_rand - t.unterer_rand; });
    dialog.abgeleitet(raender, "Textbreite:", [&] { return breite - t.linker_rand - t.rechter_rand - t.bundsteg; });
    dialog.feld(dialog.felder(), "&Standard Tabs:", t.standardtab);
    auto [waehlen, loeschen] = dialog.felder().spalten<2>();
    waehlen.knopf("&Nächste Datei", [&] { waehle_folgedokument(t); });
    loeschen.knopf("Nä&chste löschen", [&] { loesche_folgedokument(t); });

    // Each limit is worked out from the current values of the other margins. On a page 120000 high
    // with 20000 below, the top margin may reach 100000 less c_mindesthoehe. The limit for the
    // gutter leaves out the left margin, but the check of the left margin counts the gutter, so at
    // least c_mindestbreite remains for the text. The first rejection ends the chain, and the user
    // gets one message at a time.
    const auto pruefe = [&] {
        return dialog.pruefe(t.standardtab, c_rand, c_groesster_standardtab) &&
               dialog.pruefe(t.oberer_rand, c_rand, hoehe - t.unterer_rand - c_mindesthoehe) &&
               dialog.pruefe(t.unterer_rand, c_rand, hoehe - t.oberer_rand - c_mindesthoehe) &&
               dialog.pruefe(t.bundsteg, 0, breite - t.rechter_rand - c_mindestbreite) &&
               dialog.pruefe(t.linker_rand, c_rand, breite - t.rechter_rand - t.bundsteg - c_mindestbreite) &&
               dialog.pruefe(t.rechter_rand, c_rand, breite - t.linker_rand - t.bundsteg - c_mindestbreite);
    };
    dialog.knopf("&Als Standard", [&] {
        if (pruefe())
            text_standard(wie_gespeichert(t, bereich, layout.bundsteg));
    });
    dialog.bei_ok(pruefe);
    if (!dialog.ausfuehren())
        return false;
    // The old gutter is read from `layout` before the assignment replaces it.
    layout = wie_gespeichert(t, bereich, layout.bundsteg);
    return true;
}

bool zeichne_bereichsraender(t_bereichs_layout& bereich, const t_text_layout& text) {
    t_bereichs_layout b = bereich;
    // Done before the form is built, so that the fields start with the adjusted values.
    mache_kopf_fusstexte_passend(b);
    const t_text_layout t = wie_gezeigt(text, b);
    // Holds a pointer to `b`, so textanfang() and textende() follow each edit. The margins in `t`
    // are fixed here.
    const t_seitenskizze seite{papierbreite_zoll(b), papierhoehe_zoll(b), t, &b};

    Randformular dialog("Bereich / Ränder", Hilfe::bereichsraender, seite);
    Feldraster felder = dialog.felder().gruppe("Ränder");
    dialog.feld(felder, "&Kopftextanfang:", b.kopftext_anfang);
    dialog.feld(felder, "K&opftexthöhe:", b.kopftext_hoehe);
    dialog.abgeleitet(felder, "Textanfang:", [&] { return seite.textanfang(); });
    dialog.abgeleitet(felder, "Textende:", [&] { return seite.textende(); });
    dialog.feld(felder, "F&ußtextende:", b.fusstext_ende);
    dialog.feld(felder, "&Fußtexthöhe:", b.fusstext_hoehe);

    const auto pruefe = [&] {
        const i32 fuer_kopf = seite.hoehe - c_rand - t.unterer_rand - c_mindesthoehe;
        // A function, unlike fuer_kopf, because the two checks of the header may change `b` first.
        // It gives the room that height and end of the footer share. If the header ends at 15000
        // and c_rand plus top margin is 20000, the larger one counts, and a page of 120000 leaves
        // 100000 less c_mindesthoehe.
        const auto fuer_fuss = [&] {
            return seite.hoehe - c_mindesthoehe -
                   std::max(b.kopftext_anfang + b.kopftext_hoehe, c_rand + t.oberer_rand);
        };
        return dialog.pruefe(b.kopftext_hoehe, 0, fuer_kopf) && dialog.pruefe(b.kopftext_anfang, c_rand, fuer_kopf) &&
               dialog.pruefe(b.fusstext_hoehe, 0, fuer_fuss() - b.fusstext_ende) &&
               dialog.pruefe(b.fusstext_ende, c_rand, fuer_fuss() - b.fusstext_hoehe);
    };
    dialog.knopf("&Als Standard", [&] {
        if (pruefe())
            bereich_standard(b);
    });
    dialog.bei_ok(pruefe);
    if (!dialog.ausfuehren())
        return false;
    bereich = std::move(b);
    return true;
}
