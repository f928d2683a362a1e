/*
 * Converts a formula between token text, which runs from the root, and the array, which ends with
 * it, and inserts, deletes and finds entries by their index from 1.
 */
#include "formula/stack.h"

std::optional<t_stack> t_stack::aus_text(std::string_view text) {
    t_stack formel;
    int fehlende_operanden = 1;
    while (!text.empty()) {
        const std::size_t laenge = text.find(c_token_trenner);
        // Without a separator find gives npos, which exceeds the capacity, so an unfinished token
        // is refused too. Nothing may follow once no operand is missing.
        if (laenge > t_token::kapazitaet || fehlende_operanden == 0)
            return std::nullopt;
        const t_stack_entry& eintrag = formel.m_eintraege.emplace_back(text.substr(0, laenge));
        if (eintrag.ist(t_tokenart::ungueltig))
            return std::nullopt;
        // Each token fills one place and opens its own: a fraction of two letters counts 1, 2, 1,
        // 0.
        fehlende_operanden += eintrag.form.operanden - 1;
        text.remove_prefix(laenge + 1);
    }
    if (fehlende_operanden != 0)
        return std::nullopt;
    std::ranges::reverse(formel.m_eintraege);
    return formel;
}

std::string t_stack::text() const {
    std::string text;
    for (int index = count(); index >= 1; --index)
        text.append((*this)[index].s.view()) += c_token_trenner;
    return text;
}

std::vector<t_token> t_stack::tokens() const {
    std::vector<t_token> tokens;
    for (int index = count(); index >= 1; --index)
        tokens.push_back((*this)[index].s);
    return tokens;
}

int t_stack::operand(int index, int nummer) const {
    // For a node at 7 whose first operand spans 4 to 6, operand 0 is 6 and operand 1 is 3.
    for (--index; nummer > 0; --nummer)
        index = (*this)[index].unteres_ende - 1;
    return index;
}

void t_stack::fuege_ein_ueber(int index, std::span<const t_token> tokens) {
    // Reversed, since tokens come root first and the root belongs on top.
    m_eintraege.insert(m_eintraege.begin() + index, tokens.rbegin(), tokens.rend());
}

void t_stack::loesche_ab_index(int index, int anzahl) {
    const auto erster = m_eintraege.begin() + index - 1;
    m_eintraege.erase(erster, erster + anzahl);
}
