/*
 * Creates, changes and releases area records while keeping the document's tallies,
 * g.b1_total_in_ram and g.bereichsanzahl, in step. A change of texts subtracts the old size first
 * and adds the new one afterwards.
 */
#include "document/area_layout.h"

#include "base/arithmetic.h"
#include "document/codecs.h"
#include "document/page_geometry.h"

t_bereichs_layout g_undefinierter_bereich;

namespace {

i64 b1_der_texte(const t_bereichs_layout& bereich) {
    i64 summe = 0;
    for (const std::optional<Bytes>& text : bereich.texte)
        summe += text ? 8 * b8(std::ssize(*text)) : 0;
    return summe;
}

// Has to run before the record is deleted, so that blocks, page table and page section do not keep
// a dangling pointer.
void vergiss_bereich(const t_bereichs_layout* bereich) {
    const auto vergiss = [&](t_bereichs_layout*& zeiger) {
        if (zeiger == bereich)
            zeiger = &g_undefinierter_bereich;
    };
    for (t_block* block : {&g.block, &g.undo_block, &g.gesicherter_block}) {
        vergiss(block->anfang.bereich);
        vergiss(block->ende.bereich);
    }
    for (t_page_info& seite : g.seitentabelle)
        vergiss(seite.bereich);
    vergiss(g_page_section);
    g.cur_p_static_section = &g_undefinierter_bereich;
}

}  // namespace

t_bereichs_layout* create_new_bereichs_definition(const t_bereichs_layout& vorlage) {
    g.b1_total_in_ram += give_b1_of_bereichs_definition(vorlage);
    ++g.bereichsanzahl;
    return new t_bereichs_layout(vorlage);
}

void free_bereichs_definition(t_bereichs_layout* bereich) {
    // Measured while the record still exists and with its present texts, so that exactly their
    // share is taken off.
    g.b1_total_in_ram -= give_b1_of_bereichs_definition(*bereich);
    --g.bereichsanzahl;
    vergiss_bereich(bereich);
    delete bereich;
}

void setze_kopf_fusstext(t_bereichs_layout& bereich, t_dokumentenart art, std::optional<Bytes> text) {
    g.b1_total_in_ram -= b1_der_texte(bereich);
    // The main document is 0 in t_dokumentenart, so kopftext_ungerade (1) lands in slot 0 and
    // fusstext_gerade (4) in slot 3; at() throws for other kinds.
    bereich.texte.at(static_cast<int>(art) - 1) = std::move(text);
    g.b1_total_in_ram += b1_der_texte(bereich);
}

void free_kopf_fusstexte(t_bereichs_layout& bereich) {
    g.b1_total_in_ram -= b1_der_texte(bereich);
    bereich.texte = {};
}

i32 give_b1_of_bereichs_definition(const t_bereichs_layout& bereich) {
    return static_cast<i32>(c_bereichs_layout_bytes + b1_der_texte(bereich));
}

void setze_text_layout(t_text_layout layout) {
    // Only the texts count here, and both sizes are needed before the move.
    g.b1_total_in_ram += b1_der_texte(layout.bereich) - b1_der_texte(g.text_layout.bereich);
    g.text_layout = std::move(layout);
}
