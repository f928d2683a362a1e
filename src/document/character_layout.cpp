/*
 * Compares, copies and merges character layouts attribute by attribute. Plain members go through
 * one table of validity bit, member and mixed value; the style bits are handled as masks and
 * converted with stile_von() and attribute_von().
 */
#include "document/character_layout.h"

t_zeichen_layout g_state;

namespace {

// Every attribute but the style bits: its validity bit, its member and its mixed value.
void fuer_jedes_attribut(auto&& aktion) {
    using Z = t_zeichen_layout;
    // An attribute left out of this table would be ignored by comparing, copying and mixing alike.
    aktion(Attribut::font, &Z::font, c_font_gemischt);
    aktion(Attribut::groesse, &Z::groesse, c_groesse_gemischt);
    aktion(Attribut::unterstreichung, &Z::unterstreichung, t_unterstreichung::gemischt);
    aktion(Attribut::stichwort, &Z::stichwort, boolean_3::gemischt);
    aktion(Attribut::inhalt, &Z::inhalt, boolean_3::gemischt);
    aktion(Attribut::laufweite, &Z::laufweite_zoll, c_mass_gemischt);
    aktion(Attribut::vertikal, &Z::vertikal_zoll, c_mass_gemischt);
    aktion(Attribut::verweis, &Z::verweis, boolean_3::gemischt);
    aktion(Attribut::rahmen, &Z::rahmen, boolean_3::gemischt);
    aktion(Attribut::invers, &Z::invers, boolean_3::gemischt);
    aktion(Attribut::farbe, &Z::farbe, c_farbe_gemischt);
}

void setze_auf_gemischt(t_attribute attribute, t_zeichen_layout& z) {
    fuer_jedes_attribut([&](Attribut bit, auto feld, auto gemischt) {
        if (attribute.any(bit))
            z.*feld = gemischt;
    });
    // A style bit has no third value, so its mixed state is kept apart and `stil` stays as it is.
    z.stil_gemischt.setze(stile_von(attribute));
}

}  // namespace

t_attribute verschiedene_attribute(const t_zeichen_layout& a, const t_zeichen_layout& b) {
    // XOR leaves the differing style bits: italic, 0x02, becomes validity bit 0x0008.
    // `transparent` would shift onto the underline bit 0x0080, but attribute_von() masks it off.
    t_attribute verschieden = attribute_von(a.stil ^ b.stil);
    fuer_jedes_attribut([&](Attribut bit, auto feld, auto) { verschieden.setze(bit, a.*feld != b.*feld); });
    return verschieden;
}

t_attribute gemischte_attribute(const t_zeichen_layout& z) {
    t_attribute attribute = attribute_von(z.stil_gemischt);
    fuer_jedes_attribut([&](Attribut bit, auto feld, auto gemischt) { attribute.setze(bit, z.*feld == gemischt); });
    return attribute;
}

void kopiere_attribute(t_attribute attribute, const t_zeichen_layout& quelle, t_zeichen_layout& ziel) {
    fuer_jedes_attribut([&](Attribut bit, auto feld, auto) {
        if (attribute.any(bit))
            ziel.*feld = quelle.*feld;
    });
    const t_stilmenge stile = stile_von(attribute);
    // With only bold chosen, a target of 0x02 and a source of 0x05 give 0x03: italic stays, bold
    // is taken over, the source's 0x04 is not.
    ziel.stil = ziel.stil.ohne(stile) | (quelle.stil & stile);
}

void setze_zeichenlayout_auf_gemischt(t_zeichen_layout& z) {
    setze_auf_gemischt(c_alle_attribute, z);
}

void ermittle_und_setze_komponenten_von_z_eff_auf_gemischt(t_zeichen_layout& z, const t_zeichen_layout& anderes) {
    // The differences are complete before `z` changes. A font already mixed differs from a real
    // one and is set to mixed again, so calls can be chained over a block.
    setze_auf_gemischt(verschiedene_attribute(z, anderes), z);
}
