// A formula while it is edited: cursor, block, undo and the limits of its size. The window only shows it and passes
// the input on. After every operation the formula is laid out.
#pragma once

#include <functional>

#include "base/messages.h"
#include "formula/sequences.h"
#include "layout/formula_header.h"

// What was last copied in any formula editor; always a whole formula.
inline t_stack g_copy_stack1{c_leere_formel};

class FormelEditor {
public:
    // `platz` is how long the token text may become. Damaged tokens show as an empty slot.
    FormelEditor(std::string_view tokens, int groesse, std::size_t platz);

    const t_stack& formel() const { return m_zustand.formel; }
    const t_formel_entry& masse() const { return m_zustand.masse; }
    int cursor() const { return m_zustand.cursor; }
    std::optional<t_formelblock> block() const { return m_zustand.block; }
    // Nothing with a block, or where the cursor stands on something else.
    std::optional<t_formelzeichen> zeichen_am_cursor() const;

    // The formula without the end marker, as it is to be stored.
    t_stack ergebnis() const;
    bool tokens_geaendert() const { return formel().text() != m_anfangstext; }

    void gehe(Leserichtung richtung);
    void gehe_zum_rand(Leserichtung richtung);
    void gehe_zu(int element);
    void erweitere_block(Leserichtung richtung);
    void erweitere_block_bis(int element);

    // `font` 0 chooses Symbol for operators and Times for the rest.
    void tippe(std::string_view text, i32 font, bool autokursiv);
    // See mit_leerstellen.
    void fuege_konstrukt_ein(std::vector<t_token> tokens);
    void loesche();
    void loesche_links();
    // Changes the characters of the block, or the one at the cursor.
    void formatiere(const std::function<void(t_formelzeichen&)>& aenderung);
    void setze_groesse(int groesse);

    bool kann_kopieren() const { return auswahl().has_value(); }
    void kopiere();
    void schneide_aus();
    void fuege_ein();

    bool kann_rueckgaengig() const { return m_gemerkt.has_value(); }
    // A second call redoes the step.
    void Hole_zustand_zurueck();

private:
    // A run of typing, or of deleting, is one step for undo.
    enum class t_f_kommando { einzeln, tippen, loeschen };

    struct Zustand {
        t_stack formel;
        t_formel_entry masse;
        int cursor = c_endmarke_index;
        std::optional<t_formelblock> block;
    };
    struct Gemerkt {
        Zustand zustand;
        t_stack ablage;
    };

    std::optional<t_formelblock> auswahl() const;
    bool aendere(t_f_kommando art, const std::function<void()>& schritt);
    std::optional<t_meldung> verletzte_grenze(const Zustand& vorher) const;
    void setze_ein(std::span<const t_token> tokens);
    void entferne(t_formelblock block);
    void lege_in_ablage(t_stack kopie) const;

    Zustand m_zustand;
    std::optional<Gemerkt> m_gemerkt;
    t_f_kommando m_letzte_operation = t_f_kommando::einzeln;
    std::size_t m_platz;
    std::string m_anfangstext;
};
