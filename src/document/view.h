// What documents need of their windows and of the frame around them. The application implements both
// classes and installs the frame at start-up; without one, documents have no window.
#pragma once

#include <string_view>

#include "platform/integers.h"

class Leinwand;
class Pfad;

// Reached through `g.fenster`. Its document is the current one during every call.
class Dokumentfenster {
public:
    virtual ~Dokumentfenster() = default;

    // The text area, without ruler and scroll bars.
    virtual Leinwand& leinwand() = 0;

    // The document has been opened: sets zoom and horizontal base, draws it and refreshes the bars.
    virtual void zeige_erstmals() = 0;

    // Enables and restores the window, brings it to the top and gives it the focus.
    virtual void aktiviere() {}

    // Minimises and disables the window while one of its sub-documents is edited.
    virtual void sperre_fuer_unterdokument() {}

    // The document is being closed; the window must not touch it any more, and goes.
    virtual void dokument_geschlossen() {}

    // Shows the caret at the document's `caret_` fields while the window has the focus.
    virtual void zeige_caret() {}

    virtual void setze_vertikalen_rollpunkt(int /*prozent*/) {}

    // The horizontal base changed: ruler and horizontal thumb follow.
    virtual void x_base_geaendert() {}
};

class Anwendungsrahmen {
public:
    virtual ~Anwendungsrahmen() = default;

    // Creates the window of the current document, which has its slot, name and `gdi` but no text
    // yet, and stores it in `g.fenster`.
    virtual void oeffne_dokumentfenster(const Pfad& name) = 0;

    // Brings everything around the text up to date with the current document and `g_eff`: captions,
    // ruler, format bar, status line and the enabling of buttons.
    virtual void aktualisiere_statuszeile() {}

    // The configuration, a document's view or the paper changed: shows or hides bars, rulers and
    // scroll bars, and measures and redraws every document window once the command has ended.
    virtual void einstellungen_geaendert() {}

    // Two fields of the status line: page and area (or a progress text), and the last calculation.
    virtual void meldungstext_unten_ausgeben(std::string_view /*text*/) {}
    virtual void zeige_rechenergebnis(std::string_view /*text*/) {}

    // Puts the file at the top of the recent files.
    virtual void add_pick_liste(const Pfad& /*name*/) {}
};

inline Anwendungsrahmen* g_rahmen = nullptr;

inline void meldungstext_unten_ausgeben(std::string_view text) {
    if (g_rahmen)
        g_rahmen->meldungstext_unten_ausgeben(text);
}
