// The one dialog for choosing a file to load or save.
#pragma once

#include "base/file_kinds.h"
#include "document/config.h"
#include "platform/path.h"

#include <optional>

struct t_dateidaten {
    Pfad name;
    t_dateiformate format = t_dateiformate::morvek;  // changed only when a document or text block is saved
    int zeilenbreite = 80;                           // changed only for a format with line breaks
};

enum class t_laden_speichern { laden, speichern };

// The kind of file decides the caption, the default extension and the filters.
enum class t_ls_modus {
    grafik = 0,
    datei = 1,
    absatzlayout = 2,
    steuerdatei_erzeugen = 3,
    benutzerwoerterbuch = 4,
    textbaustein = 5,
    steuerdatei_seriendruck = 6,
    naechste_datei = 7,
    datenimport = 8,
    dbase = 11,
    chemie = 12,
};

// `daten` proposes a name and a format and receives the choice. False, and an empty name, if the user cancelled or was
// told why the name cannot be saved to. The dialog starts where it last ended for `maske`.
bool show_ls_pic(t_dateidaten& daten, t_laden_speichern richtung, t_ls_modus art, t_dateipfad_typ maske);

// "Pfadauswahl" of the document manager: a folder with a name or mask in it, which need not exist.
std::optional<Pfad> waehle_pfad_und_maske(const Pfad& verzeichnis, const Pfad& maske);
// An existing document, without touching the remembered masks.
std::optional<Pfad> waehle_naechste_datei(const Pfad& vorschlag);
