// The objects of a drawing with their groups, and the selection among them. The
// tree is the same for every kind of drawing; `Nutzlast` is the kind's variant
// of payload records (see vector/objects.h).
#pragma once

#include "graphics/geometry.h"

#include <iterator>
#include <list>
#include <optional>
#include <ranges>
#include <utility>
#include <variant>
#include <vector>

// A group has members and its payload means nothing; any other object has no
// members. Copies are deep.
template <class Nutzlast>
struct t_knoten {
    Nutzlast nutzlast{};
    std::list<t_knoten> mitglieder;

    bool ist_gruppe() const { return !mitglieder.empty(); }

    // The payload if this is an object of that type, else null.
    template <class Typ>
    Typ* als() {
        return ist_gruppe() ? nullptr : std::get_if<Typ>(&nutzlast);
    }
    template <class Typ>
    const Typ* als() const {
        return ist_gruppe() ? nullptr : std::get_if<Typ>(&nutzlast);
    }

    friend bool operator==(const t_knoten&, const t_knoten&) = default;
};

// In drawing order: the first object lies at the back.
template <class Nutzlast>
using t_kette = std::list<t_knoten<Nutzlast>>;

template <class Nutzlast>
t_knoten<Nutzlast> als_gruppe(t_kette<Nutzlast> mitglieder) {
    return {{}, std::move(mitglieder)};
}

// Calls `besuch` with the payload of the object, or with that of each member of
// a group, in drawing order.
template <class Knoten, class Besuch>
void fuer_jede_nutzlast(Knoten& objekt, Besuch&& besuch) {
    if (!objekt.ist_gruppe())
        besuch(objekt.nutzlast);
    for (auto& mitglied : objekt.mitglieder)
        fuer_jede_nutzlast(mitglied, besuch);
}

// The ordered union over objects. `ausdehnung` gives the extents of one
// payload.
template <class Objekte, class Ausdehnung>
t_ausdehnung ermittle_maximale_ausdehnung(Objekte&& objekte, Ausdehnung&& ausdehnung) {
    t_ausdehnung alle = c_keine_ausdehnung;
    for (const auto& objekt : objekte)
        fuer_jede_nutzlast(objekt,
                           [&](const auto& nutzlast) { alle = alle.vereinigt(ausdehnung(nutzlast).geordnet()); });
    return alle;
}

// The extents of a single object as `ausdehnung` gives them (a line's are not
// ordered), or those of a group.
template <class Nutzlast, class Ausdehnung>
t_ausdehnung rekursiv_ermitteln_objektausdehnung(const t_knoten<Nutzlast>& objekt, Ausdehnung&& ausdehnung) {
    return objekt.ist_gruppe() ? ermittle_maximale_ausdehnung(objekt.mitglieder, ausdehnung)
                               : ausdehnung(objekt.nutzlast);
}

// A drawing in an editor: its objects, the selected ones among those at the top
// level, and what was deleted last. Every operation takes time in proportion to
// the objects that it concerns.
template <class Nutzlast>
class Objektbaum {
public:
    using Knoten = t_knoten<Nutzlast>;
    using Kette = t_kette<Nutzlast>;
    // A top-level object; stays valid until that object is deleted or grouped.
    using Verweis = typename Kette::iterator;

    Objektbaum() = default;
    explicit Objektbaum(Kette objekte) : objekte_(std::move(objekte)) {}
    Objektbaum(const Objektbaum&) = delete;
    Objektbaum& operator=(const Objektbaum&) = delete;

    const Kette& objekte() const { return objekte_; }
    bool leer() const { return objekte_.empty(); }

    void append_befehl(Nutzlast nutzlast) { objekte_.push_back({std::move(nutzlast)}); }
    void objekt_an_anfang(Nutzlast nutzlast) { objekte_.push_front({std::move(nutzlast)}); }
    void objekte_ans_ende(Kette neue) { objekte_.splice(objekte_.end(), neue); }
    void objekte_an_anfang(Kette neue) { objekte_.splice(objekte_.begin(), neue); }
    void ersetze(Kette neue) {
        deaktiviere_alle();
        objekte_ = std::move(neue);
    }

    // The selection, in the order in which it was made.
    const std::vector<Verweis>& aktive() const { return aktive_; }
    auto aktive_objekte() {
        return aktive_ | std::views::transform([](Verweis v) -> Knoten& { return *v; });
    }
    auto aktive_objekte() const {
        return aktive_ | std::views::transform([](Verweis v) -> const Knoten& { return *v; });
    }
    bool hat_aktive() const { return !aktive_.empty(); }
    bool ist_aktiv(Verweis objekt) const { return std::ranges::find(aktive_, objekt) != aktive_.end(); }
    // The payload of the first selected object if it is of that type, else null.
    template <class Typ>
    Typ* erstes_aktives() const {
        return hat_aktive() ? aktive_.front()->template als<Typ>() : nullptr;
    }

    // Adds an object that is not selected yet.
    void aktiviere(Verweis objekt) { aktive_.push_back(objekt); }
    void aktiviere_allein(Verweis objekt) { aktive_ = {objekt}; }
    void deaktiviere(Verweis objekt) { std::erase(aktive_, objekt); }
    void deaktiviere_alle() { aktive_.clear(); }
    void do_alles_aktivieren() {
        aktiviere_getroffene([](const Nutzlast&) { return true; });
    }

    // Selects exactly the objects of which `trifft` holds for a payload: a rubber
    // band's catch.
    template <class Test>
    void aktiviere_getroffene(Test&& trifft) {
        aktive_.clear();
        for (Verweis objekt = objekte_.begin(); objekt != objekte_.end(); ++objekt)
            if (getroffen(*objekt, trifft))
                aktive_.push_back(objekt);
    }

    // The backmost object of which `trifft` holds for a payload. The search
    // begins at the first selected object.
    template <class Test>
    std::optional<Verweis> suche_getroffenes(Test&& trifft) {
        const auto passt = [&](const Knoten& objekt) { return getroffen(objekt, trifft); };
        const Verweis start = hat_aktive() ? aktive_.front() : objekte_.begin();
        if (const Verweis fund = std::find_if(start, objekte_.end(), passt); fund != objekte_.end())
            return fund;
        if (const Verweis fund = std::find_if(objekte_.begin(), start, passt); fund != start)
            return fund;
        return std::nullopt;
    }

    template <class Besuch>
    void fuer_jede_aktive_nutzlast(Besuch&& besuch) {
        for (Knoten& objekt : aktive_objekte())
            fuer_jede_nutzlast(objekt, besuch);
    }

    // One after the other, so objects sent to the back end up in reverse order.
    void aktive_objekte_nach_vorn_hinten(bool nach_vorn) {
        for (const Verweis objekt : aktive_)
            objekte_.splice(nach_vorn ? objekte_.end() : objekte_.begin(), objekte_, objekt);
    }

    // The selection becomes one group in front of everything else, and that group
    // the selection.
    void gruppieren() {
        if (hat_aktive())
            fuege_aktiviert_ein(als_gruppe(aktive_ausketten()));
    }

    // Dissolves one level of every selected group; its members come to the front
    // and are selected.
    void gruppierung_aufloesen() {
        for (std::size_t i = aktive_.size(); i-- > 0;) {
            const Verweis gruppe = aktive_[i];
            if (!gruppe->ist_gruppe())
                continue;
            aktive_[i] = gruppe->mitglieder.begin();
            objekte_.splice(objekte_.end(), gruppe->mitglieder);
            objekte_.erase(gruppe);
            for (Verweis mitglied = std::next(aktive_[i]); mitglied != objekte_.end(); ++mitglied)
                aktive_.push_back(mitglied);
        }
    }

    // A copy of the selection as one group; the drawing stays as it is. There
    // must be a selection.
    Knoten kopiere_aktive() const {
        const auto objekte = aktive_objekte();
        return als_gruppe(Kette(objekte.begin(), objekte.end()));
    }

    // Puts the object in front of everything else and selects it alone.
    Knoten& fuege_aktiviert_ein(Knoten objekt) {
        aktiviere_allein(objekte_.insert(objekte_.end(), std::move(objekt)));
        return objekte_.back();
    }

    // Deletes the selection and keeps it for `mache_loeschen_rueckgaengig`.
    void loesche_aktive_objekte() {
        if (hat_aktive())
            loesch_objekte_ = aktive_ausketten();
    }
    bool kann_rueckgaengig() const { return !loesch_objekte_.empty(); }
    // What was deleted last returns in front of everything else, selected. Works
    // once.
    void mache_loeschen_rueckgaengig() {
        if (!kann_rueckgaengig())
            return;
        fuege_aktiviert_ein(als_gruppe(std::exchange(loesch_objekte_, {})));
        gruppierung_aufloesen();
    }

private:
    template <class Test>
    static bool getroffen(const Knoten& objekt, Test& trifft) {
        if (!objekt.ist_gruppe())
            return trifft(objekt.nutzlast);
        return std::ranges::any_of(objekt.mitglieder,
                                   [&](const Knoten& mitglied) { return getroffen(mitglied, trifft); });
    }

    Kette aktive_ausketten() {
        Kette kette;
        for (const Verweis objekt : std::exchange(aktive_, {}))
            kette.splice(kette.end(), objekte_, objekt);
        return kette;
    }

    Kette objekte_;
    std::vector<Verweis> aktive_;
    Kette loesch_objekte_;
};
