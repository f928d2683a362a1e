// The dialog for the size and offset of a graphic in a paragraph.
#pragma once

#include "platform/integers.h"

// What the dialog needs of a picture. A confirmed scaling changes resolution and percentage even if the dialog is
// cancelled afterwards.
struct t_bildmasse {
    bool ist_bitmap;  // else a metafile
    i32 breite;       // pixels
    i32 hoehe;
    i32 aufloesung;  // dpi
    i32 prozent;
};

// Internal units, written only at OK. `bild` is null for a graphic that is no picture.
bool oeffne_grafikfenster(i32& hoehe, i32& breite, i32& horizontal, i32& vertikal, t_bildmasse* bild);
