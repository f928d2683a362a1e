// A paragraph of the current document: its text, the chain it is linked into,
// and the change flags. Positions count from 1. Nothing here checks the size
// limit or keeps the closing CR in place.
#pragma once

#include "platform/integers.h"

#include <string>
#include <string_view>
#include <vector>

struct t_absatz_layout;

inline constexpr int c_max_absatzlaenge = 10240;  // bytes, codes and the closing CR included

// The three bytes that give the text its structure; the others are in
// `Steuerzeichen`.
inline constexpr char c_nul = 0;  // the placeholder of a field
inline constexpr char c_eo_para = 13;
inline constexpr char c_esc = 27;

// Also a chunk of a graphic's storage chain, which uses only `naechster` and
// the text.
struct t_para {
    t_para* naechster = nullptr;
    t_para* vorheriger = nullptr;
    t_absatz_layout* absatzlayout = nullptr;
    bool codes_an_blockgrenzen = false;  // `Entferne_zombies` is due
    bool geaendert = true;               // since the last pagination

    std::string_view text() const { return textpuffer; }
    int textlaenge() const { return static_cast<int>(textpuffer.size()); }
    char zeichen(int pos) const { return textpuffer[pos - 1]; }

    // These keep the memory count but set no change flag.
    void setze_zeichen(int pos, char c) { textpuffer[pos - 1] = c; }
    void ersetze(int pos, int anzahl, std::string_view s);
    void setze_text(std::string_view s) { ersetze(1, textlaenge(), s); }

private:
    std::string textpuffer;
};

// An unchained paragraph of exactly these bytes, counted in the current
// document; linked to `layout` if given.
t_para* erzeuge_para(std::string_view text, t_absatz_layout* layout = nullptr);
// An unchained empty paragraph with the layout "Normal".
t_para* liefere_normal_para();

// Releases the paragraph with its graphic and area, and forgets it in blocks,
// markers, references and the page table. Without `mit_links` the link count of
// its layout stays.
void free_para(t_para* p, bool mit_links = true);

// Releases the graphic and the area of a layout, and clears its entries.
void free_graphik_und_bereich(t_absatz_layout& layout);

void create_chain(t_para* p);
void chain_para2_behind_para1(t_para* p1,
                              t_para* p2);  // a null `p1` makes `p2` the first
void unchain_para(t_para* p);
void unchain_and_free_para(t_para* p, bool mit_links = true);

// Storage chains count in the document's memory but not as paragraphs.
t_para* erzeuge_graphikkette(const std::vector<Bytes>& stuecke);
std::vector<Bytesicht> lies_graphikkette(const t_para* kette);
void free_graphikkette(t_para*& kette);

// These mark paragraph and document changed. `zeilen_anpassen` moves the starts
// of the laid-out lines along, for a change in the paragraph laid out last.
void insert_string_behind_p_pos_in_para(t_para* p, int n, std::string_view s, bool zeilen_anpassen = false);
void delete_string_from_para(t_para* p, int pos, int anzahl, bool zeilen_anpassen = false);

// Replaces bytes and marks the change; the cursor and the block stay on their characters, or come to lie behind `s`.
void ersetze_und_fuehre_nach(t_para* p, int pos, int anzahl, std::string_view s);

// On the raw bytes, codes included.
std::string copy_in_para(const t_para* p, int start, int anzahl);
int pos_in_para(std::string_view muster, const t_para* p);  // 0: not found
int pos_in_para(char c, const t_para* p);

// On the characters of the cursor paragraph; codes and fields stay.
void oem_to_ansi_para();
void entferne_zeichen_aus_para(char c);

void set_para_changed(t_para* p);
void Set_file_changed();
void Set_block_changed();
void Set_all_changed_paginierung_ungueltig();
void set_all_to_next_section_changed(t_para* p);

// Installed by line layout: the lines that start behind `pos` move by
// `versatz`.
extern void (*g_verschiebe_zeilenanfaenge)(int pos, int versatz);
