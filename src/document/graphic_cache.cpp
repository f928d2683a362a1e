/*
 * Keeps finished bitmaps in a queue ordered by insertion. merke_bitmap drops the graphic's earlier
 * entry, evicts from the front until count and bytes fit, and appends; a lookup does not move an
 * entry, so use does not protect it from eviction.
 */
#include "document/graphic_cache.h"

#include <deque>
#include <numeric>

#include "document/open_documents.h"

namespace {

constexpr std::size_t c_hoechste_anzahl = 32;
constexpr std::size_t c_hoechste_bytes = 128 << 20;

struct t_eintrag {
    t_bildschluessel graphik;
    t_bildformat format;
    Bild bild;
};

// The oldest first.
std::deque<t_eintrag> g_bilder;

std::size_t belegte_bytes() {
    return std::accumulate(g_bilder.begin(), g_bilder.end(), std::size_t{0},
                           [](std::size_t summe, const t_eintrag& eintrag) { return summe + eintrag.bild.bytes(); });
}

}  // namespace

Bild suche_bitmap(const t_bildschluessel& graphik, const t_bildformat& format) {
    // One entry per chain exists at most, so the first hit decides; another size, density or zoom
    // counts as not found.
    const auto fund = std::ranges::find(g_bilder, graphik, &t_eintrag::graphik);
    return fund != g_bilder.end() && fund->format == format ? fund->bild : Bild();
}

void merke_bitmap(const t_bildschluessel& graphik, const t_bildformat& format, Bild bild) {
    vergiss_bitmap(graphik.kette);
    // Stops at an empty queue, so a bitmap above the byte limit is still stored, alone.
    while (!g_bilder.empty() &&
           (g_bilder.size() >= c_hoechste_anzahl || belegte_bytes() + bild.bytes() > c_hoechste_bytes))
        g_bilder.pop_front();
    g_bilder.push_back({graphik, format, std::move(bild)});
}

void vergiss_bitmap(const void* kette) {
    // The chain's address alone decides, so entries with an older time stamp go too.
    std::erase_if(g_bilder, [kette](const t_eintrag& eintrag) { return eintrag.graphik.kette == kette; });
}

void Schliesse_alle_graphiken_des_dokuments() {
    std::erase_if(g_bilder, [](const t_eintrag& eintrag) { return eintrag.graphik.dokument == g_cur_file; });
}

std::size_t bitmap_anzahl() {
    return g_bilder.size();
}
