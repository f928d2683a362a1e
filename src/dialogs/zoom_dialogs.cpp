/*
 * Asks for a whole number within a range, typed or picked from a list. The three functions hand
 * their texts, range and suggestions to one shared form, whose OK handler checks the range before
 * erfrage() stores the number. The document zoom also ties a page-width box to the number.
 */
#include "dialogs/zoom_dialogs.h"

#include "base/strings.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"

namespace {

namespace Hilfe {
constexpr int formelgroesse = 4003;
constexpr int vergroesserung = 7001;
constexpr int vergroesserungsstufe = 7003;
}  // namespace Hilfe

struct t_zahlenwahl {
    const char* titel;
    const char* beschriftung;
    int hilfe;
    i32 minimum;
    i32 maximum;
    std::vector<int> vorschlaege;
};

// A whole number, typed or taken from a list of the usual ones.
class Zahlenwahl : public Formular {
public:
    Zahlenwahl(const t_zahlenwahl& art, i32 wert)
        : Formular(art.titel, art.hilfe),
          feld(new Zahlfeld({}, Bereichsmeldung::tragen_sie_ein)),
          combo(inhalt().darunter(art.beschriftung, new OffeneCombo(feld, static_cast<int>(art.vorschlaege.size())))) {
        // The longest entry is as long as the maximum: three characters for 400, two for 72.
        feld->setMaxLength(static_cast<int>(str1(art.maximum).size()));
        for (const int vorschlag : art.vorschlaege)
            combo->liste()->AddString(str1(vorschlag));
        combo->setze(str1(wert));
        combo->liste()->bei_doppelklick([this] { accept(); });
        // The bounds are copied because `art` can be a temporary that is gone before the dialog
        // runs.
        bei_ok([this, von = art.minimum, bis = art.maximum] { return feld->lies(von, bis).has_value(); });
    }

    template <class Zahl>
    bool erfrage(Zahl& wert) {
        if (!ausfuehren())
            return false;
        // Dereferenced without a test, as the OK handler has already read a valid number.
        wert = static_cast<Zahl>(*feld->zahl());
        return true;
    }

    // Must stay declared before `combo`, whose initializer uses it.
    Zahlfeld* const feld;
    OffeneCombo* const combo;
};

}  // namespace

bool oeffne_zoomfenster(i16& prozent) {
    return Zahlenwahl(
               {"Vergrößerungsstufe", "&Zoom %", Hilfe::vergroesserungsstufe, 50, 400, {50, 100, 150, 200, 300, 400}},
               prozent)
        .erfrage(prozent);
}

bool oeffne_sizefenster(u16& groesse) {
    return Zahlenwahl({"Formelgröße", "&Größe (Pt):", Hilfe::formelgroesse, 6, 72, {8, 10, 12, 14, 18, 24, 36, 48, 72}},
                      groesse)
        .erfrage(groesse);
}

bool oeffne_zoomfenster_Mvk(t_zoomdaten& zoom, int seitenbreitenzoom) {
    Zahlenwahl dialog(
        {"Vergrößerung", "&Zoom (%):", Hilfe::vergroesserung, 10, 400, {50, 75, 100, 125, 150, 200, 300, 400}},
        zoom.prozent);
    // The box starts checked only if the stored zoom still fits the window, give or take one: 118
    // against 119 passes, 125 does not.
    Kaestchen* const seitenbreite = dialog.inhalt().kaestchen(
        "&Seitenbreite", zoom.seitenbreite && std::abs(seitenbreitenzoom - zoom.prozent) <= 1);
    seitenbreite->bei_klick([&] {
        if (seitenbreite->an())
            dialog.combo->setze(str1(seitenbreitenzoom));
    });
    dialog.combo->bei_aenderung([&] { seitenbreite->setChecked(false); });
    if (!dialog.erfrage(zoom.prozent))
        return false;
    zoom.seitenbreite = seitenbreite->an();
    return true;
}
