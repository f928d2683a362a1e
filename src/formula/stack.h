// A formula in memory: a tree of tokens in an array, numbered from 1. The root is the highest entry, and reading
// downwards gives each node followed by its operands. So a walk upwards meets operands before their node, a walk
// downwards the node first, and nothing needs recursion however deep a formula is nested.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "formula/tokens.h"

struct t_stack_entry {
    t_stack_entry(t_token token) : s(token), form(liefere_tokenform(token)) {}

    bool ist(t_tokenart art) const { return form.art == art; }
    i32 right() const { return left + width; }
    i32 bottom() const { return top + height; }

    t_token s;
    t_tokenform form;

    // The rest is set by formel_layout; lengths are internal units.
    int unteres_ende = 0;  // the lowest entry of this node's subtree
    // The elements of one operand slot share a level, with the juxtapositions that join them. A construct's slots
    // have higher levels than the construct, falling from first to last, so a slot ends at the first lower level.
    int level = 0;
    int size = 0;  // points
    i32 width = 0, height = 0, baseline = 0;
    i32 deco_x = 0, deco_y = 0;  // the node's own sign, relative to its box
    i32 x = 0, y = 0;            // relative to the parent's box
    i32 left = 0, top = 0;       // relative to the formula's box
};

class t_stack {
public:
    t_stack() = default;
    // `tokens` come root first.
    explicit t_stack(std::span<const t_token> tokens) { fuege_ein_ueber(0, tokens); }
    t_stack(std::initializer_list<t_token> tokens) { fuege_ein_ueber(0, tokens); }

    // Nothing unless the stored token text is exactly one well-formed formula.
    static std::optional<t_stack> aus_text(std::string_view text);
    std::string text() const;
    std::vector<t_token> tokens() const;

    int count() const { return static_cast<int>(m_eintraege.size()); }
    t_stack_entry& operator[](int index) { return m_eintraege[index - 1]; }
    const t_stack_entry& operator[](int index) const { return m_eintraege[index - 1]; }
    const t_stack_entry& wurzel() const { return m_eintraege.back(); }

    // The index of a node's operand, counted from 0. The operands before it must have been laid out.
    int operand(int index, int nummer) const;

    // The last of the tokens becomes entry index + 1.
    void fuege_ein_ueber(int index, std::span<const t_token> tokens);
    void loesche_ab_index(int index, int anzahl);

private:
    std::vector<t_stack_entry> m_eintraege;
};
