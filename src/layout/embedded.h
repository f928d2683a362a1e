// How layout reaches the formulas and graphics inside paragraphs. The features implement these interfaces and
// start-up installs them; without them, formulas and graphics keep their room and stay blank.
#pragma once

#include <string_view>

#include "layout/formula_header.h"
#include "platform/clipboard.h"
#include "platform/image.h"
#include "platform/integers.h"

class TGdi;

// `tokens` is the stored token text, unchecked. An implementation uses a formula stack of its own.
class Formelanzeige {
public:
    struct Messung {
        t_formel_entry masse;
        bool zu_gross = false;
    };

    virtual ~Formelanzeige() = default;
    virtual Messung messe(std::string_view tokens, int groesse) = 0;
    // Draws with the top left corner at (x, y), in the current colour of `gdi`, which is also GDI during the call.
    virtual void zeichne(TGdi& gdi, std::string_view tokens, int groesse, i32 x, i32 y) = 0;
    // Adds the formula of the field at `position` of the cursor paragraph to the open clipboard, as a picture.
    virtual void lege_in_zwischenablage(int /*position*/) {}
};

// Always about the graphic of the current document's cursor paragraph.
class Grafikanzeige {
public:
    virtual ~Grafikanzeige() = default;
    // It has contents, and the view option for its kind is on.
    virtual bool graphik_gewuenscht() = 0;
    // Its cached screen bitmap for a frame of that many logical pixels at the document's zoom, rendered with
    // `pixeldichte` real pixels for each (as by a Leinwand). May be empty.
    virtual Bild bitmap(int breite, int hoehe, int pixeldichte) = 0;
    // Draws it on paper or in the preview, with its corner at (0, 0) of gdi.dc(), in a frame of that many twips.
    // `gdi` is in twips mode and is also GDI during the call; the context is clipped to the frame.
    virtual void zeichne(TGdi& gdi, int breite, int hoehe) = 0;
    // The window was redrawn while the graphic is activated: show its handles again.
    virtual void zeige_griffe() = 0;
    // As an older version's document is read: brings the graphic into the present form, taking in the file it
    // links or telling that it is missing. Marks nothing as changed.
    virtual void passe_alte_graphik_an() {}
    // Adds it to the open clipboard as a picture.
    virtual void lege_in_zwischenablage() {}
    // Makes the clipboard's picture of that format the graphic of a new paragraph at the cursor; false if nothing
    // was embedded.
    virtual bool binde_aus_zwischenablage_ein(t_ablageformat /*format*/) { return false; }
};

inline Formelanzeige* g_formelanzeige = nullptr;
inline Grafikanzeige* g_grafikanzeige = nullptr;
