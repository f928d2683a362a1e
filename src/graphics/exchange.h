// Drawings on their way to and from files and the clipboard, for both drawing
// editors.
#pragma once

#include <functional>

#include "graphics/geometry.h"
#include "graphics/model/container.h"
#include "platform/path.h"

class TGdi;
class Zeichenkontext;

// "Speichern unter...": asks for a name and writes the chain. An empty chain,
// and one too large for the file, gets a message.
void qy_save_grafik_in_datei(const t_graphikkette& kette, t_zeichnungsart art);

// The message for a chain that cannot be kept whole: false then.
bool pruefe_speicherbar(const t_graphikkette& kette);

// Asks for a file of that kind to load; empty if the user cancels.
Pfad frage_nach_zeichnungsdatei(t_zeichnungsart art);

// Nothing if the file is no whole container of that kind. The caller reports
// that, like damaged objects in the chain, with `Meldung::keine_grafikdatei`.
std::optional<t_graphikkette> qy_load_unsere_grafik(const Pfad& datei, t_zeichnungsart art);

// Replaces the clipboard: the chain in the editor's private format, and for
// other programs a picture of what `zeichne` draws within `ausdehnung`, with a
// margin. A chain too large for the clipboard gets a message and leaves it as
// it was: false.
bool qy_save_grafik_in_clipp(const t_graphikkette& kette, t_zeichnungsart art, const t_ausdehnung& ausdehnung,
                             const std::function<void(Zeichenkontext&)>& zeichne);

bool zeichnung_in_zwischenablage(t_zeichnungsart art);
std::optional<t_graphikkette> qy_load_clipboard(t_zeichnungsart art);

// Adds SVG and PNG of that size to the clipboard. `zeichne` gets a bound
// drawing object, which is also `GDI`.
void lege_zeichnung_in_zwischenablage(i32 breite_zoll, i32 hoehe_zoll, const std::function<void(TGdi&)>& zeichne);
