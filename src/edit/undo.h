// One level of undo: what a command remembers before it changes the document,
// and the ways back. The dispatcher decides whether undo is possible and which
// restore to run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Remembering

void Merke_undo_pos();

// `vorher`: take the paragraph before the cursor's.
void merke_absatzinhalt_und_pos(bool vorher);

// Remember the text or the layout of the one paragraph that the command will
// change. False, with nothing remembered, when the command cannot be undone: it
// reaches further, or would reformat a graphic or area start.
bool merke_absatz_wenn_lokal();
bool merke_layout_wenn_lokal();

// After a paste, while the pasted text is still the block.
void merke_eingefuegten_block();

// Before the activated graphic of `g_eff` is moved or sized.
void merke_graphikausdehnung();

// For a dialog that remembers first and may then be cancelled: unless dismissed, it brings back what the command
// before had remembered.
class UndoSicherung {
public:
    UndoSicherung();
    ~UndoSicherung() {
        if (zurueck_)
            zurueck_();
    }
    UndoSicherung(const UndoSicherung&) = delete;
    UndoSicherung& operator=(const UndoSicherung&) = delete;

    void verwirf() { zurueck_ = {}; }

private:
    std::function<void()> zurueck_;
};

// The typing run: what was typed since it began, with CR for each Return.

void beginne_tipplauf();
bool tipplauf_hat_platz_fuer(std::size_t zeichen);  // a run holds 255; begin a new one when it is full
bool tippe_im_lauf(std::string_view text);          // do_normal_string; only accepted
                                                    // text joins the run
void tippe_absatz_im_lauf();                        // do_return
const std::string& Getippter_text();

// Restoring. A result of false means that a step was refused and the undo
// stopped half way.

void gehe_evtl_zu_undo_pos(bool pos_behalten);
void Stelle_absatz_wieder_her();
void Stelle_layout_wieder_her();
bool rueckgaengig_ausschneiden();
bool rueckgaengig_einfuegen(bool block_ueberschrieben);
bool rueckgaengig_tippen(bool block_ueberschrieben);
bool rueckgaengig_loeschen(bool block_oder_graphik_entfernt);
void rueckgaengig_graphikausdehnung();
void rueckgaengig_bereich_loeschen();
