// The table of open documents, switching between them, and the part of opening
// and closing that needs no window. The commands are in layout/new_document.h
// and edit/close_document.h.
#pragma once

#include "base/locks.h"
#include "document/document.h"

#include <array>
#include <optional>

inline constexpr int c_max_dokumente = 7;           // slots 1 to 7
inline constexpr int c_max_benutzer_dokumente = 6;  // the last is kept for format-only opens

struct t_file_table_eintrag {
    bool belegt = false;
    t_dokument g;        // stale while the slot is current: use `dokument_im_slot`
    Dateisperre sperre;  // the permanent lock of its file
};

extern std::array<t_file_table_eintrag, c_max_dokumente + 1> g_file_table;
extern int g_cur_file;  // 0 before the first document; stays on a slot that has
                        // just been closed
extern int g_number_of_files;

bool slot_belegt(int slot);
t_dokument& dokument_im_slot(int slot);
// The parent of a header, footer or footnote; else the current document.
t_dokument& hauptdokument();
// The slot that the next document will take; 0 if all are in use.
int erster_freier_slot();
// The next slot in use behind the current one, cyclically; 0 if there is none.
int Give_next_file_index();

// Makes the slot current; returns the one that was.
int setze_g(int slot);
// The same, but 0 stands for the next slot in use.
void pop_file(int slot);

// The caller's document is current again on every way out, unless it has been
// closed.
class DokumentWechsel {
public:
    DokumentWechsel() = default;
    explicit DokumentWechsel(int slot) { setze_g(slot); }
    ~DokumentWechsel();
    DokumentWechsel(const DokumentWechsel&) = delete;
    DokumentWechsel& operator=(const DokumentWechsel&) = delete;

private:
    int vorher = g_cur_file;
};

// The slot in which the file is open.
std::optional<int> datei_schon_geladen(const Pfad& name);

// The configured margins and first area, with today's date and no other information.
t_text_layout text_layout_fuer_neues_dokument();

// Takes the first free slot and makes it current: a document with the
// configured text layout, view and "Normal", but no paragraph yet.
void init_globals_prolog(Dokumentfenster* fenster);

// Once it has its paragraphs: unchanged, no block, the cursor at the start.
void setze_dokument_an_den_anfang();

// Releases the current document, its markers and its lock, and frees its slot.
// `g` is then empty.
void gib_dokument_frei();

// The files met while following a chain of next documents, to find a cycle.
class Zyklusliste {
public:
    void add_in_zyklus_list(const Pfad& name) { namen.push_back(name); }
    bool is_in_zyklus_list(const Pfad& name) const;

private:
    std::vector<Pfad> namen;
};
