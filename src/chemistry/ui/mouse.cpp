// The chemistry editor's tools: creating, selecting and moving objects with the mouse.

#include "base/characters.h"
#include "base/font_numbers.h"
#include "base/messages/graphics.h"
#include "chemistry/drawing.h"
#include "chemistry/editing.h"
#include "chemistry/ui/chemistry_window.h"
#include "document/config.h"
#include "layout/handles.h"

#include <utility>

namespace {

// A hand that shakes less than this has clicked, not dragged.
bool ist_gezogen(Punkt von, Punkt bis) {
    // From (0, 0) to (2, 2) is still a click, since the larger of the two distances counts; (3, 0)
    // is a drag.
    constexpr int spielraum = 2;
    return std::max(std::abs(bis.x - von.x), std::abs(bis.y - von.y)) > spielraum;
}

// The other creating tools place their object with a click.
bool zeichnet_durch_ziehen(TChemieEd::Werkzeug werkzeug) {
    using enum TChemieEd::Werkzeug;
    return IN_(werkzeug, bindung, bogen, uebergang, freie_linie);
}

}  // namespace

// Chooses the mode that `EvMouseMove` follows and `EvLButtonUp` finishes. If no branch applies,
// the mode stays as it was, and the release is then treated as a click unless a rubber band has
// begun.
void TChemieEd::EvLButtonDown(const t_maus& maus) {
    textobjekt_einfuegen();
    m_gedrueckt_bei = maus.punkt;
    if (m_modus == t_mausmodus::bogenenden_zeigen) {
        // A press beside both handles keeps the mode, and the release then deselects the arc.
        if (const std::optional<int> ende = knopf_unter(maus.punkt)) {
            m_modus = t_mausmodus::bogenende_ziehen;
            m_gezogenes_ende = *ende;
        }
    } else if (zeichnet_durch_ziehen(m_werkzeug)) {
        // A bond starts on a grid point even when the automatic grid is off; the other tools
        // follow that setting.
        const t_x_y_datum start =
            m_werkzeug == Werkzeug::bindung ? auf_gitter(maus.punkt) : gerasterte_position(maus.punkt);
        // For a new object this holds only the starting point, with both corners equal.
        // `ziehe_neues_objekt` and `Do_it_neues_objekt_einfuegen` read it from here.
        m_vor_dem_ziehen = t_ausdehnung::zwischen(start, start);
        // Otherwise a press without a movement would take over the direction of the bond drawn
        // before.
        m_richtung.reset();
        m_modus = t_mausmodus::neues_objekt;
        setze_cursor(t_editorcursor::groesse);
        // Sets up the rubber shape at once, so that a release without any mouse movement finds one
        // of no length and inserts nothing.
        ziehe_neues_objekt(maus.punkt);
    } else if (m_modus == t_mausmodus::keiner && m_zeichnung.aktive().size() == 1) {
        beginne_ziehen(maus.punkt);
    }
}

// The second click may begin a drag, but must not hide a second object under the first.
void TChemieEd::EvLButtonDblClk(const t_maus& maus) {
    if (m_werkzeug == Werkzeug::auswahl || zeichnet_durch_ziehen(m_werkzeug))
        EvLButtonDown(maus);
}

// A handle takes precedence over the body of the object. If the press hits neither, the mode
// remains `keiner`, and a movement can still open a rubber band.
void TChemieEd::beginne_ziehen(Punkt punkt) {
    const Zeichnung::Verweis aktives = m_zeichnung.aktive().front();
    const std::optional<int> ende = knopf_unter(punkt);
    if (!ende && objekt_angeklickt(punkt) != aktives)
        return;
    m_vor_dem_ziehen = ausdehnung_von(*aktives, m_raster);
    // The 0 has no meaning when the whole object is moved, as `ziehe_auswahl` looks at the mode
    // first.
    m_gezogenes_ende = ende.value_or(0);
    m_modus = ende ? t_mausmodus::linienende_ziehen : t_mausmodus::verschieben;
    setze_cursor(ende ? t_editorcursor::groesse : t_editorcursor::hand);
}

void TChemieEd::EvMouseMove(const t_maus& maus) {
    // The echo of a move by keyboard, which may be several keys old by now.
    if (const auto ziel = std::ranges::find(m_zeigerziele, maus.punkt); ziel != m_zeigerziele.end()) {
        // Targets before the match are dropped, since their events may have been skipped. The
        // match itself stays in the list, so a second event at the same pixel also counts as an
        // echo.
        m_zeigerziele.erase(m_zeigerziele.begin(), ziel);
        return;
    }
    // A position that no key aimed at is a real movement by hand, which makes the remaining
    // targets obsolete.
    m_zeigerziele.clear();
    m_einfuegepunkt = gerasterte_position(maus.punkt);
    setze_laeufer(m_einfuegepunkt);

    // Reached only if `beginne_ziehen` did not take hold of the selected object. The old selection
    // goes as soon as the band opens.
    if (m_modus == t_mausmodus::keiner && m_werkzeug == Werkzeug::auswahl && m_gedrueckt_bei &&
        ist_gezogen(*m_gedrueckt_bei, maus.punkt)) {
        m_zeichnung.deaktiviere_alle();
        m_modus = t_mausmodus::gummiband;
    }
    switch (m_modus) {
    case t_mausmodus::keiner:
    case t_mausmodus::bogenenden_zeigen:
        return setze_cursor(knopf_unter(maus.punkt) ? t_editorcursor::groesse : t_editorcursor::pfeil);
    case t_mausmodus::verschieben:
    case t_mausmodus::linienende_ziehen:
        return ziehe_auswahl(maus.punkt);
    case t_mausmodus::gummiband:
        return setze_gummi(
            t_gummi{t_gummi::Form::rechteck, t_ausdehnung::zwischen(ausschnitt().absolute_pos_zoll(*m_gedrueckt_bei),
                                                                    ausschnitt().absolute_pos_zoll(maus.punkt))});
    case t_mausmodus::neues_objekt:
        return ziehe_neues_objekt(maus.punkt);
    case t_mausmodus::bogenende_ziehen: {
        // `EvRButtonUp` has selected this arc alone before the mode could arise, hence the access
        // without a test. The arc itself is changed during the drag, with no rubber shape in
        // between.
        t_bogen_datum& bogen = *einziges_aktives<t_bogen_datum>();
        (m_gezogenes_ende == 0 ? bogen.anfangswinkel : bogen.endwinkel) =
            winkel_um(m_raster.zoll_pos(bogen.position), m_einfuegepunkt);
        return neu_zeichnen();
    }
    case t_mausmodus::einfuegen:
        return;
    }
}

// Shows the coming object as a rubber shape, whose corners `Do_it_neues_objekt_einfuegen` later
// reads. What is set here therefore decides what gets inserted.
void TChemieEd::ziehe_neues_objekt(Punkt punkt) {
    const t_x_y_datum start = m_vor_dem_ziehen.anfang();
    t_x_y_datum ende = gerasterte_position(punkt);
    if (m_werkzeug == Werkzeug::bogen)
        return setze_gummi(t_gummi{t_gummi::Form::rechteck, t_ausdehnung::zwischen(start - (ende - start), ende)});
    // The arrow is kept horizontal: only the x of the pointer counts. For the arc above, the start
    // is the centre, so its box is mirrored: start (100, 100) and pointer (130, 120) give the
    // corners (70, 80) and (130, 120).
    if (m_werkzeug == Werkzeug::uebergang)
        ende.y = start.y;
    if (m_werkzeug == Werkzeug::bindung) {
        t_bindung bindung =
            make_bindung(m_raster.zoll_to_position(start), c_nach_rechts, g_config.desktop.chemie_varianten);
        // Without a result the last direction stays. Until there has been one, start and end
        // coincide, and no bond is inserted.
        if (const auto richtung = ermittle_winkel_mit_maus(bindung, auf_gitter(punkt), m_raster))
            m_richtung = richtung;
        bindung.richtung = m_richtung.value_or(c_nach_rechts);
        // The end follows from the bond's own direction and length, not from the pointer, so the
        // rubber line matches the bond to be inserted.
        ende = m_richtung ? strecke_von(bindung, m_raster).bis : start;
    }
    setze_gummi(t_gummi{t_gummi::Form::linie, t_ausdehnung::zwischen(start, ende)});
}

void TChemieEd::ziehe_auswahl(Punkt punkt) {
    // The tolerance applies only until the first rubber shape. After that the object follows every
    // movement, even back to within two pixels of the press.
    if (!gummi() && !ist_gezogen(*m_gedrueckt_bei, punkt))
        return;
    // The difference of two snapped positions, so the object moves by the same steps as the
    // cross-hair, wherever within it the press was.
    const t_x_y_datum um = gerasterte_position(punkt) - gerasterte_position(*m_gedrueckt_bei);
    if (!einziges_aktives<t_freie_linie>())
        return setze_gummi(t_gummi{t_gummi::Form::rechteck, m_vor_dem_ziehen.verschoben(um)});
    std::array enden{m_vor_dem_ziehen.anfang(), m_vor_dem_ziehen.ende()};
    // Moving shifts both ends, pulling a handle only the grabbed one. With end 1 grabbed and a
    // shift of (10, 0), a line from (0, 0) to (50, 50) becomes (0, 0) to (60, 50), before both
    // ends are snapped.
    for (const int ende : {0, 1})
        enden[ende] =
            gerastert(m_modus == t_mausmodus::verschieben || ende == m_gezogenes_ende ? enden[ende] + um : enden[ende]);
    setze_gummi(t_gummi{t_gummi::Form::linie, t_ausdehnung::zwischen(enden[0], enden[1])});
}

void TChemieEd::EvLButtonUp(const t_maus& maus) {
    // A release without a press that was seen here has nothing to finish.
    if (!m_gedrueckt_bei)
        return;
    // The mode is already `keiner` while the branches run, so none of them has to end it. The
    // press point and the rubber shape must outlast the switch, because the branches still read
    // them.
    switch (std::exchange(m_modus, t_mausmodus::keiner)) {
    case t_mausmodus::verschieben:
    case t_mausmodus::linienende_ziehen:
        // No rubber shape means that the hand stayed within the tolerance, so this was a click on
        // the selected object.
        if (gummi())
            editiere_aktivierten(gummi()->ecken);
        else
            klicke(maus);
        break;
    case t_mausmodus::gummiband:
        aktiviere_im_gummiband(maus.punkt);
        break;
    case t_mausmodus::einfuegen:
        Do_chemie_einfuegen(auto_ausrichten(ausschnitt().absolute_pos_zoll(maus.punkt), m_raster.schritt_zoll()));
        break;
    case t_mausmodus::bogenenden_zeigen:
    case t_mausmodus::bogenende_ziehen:
        m_zeichnung.deaktiviere_alle();
        break;
    case t_mausmodus::keiner:
    case t_mausmodus::neues_objekt:
        // With the selection tool this is a plain click; the tools that place with a click and
        // those that draw by dragging both end in the insertion.
        if (m_werkzeug == Werkzeug::auswahl)
            klicke(maus);
        else
            Do_it_neues_objekt_einfuegen(maus.punkt);
    }
    m_gedrueckt_bei.reset();
    setze_gummi({});
    setze_cursor(t_editorcursor::pfeil);
}

void TChemieEd::EvRButtonUp(const t_maus& maus) {
    // Only from rest and with the selection tool; a right click in the middle of a left drag would
    // otherwise change its mode.
    if (m_modus != t_mausmodus::keiner || m_werkzeug != Werkzeug::auswahl || m_gedrueckt_bei)
        return;
    textobjekt_einfuegen();
    if (const auto objekt = objekt_angeklickt(maus.punkt); objekt && (*objekt)->als<t_bogen_datum>()) {
        // The arc must be the only selected object, as the handles and the later drag of an end
        // both rely on that.
        m_zeichnung.aktiviere_allein(*objekt);
        m_modus = t_mausmodus::bogenenden_zeigen;
    }
}

// A selected object can also be taken by the empty space within its frame. `weite` is in pixels.
std::optional<TChemieEd::Zeichnung::Verweis> TChemieEd::objekt_angeklickt(Punkt punkt, int weite) {
    // The shapes themselves are tested first, for every object. The frames of selected objects
    // count only when no shape was hit, so a frame does not hide an object lying inside it.
    Zeichenkontext kontext = klicktest(klickrechteck(punkt, punkt).erweitert(weite));
    Chemiezeichner tester(kontext, m_raster);
    if (const auto objekt =
            m_zeichnung.suche_getroffenes([&](const t_chemie_nutzlast& inhalt) { return tester.trifft(inhalt); }))
        return objekt;
    for (const Zeichnung::Verweis aktives : m_zeichnung.aktive())
        if (linie_press(ausschnitt().bildpos(ausdehnung_von(*aktives, m_raster).geordnet()), punkt))
            return aktives;
    return std::nullopt;
}

std::optional<int> TChemieEd::knopf_unter(Punkt punkt) const {
    // Handles can be grabbed only with exactly one object selected.
    if (m_zeichnung.aktive().size() != 1)
        return std::nullopt;
    return maus_in_knopfpunkt(knoepfe_von(*m_zeichnung.aktive().front()), punkt);
}

void TChemieEd::klicke(const t_maus& maus) {
    // Selecting forgives a hand a little more than grabbing does.
    constexpr int c_auswahlweite = 5;
    m_einfuegepunkt = gerasterte_position(maus.punkt);
    const auto objekt = objekt_angeklickt(maus.punkt, c_auswahlweite);
    // An empty spot clears the selection even with shift held. On an object, shift adds it or
    // takes it out again, while a plain click makes it the only one.
    if (!objekt)
        m_zeichnung.deaktiviere_alle();
    else if (!maus.shift)
        m_zeichnung.aktiviere_allein(*objekt);
    else if (m_zeichnung.ist_aktiv(*objekt))
        m_zeichnung.deaktiviere(*objekt);
    else
        m_zeichnung.aktiviere(*objekt);
}

void TChemieEd::aktiviere_im_gummiband(Punkt gegenecke) {
    // The band is measured in pixels from the press to the release, and the corners may come in
    // either order of dragging.
    Zeichenkontext kontext = klicktest(klickrechteck(*m_gedrueckt_bei, gegenecke));
    Chemiezeichner tester(kontext, m_raster);
    m_zeichnung.aktiviere_getroffene([&](const t_chemie_nutzlast& objekt) { return tester.trifft(objekt); });
}

void TChemieEd::editiere_aktivierten(t_ausdehnung neu) {
    // A drag that ended where it began changes nothing. Beyond the drawing area the object also
    // keeps its place, and the check itself reports the error.
    if (neu == m_vor_dem_ziehen || !passt_auf_zeichenflaeche(neu))
        return;
    if (t_freie_linie* linie = einziges_aktives<t_freie_linie>()) {
        // Both ends are written separately, since pulling a handle changes the line's length and
        // direction. Other objects are only shifted, by the distance between the old and the new
        // first corner.
        linie->position = m_raster.zoll_to_position(neu.anfang());
        linie->ende = m_raster.zoll_to_position(neu.ende());
        return neu_zeichnen();
    }
    aendere_auswahl(
        [&](t_chemie_nutzlast& objekt) { verschiebe(objekt, neu.anfang() - m_vor_dem_ziehen.anfang(), m_raster); });
}

// The tools that place with a click use `ort`; those that drag use the rubber shape. `gezogen`
// keeps the direction of the drag, while `kasten` has its corners in ascending order.
void TChemieEd::Do_it_neues_objekt_einfuegen(Punkt punkt) {
    const t_chemie_varianten& varianten = g_config.desktop.chemie_varianten;
    const t_rasterpunkt ort = m_raster.zoll_to_position(gerasterte_position(punkt));
    const t_ausdehnung gezogen = gummi() ? gummi()->ecken : t_ausdehnung{};
    const t_ausdehnung kasten = gezogen.geordnet();
    const t_rasterpunkt start = m_raster.zoll_to_position(m_vor_dem_ziehen.anfang());
    switch (m_werkzeug) {
    case Werkzeug::ring:
        return fuege_ein(make_ring(ort, varianten));
    case Werkzeug::kreis:
        return fuege_ein(make_kreis(ort, varianten));
    case Werkzeug::kleine_boegen:
        return fuege_ein(make_kleine_boegen(ort, varianten));
    case Werkzeug::ring_3d:
        return fuege_ein(make_chem_3d(ort, varianten));
    case Werkzeug::elektronen:
        return Do_it_insert_elektronen(gerasterte_position(punkt));
    case Werkzeug::bindung:
        // `m_richtung` is set here: `ziehe_neues_objekt` gives the rubber line a length only once
        // there is a direction.
        if (!gezogen.ist_punkt())
            fuege_ein(make_bindung(start, *m_richtung, varianten));
        return;
    case Werkzeug::uebergang:
        // With the ordered box, dragging to the left gives the same arrow as dragging to the
        // right. One x is enough for its end, because the drag was kept horizontal.
        if (!gezogen.ist_punkt())
            fuege_ein(make_uebergang(m_raster.zoll_to_position(kasten.anfang()), m_raster.zoll_to_position(kasten.x2),
                                     varianten),
                      kasten);
        return;
    case Werkzeug::bogen:
        // An arc needs an extent both ways. The box lies evenly round the start, so half its sides
        // are the radii: 60 by 40 gives 30 and 20.
        if (kasten.breite() > 0 && kasten.hoehe() > 0)
            fuege_ein(
                t_bogen_datum{start, m_raster.zoll_to_position(t_x_y_datum{kasten.breite() / 2, kasten.hoehe() / 2})},
                kasten);
        return;
    case Werkzeug::freie_linie:
        // The unordered shape is used, so the line runs from the press to the release and its ends
        // are not swapped.
        if (!gezogen.ist_punkt())
            fuege_ein(make_freie_linie(start, m_raster.zoll_to_position(gezogen.ende()), varianten),
                      m_vor_dem_ziehen.erweitert(c_pfeillaenge_zoll / 2));
        return;
    case Werkzeug::auswahl:
        return;
    }
}

// The symbol is typed as a text of its own, and the electrons go round that.
void TChemieEd::Do_it_insert_elektronen(t_x_y_datum ort) {
    t_elektronen elektronen = make_elektronen(m_raster.zoll_to_position(ort), g_config.desktop.chemie_varianten);
    t_chemie_texteingabe symbol;
    // A blank in the first place means that the electrons have no symbol.
    if (elektronen.symbol[0] != ' ') {
        for (const char zeichen : elektronen.symbol)
            symbol.chemie_text_eingeben(zeichen, c_times, ort, m_textformat, m_raster);
        // The text works out its own position from the click, and the electrons must take it over
        // to enclose the symbol.
        elektronen.position = symbol.text().position;
    }
    // Tested before anything is inserted; otherwise the symbol could be added although `fuege_ein`
    // had refused its electrons.
    if (!passt_auf_zeichenflaeche(ausdehnung_von(t_chemie_nutzlast(elektronen), m_raster)))
        return;
    fuege_ein(elektronen);
    if (!symbol.leer())
        m_zeichnung.append_befehl(symbol.text());
}

// Only the upper left corner is tested, and a coordinate of 0 already counts as outside. The error
// is reported here, so callers just give up without a message of their own.
bool TChemieEd::passt_auf_zeichenflaeche(const t_ausdehnung& ausdehnung) const {
    const t_x_y_datum ecke = ausdehnung.geordnet().anfang();
    if (ecke.x <= 0 || ecke.y <= 0)
        gib_fehler_aus(Meldung::ausserhalb_der_zeichenflaeche);
    return ecke.x > 0 && ecke.y > 0;
}

// `platz` is what must lie within the drawing area, if that is not the whole object.
void TChemieEd::fuege_ein(const t_chemie_nutzlast& objekt, std::optional<t_ausdehnung> platz) {
    if (!passt_auf_zeichenflaeche(platz ? *platz : ausdehnung_von(objekt, m_raster)))
        return;
    m_zeichnung.objekt_an_anfang(objekt);
    neu_zeichnen();
}

// Whether or not the automatic grid is on.
t_x_y_datum TChemieEd::auf_gitter(Punkt pixel) const {
    return auf_raster(ausschnitt().absolute_pos_zoll(pixel), m_raster.schritt_zoll());
}
