/*
 * Runs the form for the layout of one area: page numbering, columns, headers, counters and
 * footnotes. The form is filled from a copy of the caller's layout and writes back to that copy.
 * Fields that can hold invalid input are read in the OK handler, which can refuse them, while
 * plain choices are read after the dialog has ended with OK. Only then does the copy replace the
 * caller's layout, so Cancel leaves it as it was.
 */
#include <algorithm>

#include "dialogs/controls/fields.h"
#include "dialogs/controls/form.h"
#include "dialogs/page_dialogs.h"
#include "document/page_geometry.h"

namespace {

constexpr int c_hilfe_bereichslayout = 1010;

constexpr int c_groesste_startnummer = 9999;
constexpr i32 c_mindestspaltenbreite_zoll = 2700;

// The gap is what remains of a column's share of the text width beyond the minimum column width,
// rounded down to a multiple of 135. With a text width of 9000 and 2 columns, 4500 - 2700 = 1800
// gives 13 * 135 = 1755, before the upper cap. Text too narrow for the columns gives a negative
// value, which becomes 0. `spalten` is a divisor and must not be 0.
i32 groesster_spaltenabstand(i32 textbreite, int spalten) {
    constexpr i32 schritt = 135;
    constexpr i32 hoechstens = 4 * c_ein_zoll;
    return std::clamp((textbreite / spalten - c_mindestspaltenbreite_zoll) / schritt * schritt, 0, hoechstens);
}

// Counts a full gap with each column, the last one included: a text width of 9000 and a gap of
// 1755 give 9000 / 4455 = 2 columns. The result is 0 when not even one column with its gap fits.
int groesste_spaltenzahl(i32 textbreite, i32 abstand) {
    return std::clamp(textbreite / (abstand + c_mindestspaltenbreite_zoll), 0, c_max_spalten);
}

// A numbering that runs on from the area before, or starts at a number of its own.
class Numerierung {
public:
    // With running numbering the number field starts empty, so the stored start number is not
    // shown.
    Numerierung(Feldraster raster, const QString& beschriftung, bool fortlaufend, u16 start)
        : m_fortlaufend(raster.kaestchen(beschriftung, fortlaufend)),
          m_start(raster.zeile("Beginnen mit:", new Zahlfeld(fortlaufend ? std::nullopt : std::optional<i32>(start),
                                                             Bereichsmeldung::tragen_sie_ein))) {
        verbinde_mit_automatik(m_start, m_fortlaufend);
    }

    // With running numbering the number field is not read: `start` keeps its value and the result
    // is true. Otherwise a refused number leaves `start` alone and gives false, but `fortlaufend`
    // has been updated by then.
    bool lies(bool& fortlaufend, u16& start) const {
        fortlaufend = m_fortlaufend->an();
        const std::optional<i32> zahl = fortlaufend ? start : m_start->lies(0, c_groesste_startnummer);
        start = static_cast<u16>(zahl.value_or(start));
        return zahl.has_value();
    }

private:
    // Members are initialised in the order of their declaration, so the tick box enters the form
    // before the number field.
    Kaestchen* m_fortlaufend;
    Zahlfeld* m_start;
};

// Radio buttons in one row, with the values 0, 1, 2 ...
template <std::size_t anzahl>
Optionsgruppe* optionsreihe(Feldraster raster, const std::array<const char*, anzahl>& beschriftungen, int wert) {
    auto* const gruppe = new Optionsgruppe(raster.flaeche());
    int nummer = 0;
    // The position of a label becomes the value of its button, so the labels must stand in the
    // order of the enum values that callers cast to and from int.
    for (Feldraster spalte : raster.spalten<anzahl>()) {
        spalte.dazu(gruppe->option(beschriftungen[nummer], nummer));
        ++nummer;
    }
    gruppe->setze(wert);
    return gruppe;
}

// Keeps the old value when no button of the group is chosen.
template <typename Auswahl>
void lies_option(const Optionsgruppe* gruppe, Auswahl& wert) {
    wert = static_cast<Auswahl>(gruppe->wert().value_or(static_cast<int>(wert)));
}

// The gap is read first because the limit for the column count depends on it. Both are stored
// together, and only if both were accepted.
bool lies_spalten(Zahlfeld* anzahl, Massfeld* abstand, t_bereichs_layout& bereich) {
    const i32 textbreite = papierbreite_zoll(bereich) - linker_rand_zoll(bereich) - rechter_rand_zoll(bereich);
    const std::optional<i32> luecke = abstand->lies(0, groesster_spaltenabstand(textbreite, bereich.s_spalten.anzahl));
    const std::optional<i32> spalten =
        luecke ? anzahl->lies(1, groesste_spaltenzahl(textbreite, *luecke)) : std::nullopt;
    if (spalten)
        bereich.s_spalten = {static_cast<i16>(*spalten), *luecke};
    return spalten.has_value();
}

}  // namespace

bool fuehre_bereichsdialog_durch(t_bereichs_layout& bereich, const t_text_layout& text) {
    // All changes, those made through the margins button included, go to this copy until OK.
    t_bereichs_layout b = bereich;
    Formular dialog("Bereichslayout", c_hilfe_bereichslayout);
    auto [links, mitte, rechts] = dialog.inhalt().spalten<3>();

    Feldraster seitengruppe = links.gruppe("Seitennumerierung");
    const Numerierung seiten(seitengruppe, "F&ortlaufend", b.seiten_fortlaufend, b.startseite);
    auto* const seitenstil =
        optionsreihe(seitengruppe, std::array{"1", "i", "I", "a", "A"}, static_cast<int>(b.seitennummernstil));
    auto* const wechsel =
        links.gruppe("Bereichswechsel")
            .optionen({"&Fortlaufend", "Ne&ue Seite", "&Gerade", "Ungera&de"}, static_cast<int>(b.wechsel));
    // Nothing comes before the main area.
    wechsel->knopf(static_cast<int>(t_bereichswechsel::fortlaufend))
        ->setEnabled(&aktueller_bereich() != &g.text_layout.bereich);

    Feldraster spaltengruppe = mitte.gruppe("Spalten");
    auto* const anzahl =
        spaltengruppe.zeile("Anzah&l:", new Zahlfeld(b.s_spalten.anzahl, Bereichsmeldung::tragen_sie_ein));
    auto* const abstand = spaltengruppe.zeile("A&bstand:", new Massfeld(b.s_spalten.abstand));
    Feldraster kopfgruppe = mitte.gruppe("Kopf / Fußtexte");
    auto* const zweiseitig = kopfgruppe.kaestchen("&Zweiseitig", b.zweiseitig);
    auto* const kopfseiten = kopfgruppe.optionen({"Alle S&eiten", "Erste Seite ni&cht", "&Nur erste Seite"},
                                                 static_cast<int>(b.kopftextseiten));
    // The handler is empty here because the real one needs `querformat`, which is created further
    // down. It is connected once all fields exist.
    QPushButton* const raender = kopfgruppe.knopf("&Ränder", [] {});

    Feldraster zaehlergruppe = rechts.gruppe("Zähler");
    const Numerierung zaehler(zaehlergruppe, "For&tlaufend", b.zaehler_fortlaufend, b.zaehler_start);
    auto* const zaehlerstil =
        optionsreihe(zaehlergruppe, std::array{"x", "x.1", "x.01", "x.001"}, static_cast<int>(b.zaehlerstil));
    const Numerierung fussnoten(rechts.gruppe("Fußnote"), "Fortlaufend", b.fussnoten_fortlaufend, b.fussnoten_start);
    auto* const falzmarke = rechts.kaestchen("Falzmar&kierung", b.falzmarke);
    auto* const querformat = rechts.kaestchen("&Querformat", b.querformat);

    // Takes over the current state of the landscape box first, so the margins are handled for the
    // orientation now ticked and not for the one the dialog opened with.
    QObject::connect(raender, &QPushButton::clicked, [&] {
        b.querformat = querformat->an();
        zeichne_bereichsraender(b, text);
        dialog.ok_knopf()->setFocus();
    });
    // The orientation must be in `b` before lies_spalten works out the text width from it. The
    // chain stops at the first group that refuses its input. Values already written by earlier
    // groups stay in `b` and are read anew at the next OK.
    dialog.bei_ok([&] {
        b.querformat = querformat->an();
        return seiten.lies(b.seiten_fortlaufend, b.startseite) && lies_spalten(anzahl, abstand, b) &&
               zaehler.lies(b.zaehler_fortlaufend, b.zaehler_start) &&
               fussnoten.lies(b.fussnoten_fortlaufend, b.fussnoten_start);
    });
    if (!dialog.ausfuehren())
        return false;

    lies_option(seitenstil, b.seitennummernstil);
    lies_option(wechsel, b.wechsel);
    lies_option(kopfseiten, b.kopftextseiten);
    lies_option(zaehlerstil, b.zaehlerstil);
    b.zweiseitig = zweiseitig->an();
    b.falzmarke = falzmarke->an();
    bereich = std::move(b);
    return true;
}
