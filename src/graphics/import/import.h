// Finds out what a graphic file or the clipboard holds, and reads it. Whatever fails has been reported to the user.
#pragma once

#include "graphics/import/progress.h"
#include "graphics/pictures/storage.h"
#include "graphics/vector/objects.h"
#include "platform/clipboard.h"
#include "platform/path.h"

struct t_importierte_objekte {
    t_grafikobjekte objekte;
    bool aus_hpgl = false;
};

using t_import = std::variant<t_importierte_objekte, t_bild>;

// A drawing of ours, a PCX, GIF, BMP or WMF picture, or an HP-GL plot.
std::optional<t_import> importiere_grafikdatei(const Pfad& datei, Importfortschritt& fortschritt);

// `format` is `dib` or `wmf`.
std::optional<t_bild> importiere_bild_aus_zwischenablage(t_ablageformat format);

// The chain that takes the place of an old document's link to a PCX or plot file (empty for a plot that draws
// nothing), or nothing, without a message, if the file is missing or is neither. The size is that of the graphic's
// frame.
std::optional<t_graphikkette> importiere_verknuepfte_datei(const Pfad& datei, i32 breite, i32 hoehe);
