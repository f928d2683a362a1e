// How pagination and printing reach the texts of headers, footers and footnotes: each is opened, without a window, as a
// document of its own. The editing layer implements that, and start-up installs it.
#pragma once

#include <limits>
#include <optional>

#include "document/document.h"

class Nebentexte {
public:
    virtual ~Nebentexte() = default;
    // On success the text is the current document, with the cursor at its start.
    virtual bool oeffne(t_dokumentenart art, t_bereichs_layout& bereich, const t_fussnoten_parameter& fussnote) = 0;
    // Makes its parent current again.
    virtual void schliesse() = 0;
};

inline Nebentexte* g_nebentexte = nullptr;

// The text is the current document while this lives, and measures and draws with its parent's TGdi.
class OffenerNebentext {
public:
    OffenerNebentext(t_dokumentenart art, t_bereichs_layout& bereich, const t_fussnoten_parameter& fussnote = {});
    ~OffenerNebentext();
    OffenerNebentext(const OffenerNebentext&) = delete;
    OffenerNebentext& operator=(const OffenerNebentext&) = delete;

    explicit operator bool() const { return m_offen; }

private:
    bool m_offen = false;
};

// A footnote field of the main text.
struct t_fussnoten_info_entry {
    t_fussnoten_parameter parameter;
    int pos = 0;
    i32 hoehe = 0;  // of its text
};

// The footnotes of a paragraph whose fields stand from `von` to before `bis`, measured for the columns of `bereich`.
// Nothing if a text cannot be opened. Measuring replaces the line records and `g_eff`.
std::optional<std::vector<t_fussnoten_info_entry>> erstelle_fussnotentabelle(const t_para* absatz,
                                                                             t_bereichs_layout& bereich, int von = 1,
                                                                             int bis = std::numeric_limits<int>::max());
