/*
 * Applies a set of optional changes to the active objects, and in the other direction condenses
 * their attributes into one summary. Both ways visit the payload variant with a template that asks
 * at compile time which fields a type has, so a type without an attribute is passed over.
 * Collecting runs a single Sammler over the whole selection; its fields remember the first
 * deviating value and whether another one followed.
 */
#include "graphics/vector/attributes.h"

#include <utility>

namespace {

template <class Objekt, class Typ>
constexpr bool ist = std::is_same_v<Objekt, Typ>;

template <class Wert>
void setze(Wert& attribut, const std::optional<Wert>& neu) {
    attribut = neu.value_or(attribut);
}

u8 geaenderte_form(u8 form, u8 an, u8 aus) {
    // Setting one kind of curve clears the other. For form 5 (closed spline) and an = 2 (Bezier),
    // aus becomes 6, 5 & ~6 leaves 1, and the result is 3, a closed Bezier curve. A bit given in
    // both masks ends up set.
    constexpr u8 kurven = Form::bezier | Form::spline;
    if (an & kurven)
        aus |= kurven;
    return (form & ~aus) | an;
}

template <class Objekt>
void aendere(Objekt& objekt, const t_attributaenderung& neu) {
    setze(objekt.strichfarbe, neu.strichfarbe);
    if constexpr (requires { objekt.muster; }) {
        setze(objekt.muster, neu.muster);
        setze(objekt.randart, neu.randart);
    }
    if constexpr (requires { objekt.strichart; }) {
        setze(objekt.strichenden, neu.strichenden);
        setze(objekt.strichart, neu.strichart);
    }
    if constexpr (ist<Objekt, t_streckenzug_datum>)
        objekt.form = geaenderte_form(objekt.form, neu.form_an, neu.form_aus);
    if constexpr (ist<Objekt, t_ellipse_datum>) {
        // An ellipse takes just the closing bit, so a change of curve kind for a mixed selection
        // does not touch it.
        objekt.form = geaenderte_form(objekt.form, neu.form_an & Form::geschlossen, neu.form_aus & Form::geschlossen);
        if (neu.kreise_runden)
            objekt.bogen.radius_x = objekt.bogen.radius_y = std::min(objekt.bogen.radius_x, objekt.bogen.radius_y);
    }
    if constexpr (!ist<Objekt, t_text_datum>) {
        setze(objekt.fuellfarbe, neu.fuellfarbe);
    } else if (neu.schrift) {
        // Box and overhang depend on the font, so they are measured again at once.
        objekt.schrift = *neu.schrift;
        miss_text(objekt);
    }
}

template <class Wert>
struct Gemeinsam {
    Wert wert{};
    bool uebernommen = false;
    bool verschieden = false;

    // With a start value of 0, the values 0, 3, 3 give 3 and no mixture. A 5 after them sets
    // verschieden, and so does a 0, while wert stays 3.
    void nimm(Wert anderer) {
        if (anderer == wert)
            return;
        if (std::exchange(uebernommen, true))
            verschieden = true;
        else
            wert = anderer;
    }
    Wert oder(Wert gemischt) const { return verschieden ? gemischt : wert; }
};

struct Sammler {
    Gemeinsam<i32> fontnummer;
    Gemeinsam<i16> groesse;
    // Starts from a style that no text has, so that the first text counts.
    Gemeinsam<u8> stil{0xFF};
    Gemeinsam<t_fuellung> muster{};
    Gemeinsam<t_randart> randart{};
    Gemeinsam<t_strichenden> strichenden{};
    Gemeinsam<t_strichart> strichart{};
    Gemeinsam<u8> form{};
    Gemeinsam<u8> strichfarbe{};
    Gemeinsam<u8> fuellfarbe{};

    template <class Objekt>
    void operator()(const Objekt& objekt) {
        strichfarbe.nimm(objekt.strichfarbe);
        if constexpr (requires { objekt.muster; }) {
            muster.nimm(objekt.muster);
            randart.nimm(objekt.randart);
            fuellfarbe.nimm(objekt.fuellfarbe);
        }
        if constexpr (requires { objekt.strichart; }) {
            strichenden.nimm(objekt.strichenden);
            strichart.nimm(objekt.strichart);
        }
        if constexpr (requires { objekt.form; })
            form.nimm(objekt.form);
        if constexpr (ist<Objekt, t_text_datum>) {
            // A text is drawn in its stroke colour, so that colour also counts towards the common
            // fill colour.
            fuellfarbe.nimm(objekt.strichfarbe);
            fontnummer.nimm(objekt.schrift.fontnummer);
            groesse.nimm(objekt.schrift.groesse);
            stil.nimm(objekt.schrift.stil);
        }
    }
};

}  // namespace

void modifiziere_objekte(Grafikzeichnung& zeichnung, const t_attributaenderung& aenderung) {
    zeichnung.fuer_jede_aktive_nutzlast(
        [&](t_grafiknutzlast& objekt) { std::visit([&](auto& daten) { aendere(daten, aenderung); }, objekt); });
}

t_gemeinsame_attribute ermittle_fonteinstellungen(const Grafikzeichnung& zeichnung, const t_textschrift& schrift) {
    Sammler alle{{schrift.fontnummer}, {schrift.groesse}};
    for (const t_objektdatum& objekt : zeichnung.aktive_objekte())
        fuer_jede_nutzlast(objekt, [&](const t_grafiknutzlast& daten) { std::visit(alle, daten); });
    // Without a text, stil still holds its start value 0xFF, which must not get out; uebernommen
    // tells the two cases apart.
    return {
        .muster = alle.muster.wert,
        .muster_gemischt = alle.muster.verschieden,
        .randart = alle.randart.oder(t_randart::ohne_rand),
        .strichenden = alle.strichenden.oder(t_strichenden::gemischt),
        .strichart = alle.strichart.oder(t_strichart::gemischt),
        .form = alle.form.oder(0),
        .strichfarbe = alle.strichfarbe.oder(0),
        .fuellfarbe = alle.fuellfarbe.oder(0),
        .schrift = {alle.fontnummer.oder(0), alle.groesse.oder(0), alle.stil.uebernommen ? alle.stil.oder(0) : u8{0}},
    };
}
