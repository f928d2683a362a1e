/*
 * Builds the list of installed families on first use and answers queries by number or by name. A
 * number is computed from the name; a lookup by number tries it as it stands and then, for a few
 * old numbers, the family used today. Building and dropping the list also empties the metrics
 * cache, whose entries were measured with the families known before.
 */
#include "layout/font_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/messages/layout.h"
#include "layout/font_cache.h"
#include "platform/fonts.h"
#include "platform/places.h"

namespace {

constexpr std::string_view c_formelschrift_dateien[] = {"MATHE.TTF", "MATHE1.TTF"};

std::vector<t_unikater_font> l_familien;

// Builds the table if need be. The pointer holds until the table is built again.
const t_unikater_font* suche_genau(i32 nummer) {
    const auto familien = g_unikate_fonts();
    const auto gefunden = std::ranges::find(familien, nummer, &t_unikater_font::nummer);
    return gefunden == familien.end() ? nullptr : &*gefunden;
}

i32 heutige_familie(i32 nummer) {
    switch (nummer) {
    case c_times_dos:
        return c_times;
    case c_helvetica_dos:
        return c_helvetica;
    case c_pc8:
        return c_courier;
    default:
        return nummer;
    }
}

// A family that has the number itself goes first; the translation of old numbers is only the
// second attempt.
const t_unikater_font* suche(i32 nummer) {
    const t_unikater_font* familie = suche_genau(nummer);
    return familie ? familie : suche_genau(heutige_familie(nummer));
}

void lade_formelschriften() {
    // The table can be built many times, but the files are loaded once per program run.
    static bool geladen = false;
    if (std::exchange(geladen, true))
        return;
    for (const std::string_view datei : c_formelschrift_dateien)
        lade_schriftdatei(pfad_morvek() / datei);
}

}  // namespace

void Init_font_table() {
    Endinit_font_table();
    // Before the list is read, so that the formula fonts appear in it.
    lade_formelschriften();
    for (std::string& name : installierte_schriftfamilien()) {
        const i32 nummer = berechne_unikate_nummer(name);
        // The first family with a number keeps it. c_pc8 is kept free because heutige_familie maps
        // it to Courier, and an exact match would hide that. l_familien is searched directly: a
        // query would find the table still empty and start building it again.
        if (nummer != c_pc8 && std::ranges::count(l_familien, nummer, &t_unikater_font::nummer) == 0)
            l_familien.push_back({std::move(name), nummer});
    }
    if (l_familien.empty())
        interner_fehler_(Meldung::keine_schrift_verfuegbar);
}

void Endinit_font_table() {
    l_familien.clear();
    G_font.clear();
}

std::span<const t_unikater_font> g_unikate_fonts() {
    if (l_familien.empty())
        Init_font_table();
    return l_familien;
}

// Uses exact numbers only; if none of the three is installed, the first family in the table
// serves.
const t_unikater_font& ersatz_schrift() {
    for (const i32 nummer : {c_courier, c_times, c_helvetica})
        if (const t_unikater_font* familie = suche_genau(nummer))
            return *familie;
    return g_unikate_fonts().front();
}

std::optional<i32> suche_unikate_nummer(std::string_view name) {
    const t_unikater_font* familie = suche_genau(berechne_unikate_nummer(name));
    // Different names may yield the same number, so the name is compared as well.
    return familie && familie->name == name ? std::optional(familie->nummer) : std::nullopt;
}

i32 ermittle_unikate_nummer_aus_namen(std::string_view name) {
    return suche_unikate_nummer(name).value_or(ersatz_schrift().nummer);
}

// An old number gives the name of the family that replaces it, not "F-" and the number.
std::string ermittle_namen_aus_unikater_nummer(i32 nummer) {
    const t_unikater_font* familie = suche(nummer);
    return familie ? familie->name : "F-" + str1(nummer);
}

bool schrift_vorhanden(i32 nummer) {
    return suche(nummer) != nullptr;
}

bool schrift_vorhanden(std::string_view name) {
    return suche_unikate_nummer(name).has_value();
}

// For plain text nothing is required, so the result is true and no box appears.
bool teste_schriftmenge(t_zeichentabelle_anwendung anwendung) {
    std::vector<std::string_view> noetig;
    if (anwendung == t_zeichentabelle_anwendung::formel)
        noetig = {"Times New Roman", "Symbol", "Zazir EZ", "Deduz 1 IV"};
    else if (anwendung == t_zeichentabelle_anwendung::chemie)
        noetig = {"Times New Roman", "Zazir EZ"};

    std::string fehlende;
    for (const std::string_view name : noetig)
        if (!schrift_vorhanden(name))
            fehlende += name + '\n';
    if (!fehlende.empty())
        gib_fehler_aus(Meldung::schriften_fehlen, fehlende);
    return fehlende.empty();
}
