/*
 * Builds the dialogs in which the user picks variants for the tools, or single edges and electrons
 * of a ring. A `Variantendialog` edits its own copy; pictures, radio buttons and nested dialogs
 * all work on that copy, and only `frage` writes it back, after OK. Sets of edges, stems and
 * electrons are bit masks in which bit n stands for part n, counted from 1. The clickable pictures
 * do not change the data directly but click the matching check box or radio button, so both ways
 * of choosing take the same path.
 */
#include "chemistry/ui/variant_dialogs.h"

#include <QGridLayout>

#include "chemistry/editing.h"
#include "chemistry/ui/labelled_sample.h"
#include "dialogs/controls/form.h"
#include "document/config.h"

namespace {

namespace Hilfe {
constexpr int elektronen = 1103;
constexpr int ring = 6001;
constexpr int steigung = 6002;
constexpr int bindung = 6003;
constexpr int radien = 6004;
constexpr int freie_linie = 6005;
constexpr int ring_3d = 6006;
constexpr int kanten = 6007;
constexpr int innenlinien = 6008;
constexpr int uebergang = 6009;
constexpr int reaktionspfeil = 6010;
}  // namespace Hilfe

using Varianten = t_chemie_varianten;

// A row of radio buttons, each of which stands for some values of the variants and shows what they look like.
struct Bildwahl {
    // The position of a name is the number passed to `waehle` and shown as the selected option.
    QStringList namen;
    int spalten;
    // Runs on throwaway copies to paint the icons as well as on the dialog's copy, so it must do
    // nothing but set fields of the variants it is given.
    std::function<void(Varianten&, int)> waehle;
    // A plain function pointer, so a lambda given here cannot capture anything.
    QIcon (*bild)(const Varianten&, int);
    int bildgroesse = 48;
};

// Both ends are included: 0 to 9 gives ten names. The "&" makes each digit a keyboard shortcut.
QStringList ziffern(int von, int bis) {
    QStringList namen;
    for (int ziffer = von; ziffer <= bis; ++ziffer)
        namen << "&" + QString::number(ziffer);
    return namen;
}

// Works on a copy of the variants, which a choice changes at once.
class Variantendialog : public Formular {
public:
    // `ziel` is kept as a reference and must outlive the dialog.
    Variantendialog(const QString& titel, int hilfekontext, Varianten& ziel)
        : Formular(titel, hilfekontext), varianten(ziel), m_ziel(ziel) {}

    Varianten varianten;

    // The icons are painted once, from the variants as they are now with each choice applied.
    // Later changes elsewhere in the dialog do not repaint them.
    Optionsgruppe* biete_an(const Bildwahl& wahl, int gewaehlt) {
        auto* optionen = new Optionsgruppe(this);
        auto* raster = new QGridLayout(inhalt().dazu(new QWidget));
        raster->setContentsMargins({});
        raster->setHorizontalSpacing(28);
        raster->setVerticalSpacing(12);
        for (int i = 0; i < wahl.namen.size(); ++i) {
            Varianten probe = varianten;
            wahl.waehle(probe, i);
            QRadioButton* knopf = optionen->option(wahl.namen[i], i);
            knopf->setIcon(wahl.bild(probe, wahl.bildgroesse));
            knopf->setIconSize({wahl.bildgroesse, wahl.bildgroesse});
            // Filled row by row: with five columns, option 7 stands in row 1, column 2, both
            // counted from 0.
            raster->addWidget(knopf, i / wahl.spalten, i % wahl.spalten);
        }
        // Set before the handler is attached, so preselecting an option does not run `waehle`.
        // Values that fit no option exactly are thus kept until the user picks one.
        optionen->setze(gewaehlt);
        // `waehle` is copied into the handler because `wahl` is often a temporary that is gone
        // when the user clicks.
        optionen->bei_wahl([this, waehle = wahl.waehle](int i) { waehle(varianten, i); });
        return optionen;
    }

    // After a cancel the target keeps its old values, including those that nested dialogs have
    // changed in the copy.
    bool frage() {
        if (!ausfuehren())
            return false;
        m_ziel = varianten;
        return true;
    }

private:
    Varianten& m_ziel;
};

t_ausdehnung nur(t_x_y_datum punkt) {
    return t_ausdehnung::zwischen(punkt, punkt);
}

// The edges as parts, with their numbers a little outside the figure that they enclose.
std::vector<Probenfeld::Teil> nummeriere(const std::vector<t_strecke>& kanten, u8 gewaehlte, double abstand) {
    // The ends of all edges together give the figure's outer box, from whose centre the numbers
    // are pushed outwards.
    t_ausdehnung huelle = c_keine_ausdehnung;
    for (const t_strecke& kante : kanten)
        huelle = huelle.vereinigt(nur(kante.von)).vereinigt(nur(kante.bis));
    std::vector<Probenfeld::Teil> teile;
    for (int nummer = 1; const t_strecke& kante : kanten) {
        const t_reellpunkt mitte((kante.von.x + kante.bis.x) / 2.0, (kante.von.y + kante.bis.y) / 2.0);
        // `abstand` is a fraction of the way from the centre to the edge's midpoint: with the
        // centre at 0, the midpoint at 40 and 0.25, the number stands at 50. With 0 it stands on
        // the midpoint.
        const t_reellpunkt schild(mitte.x + abstand * (mitte.x - (huelle.x1 + huelle.x2) / 2.0),
                                  mitte.y + abstand * (mitte.y - (huelle.y1 + huelle.y2) / 2.0));
        teile.push_back({QString::number(nummer), schild.gerundet(),
                         t_ausdehnung::zwischen(kante.von, kante.bis).geordnet(), inn(nummer, gewaehlte)});
        ++nummer;
    }
    return teile;
}

// Check boxes "1" to `anzahl` and a picture, both of which toggle the elements of `menge`.
Probenfeld* biete_menge_an(Feldraster liste, Feldraster bildplatz, u8& menge, int anzahl,
                           std::function<Probenfeld::Inhalt()> inhalt) {
    std::vector<Kaestchen*> kaestchen;
    for (int nummer = 1; nummer <= anzahl; ++nummer)
        kaestchen.push_back(liste.kaestchen("&" + QString::number(nummer), inn(nummer, menge)));
    // The picture reports indices from 0, while the boxes are numbered from 1, so index i is the
    // box with number i + 1. The list is copied into the callback and must be complete by now.
    auto* bild =
        bildplatz.dazu(new Probenfeld({320, 240}, std::move(inhalt), [kaestchen](int i) { kaestchen[i]->click(); }));
    for (int nummer = 1; nummer <= anzahl; ++nummer)
        kaestchen[nummer - 1]->bei_klick([&menge, nummer, bild] {
            // Flips one bit: box 3 changes the value 8. The boxes start out in the state of
            // `menge`, so flipping keeps both in step. `menge` is held by reference and must exist
            // as long as the dialog does.
            menge ^= 1 << nummer;
            bild->update();
        });
    return bild;
}

template <typename Ring>
bool kantenauswahl(Ring& ring, Ringteil teil, u8 Ring::*elektronen, int hilfe_elektronen) {
    constexpr bool hat_stiele = std::is_same_v<Ring, t_chemie_3d>;
    const bool kanten = teil == Ringteil::kanten;
    // The user edits a copy at the sample place; the ring's own position is neither used nor
    // changed.
    Ring probe = ring;
    probe.position = c_probenort;
    // Hides the set that is not being chosen, so that it cannot be mistaken for part of the
    // choice. For the electrons, all edges are shown instead, as something to refer to.
    if (kanten)
        probe.*elektronen = 0;
    else
        probe.kanten = c_alle_kanten;
    u8 Ring::*const menge = kanten ? &Ring::kanten : elektronen;
    // Determined once before the dialog opens, so the numbers stay with their edges while parts
    // are switched on and off.
    std::vector<t_strecke> teile = kanten_von(probe, c_probenraster);
    // For stems, the corner counts and not the edge, so each segment shrinks to its starting point
    // and the number is placed there.
    if (hat_stiele && !kanten)
        for (t_strecke& stiel : teile)
            stiel.bis = stiel.von;
    const int anzahl = static_cast<int>(teile.size());

    Formular dialog(kanten ? "Kantenauswahl" : "Elektronenauswahl", kanten ? Hilfe::kanten : hilfe_elektronen);
    auto [links, rechts] = dialog.inhalt().spalten<2>();
    biete_menge_an(links, rechts, probe.*menge, anzahl, [&] {
        const t_ausdehnung bereich = ausdehnung_von(t_chemie_nutzlast(probe), c_probenraster);
        return Probenfeld::Inhalt{{{probe}},
                                  bereich.erweitert(c_probenraster.schritt_zoll() / 2),
                                  nummeriere(teile, probe.*menge, hat_stiele ? 0 : 0.25)};
    });
    if (!dialog.ausfuehren())
        return false;
    // Keeps only the bits 1 to `anzahl`: for six parts, (2 << 6) - 2 = 126, which is 0b1111110.
    // Bit 0 and bits of parts that this ring does not have are cleared.
    ring.*menge = probe.*menge & ((2 << anzahl) - 2);
    return true;
}

// The first eight transitions are those of the two squares, then come the six of a ring, clockwise and anticlockwise.
constexpr int c_eckboegen = 8;
constexpr int c_ringboegen = 6;

// Choices 0 to 7 become the types 6 to 13, with their ends taken from the table. From 8 on, types
// 0 to 5 come twice, first with ends 1, then with ends 2: choice 16 gives type 8 % 6 = 2 and ends
// 1 + 8 / 6 = 2.
void waehle_uebergang(Varianten& varianten, int wahl) {
    constexpr u8 eckenden[c_eckboegen] = {1, 2, 1, 2, 2, 1, 2, 1};
    const bool an_ecke = wahl < c_eckboegen;
    varianten.bogenart = static_cast<u8>(an_ecke ? c_ringboegen + wahl : (wahl - c_eckboegen) % c_ringboegen);
    varianten.bogen_strichenden = an_ecke ? eckenden[wahl] : static_cast<u8>(1 + (wahl - c_eckboegen) / c_ringboegen);
}

// The way back from `waehle_uebergang`. For types from 6 on the stored ends are ignored, since the
// table fixes them; for the ring, every value but `am_ende` belongs to the second six.
int gewaehlter_uebergang(const Varianten& varianten) {
    if (varianten.bogenart >= c_ringboegen)
        return varianten.bogenart - c_ringboegen;
    return c_eckboegen + varianten.bogenart +
           (t_strichenden{varianten.bogen_strichenden} == t_strichenden::am_ende ? 0 : c_ringboegen);
}

QString name_des_uebergangs(int wahl) {
    // Digits for the squares and letters for the rings: choice 7 is "8", choice 8 is "A" and
    // choice 19 is "L".
    return QChar(wahl < c_eckboegen ? '1' + wahl : 'A' + wahl - c_eckboegen);
}

// Every transition at the corner where it would be used.
Probenfeld::Inhalt uebergangsprobe(int gewaehlt) {
    constexpr u8 oben = 4, unten = 8;
    Probenfeld::Inhalt inhalt;
    // The order in which corners are added is the order of the choices: four for each square, then
    // those of the two rings. Changing it would put the transitions at the wrong corners.
    std::vector<t_rasterpunkt> ecken;
    for (const u8 links : {u8{4}, u8{11}}) {
        const u8 rechts = links + unten - oben;
        const t_rasterpunkt quadrat[] = {
            {{links}, {oben}}, {{rechts}, {oben}}, {{links}, {unten}}, {{rechts}, {unten}}};
        // Index pairs into `quadrat` for its four sides: top, left, right and bottom.
        for (const auto& [von, bis] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}})
            inhalt.objekte.push_back({t_freie_linie{quadrat[von], quadrat[bis]}});
        ecken.insert(ecken.end(), std::begin(quadrat), std::end(quadrat));
    }
    for (const u8 mitte : {u8{20}, u8{26}}) {
        const t_ring ring{{{mitte}, {unten}}};
        inhalt.objekte.push_back({ring});
        // The starting point of each edge yields every corner of the ring once.
        for (const t_strecke& kante : kanten_von(ring, c_probenraster))
            ecken.push_back(c_probenraster.zoll_to_position(kante.von));
    }
    for (int wahl = 0; wahl < std::ssize(ecken); ++wahl) {
        Varianten varianten;
        // Starts from default variants, so the picture depends on the choice alone and not on
        // other settings.
        waehle_uebergang(varianten, wahl);
        inhalt.objekte.push_back({make_kleine_boegen(ecken[wahl], varianten)});
        const t_x_y_datum ecke = c_probenraster.zoll_pos(ecken[wahl]);
        inhalt.teile.push_back(
            {name_des_uebergangs(wahl), ecke, nur(ecke).erweitert(c_probenraster.schritt_zoll()), wahl == gewaehlt});
    }
    // Measured last, when the transitions are in the chain too, so that none of them is cut off.
    inhalt.bereich = ausdehnung_von(inhalt.objekte, c_probenraster);
    return inhalt;
}

// Bit n stands for part n, so this is edges 2 to 4; the masks below are edges 1 to 6 and stems 2
// to 5.
constexpr u8 c_nur_vorn = 0b0011100;
constexpr u8 c_sechs_kanten = 0b1111110;
constexpr u8 c_vier_stiele = 0b0111100;

constexpr struct {
    u8 art, kanten, stiele;
} c_3d_wahlen[] = {{0, c_nur_vorn, 0},
                   {0, c_sechs_kanten, 0},
                   {0, c_sechs_kanten, c_vier_stiele},
                   {1, c_sechs_kanten, 0},
                   {1, c_sechs_kanten, c_vier_stiele},
                   {2, c_sechs_kanten, 0},
                   {3, c_sechs_kanten, 0},
                   {4, c_sechs_kanten, 0},
                   {5, c_sechs_kanten, 0}};

// Finds the row of `c_3d_wahlen` for the stored values. Sets edited by hand fall to the nearest
// row: type 0 with any other edges or stems counts as 2, and type 1 with any stem as 4. Types 2 to
// 5 have one row each, from 5 to 8.
int gewaehlter_3d_ring(const Varianten& varianten) {
    if (varianten.ring_3d_art == 0 && varianten.ring_3d_kanten == c_nur_vorn)
        return 0;
    if (varianten.ring_3d_art == 0)
        return varianten.ring_3d_kanten == c_sechs_kanten && varianten.ring_3d_stiele == 0 ? 1 : 2;
    if (varianten.ring_3d_art == 1)
        return varianten.ring_3d_stiele == 0 ? 3 : 4;
    return varianten.ring_3d_art + 3;
}

void biete_ringteile_an(Formular& dialog, const std::function<void(Ringteil)>& waehle) {
    dialog.knopf("&Kanten", [waehle] { waehle(Ringteil::kanten); });
    dialog.knopf("&Elektronen", [waehle] { waehle(Ringteil::elektronen); });
}

}  // namespace

// The generic dialog needs to know which field holds the second set: the inner lines here, the
// stems for a 3D ring.
bool ringkantenelektronenauswahl(t_ring& ring, Ringteil teil) {
    return kantenauswahl(ring, teil, &t_ring::innenlinien, Hilfe::innenlinien);
}

bool d3_kantenelektronenauswahl(t_chemie_3d& ring, Ringteil teil) {
    return kantenauswahl(ring, teil, &t_chemie_3d::stiele, Hilfe::kanten);
}

bool oeffne_steigungsauswahl(Varianten& varianten) {
    Variantendialog dialog("Steigungsauswahl", Hilfe::steigung, varianten);
    dialog.biete_an(
        {{"&30 Grad", "&45 Grad", "&65 Grad"}, 3, [](Varianten& v, int i) { v.steigungsart = i; }, steigungsbild},
        varianten.steigungsart);
    return dialog.frage();
}

bool oeffne_ringauswahl(Varianten& varianten) {
    Variantendialog dialog("Ringauswahl", Hilfe::ring, varianten);
    // Only the ring type is passed on, so the buttons show complete rings even if single edges
    // have been switched off.
    const auto ganzer_ring = [](const Varianten& v, int groesse) { return ringbild({.ringart = v.ringart}, groesse); };
    dialog.biete_an({ziffern(0, 9), 5, [](Varianten& v, int i) { v.ringart = i; }, ganzer_ring}, varianten.ringart);
    biete_ringteile_an(dialog, [&v = dialog.varianten](Ringteil teil) {
        // The ring serves merely to carry the two sets into the dialog and back. If that is
        // cancelled, the ring is unchanged, and the same values are written back.
        t_ring ring = make_ring({}, v);
        ringkantenelektronenauswahl(ring, teil);
        v.ring_kanten = ring.kanten;
        v.ring_innenlinien = ring.innenlinien;
    });
    return dialog.frage();
}

bool oeffne_3dauswahl(Varianten& varianten) {
    Variantendialog dialog("3D-Ringwauswahl", Hilfe::ring_3d, varianten);
    // Picking a type also replaces the edges and stems, including any set through the part
    // buttons.
    const auto waehle = [](Varianten& v, int i) {
        v.ring_3d_art = c_3d_wahlen[i].art;
        v.ring_3d_kanten = c_3d_wahlen[i].kanten;
        v.ring_3d_stiele = c_3d_wahlen[i].stiele;
    };
    dialog.biete_an({ziffern(0, 8), 5, waehle, ring_3d_bild, 64}, gewaehlter_3d_ring(varianten));
    biete_ringteile_an(dialog, [&v = dialog.varianten](Ringteil teil) {
        t_chemie_3d ring = make_chem_3d({}, v);
        d3_kantenelektronenauswahl(ring, teil);
        v.ring_3d_kanten = ring.kanten;
        v.ring_3d_stiele = ring.stiele;
    });
    return dialog.frage();
}

bool oeffne_bindungsauswahl(Varianten& varianten) {
    Variantendialog dialog("Bindungsauswahl", Hilfe::bindung, varianten);
    dialog.biete_an({ziffern(0, 9), 5, [](Varianten& v, int i) { v.bindungsart = i; }, bindungsbild},
                    varianten.bindungsart);
    return dialog.frage();
}

bool oeffne_radienauswahl(Varianten& varianten) {
    Variantendialog dialog("Radienauswahl", Hilfe::radien, varianten);
    // Passes on only the size, so the buttons do not depend on the choice between circle and
    // ellipse below.
    const auto als_kreis = [](const Varianten& v, int groesse) {
        return radienbild({.kreisgroesse = v.kreisgroesse}, groesse);
    };
    dialog.biete_an({ziffern(0, 9), 5, [](Varianten& v, int i) { v.kreisgroesse = i; }, als_kreis},
                    varianten.kreisgroesse);
    dialog.inhalt().optionen({"&Kreis", "&Ellipse"}, varianten.kreisart)->bei_wahl([&](int art) {
        dialog.varianten.kreisart = art;
    });
    return dialog.frage();
}

bool oeffne_freie_linieauswahl(Varianten& varianten) {
    // The button's position selects a pair of line type and ends. Type 0 comes with four kinds of
    // ends, the other two types with 0 only.
    static constexpr std::pair<u8, u8> c_art_und_enden[] = {{0, 0}, {0, 2}, {0, 1}, {0, 3}, {1, 0}, {2, 0}};
    const auto waehle = [](Varianten& v, int i) {
        std::tie(v.freilinientyp, v.freilinie_strichenden) = c_art_und_enden[i];
    };
    // Ends left over from type 0 are treated as 0 for the other types, or the pair would not be in
    // the table: type 2 with ends 3 is looked up as {2, 0} and found at index 5.
    const std::pair<u8, u8> bisher{varianten.freilinientyp,
                                   varianten.freilinientyp == 0 ? varianten.freilinie_strichenden : 0};
    Variantendialog dialog("Freie Linie Auswahl", Hilfe::freie_linie, varianten);
    dialog.biete_an({ziffern(1, 6), 3, waehle, freie_linie_bild},
                    std::ranges::find(c_art_und_enden, bisher) - c_art_und_enden);
    return dialog.frage();
}

bool oeffne_e_uebergangauswahl(Varianten& varianten) {
    Variantendialog dialog("Auswahl Elektronenübergang", Hilfe::uebergang, varianten);
    QStringList namen;
    for (int wahl = 0; wahl < c_eckboegen + 2 * c_ringboegen; ++wahl)
        namen << "&" + name_des_uebergangs(wahl);
    // Different stored values can lead to the same choice. Applying it once gives the copy exactly
    // the values of the button shown, even if the user only presses OK.
    waehle_uebergang(dialog.varianten, gewaehlter_uebergang(varianten));
    // The picture is created before the buttons but has to click them. Its callback holds this
    // variable by reference and runs only after the assignment below.
    Optionsgruppe* optionen = nullptr;
    auto* bild = dialog.inhalt().dazu(new Probenfeld(
        {720, 210}, [&] { return uebergangsprobe(gewaehlter_uebergang(dialog.varianten)); },
        [&](int wahl) { optionen->knopf(wahl)->click(); }));
    optionen = dialog.biete_an({namen, 7, waehle_uebergang, kleine_boegen_bild, 28}, gewaehlter_uebergang(varianten));
    // The handler from `biete_an` stores the choice and has to stay attached; this one only has
    // the picture repainted.
    optionen->bei_wahl([bild](int) { bild->update(); });
    return dialog.frage();
}

bool oeffne_elektronenauswahl(Varianten& varianten) {
    static constexpr u8 c_drehungen[] = {0, 30, 45, 60};
    constexpr int seiten = 4;
    Variantendialog dialog("Elektronenauswahl", Hilfe::elektronen, varianten);
    Varianten& v = dialog.varianten;
    // For a rotation that is not in the list, the search ends at index 4, which is limited to 3,
    // so the last entry, 60, is used.
    const int bisher =
        std::min<int>(std::ranges::find(c_drehungen, v.elektronen_drehung) - c_drehungen, std::size(c_drehungen) - 1);
    // Written back so that the picture agrees with the button selected.
    v.elektronen_drehung = c_drehungen[bisher];

    auto [links, mitte, rechts] = dialog.inhalt().spalten<3>();
    Optionsgruppe* drehung = links.gruppe("Drehung").optionen({"&0 Grad", "30 &Grad", "4&5 Grad", "&60 Grad"}, bisher);
    Probenfeld* bild = biete_menge_an(rechts.gruppe("Elektron"), mitte, v.elektronen_seiten, seiten, [&] {
        // Made anew for every repaint, because rotation, sides and symbol may all have changed
        // since.
        const t_elektronen probe = make_elektronen(c_probenort, v);
        return Probenfeld::Inhalt{elektronenprobe(v), ausdehnung_von(t_chemie_nutzlast(probe), c_probenraster),
                                  nummeriere(kanten_von(probe, c_probenraster), probe.seiten, 0.4)};
    });
    drehung->bei_wahl([&](int i) {
        v.elektronen_drehung = c_drehungen[i];
        bild->update();
    });
    std::string bisheriges_symbol(v.elektronen_symbol.begin(), v.elektronen_symbol.end());
    // Trailing blanks are only padding and would get in the way of typing. For a symbol of blanks
    // alone the search gives `npos`, and adding 1 wraps round to 0, so everything is erased.
    bisheriges_symbol.erase(bisheriges_symbol.find_last_not_of(' ') + 1);
    auto* symbol = links.zeile("&Text:", new Textfeld(bisheriges_symbol, 2));
    symbol->setze_breite(4);
    // The blanks fill up a short input, so no character of the former symbol remains: "C" is
    // stored as "C" and a blank. An empty field leaves a blank in front, which stands for no
    // symbol.
    symbol->bei_eingabe([&] {
        (symbol->wert() + "  ").copy(v.elektronen_symbol.data(), v.elektronen_symbol.size());
        bild->update();
    });
    return dialog.frage();
}

// The byte packs the percentage together with one flag for each of the two lines. It is unpacked
// for the fields and written only on OK.
bool dialog_reaktionspfeil(u8& kuerzung) {
    const t_kuerzung bisher = t_kuerzung::aus_byte(kuerzung);
    Formular dialog("Reaktionspfeil", Hilfe::reaktionspfeil);
    const Kaestchen* oben = dialog.inhalt().kaestchen("&Obere Linie", bisher.oben);
    const Kaestchen* unten = dialog.inhalt().kaestchen("&Untere Linie", bisher.unten);
    auto* prozent = dialog.inhalt().zeile("&Kürzung %", new Zahlfeld(bisher.prozent));
    prozent->setMaxLength(3);
    // `kuerzung` changes only if a percentage from 1 to 100 could be read; the result tells the
    // form whether the input was accepted.
    dialog.bei_ok([&] {
        const std::optional<i32> wert = prozent->lies(1, 100);
        if (wert)
            kuerzung = t_kuerzung{*wert, oben->an(), unten->an()}.als_byte();
        return wert.has_value();
    });
    return dialog.ausfuehren();
}
