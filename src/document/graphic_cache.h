// The screen bitmaps of the graphics shown last, for all documents together: at
// most 32, and a bounded number of bytes.
#pragma once

#include <cstddef>

#include "platform/image.h"
#include "platform/integers.h"

struct t_bildschluessel {
    int dokument = 0;  // slot
    // Time stamps alone can repeat: those of two years, or of a graphic and its
    // copy.
    const void* kette = nullptr;
    i32 zeitstempel = 0;

    bool operator==(const t_bildschluessel&) const = default;
};

struct t_bildformat {
    int breite = 0;
    int hoehe = 0;
    int pixeldichte = 1;
    int zoom = 100;

    bool operator==(const t_bildformat&) const = default;
};

// Empty unless the graphic is there in that format.
Bild suche_bitmap(const t_bildschluessel& graphik, const t_bildformat& format);
// Replaces the graphic's earlier bitmap; the oldest others make room.
void merke_bitmap(const t_bildschluessel& graphik, const t_bildformat& format, Bild bild);
void vergiss_bitmap(const void* kette);

// Frees the bitmaps of the current document.
void Schliesse_alle_graphiken_des_dokuments();

std::size_t bitmap_anzahl();
