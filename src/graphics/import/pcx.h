// Reads PCX files of 1 bit in up to four planes, or of 8 bits in one.
#pragma once

#include "graphics/import/progress.h"
#include "graphics/pictures/picture_record.h"

struct t_pcx_art {
    // More than 256 colours, which cannot be read.
    bool echtfarben = false;
    // Bytes per line and plane.
    int zeilenlaenge = 0;
};

std::optional<t_pcx_art> ist_pcx_datei(Bytesicht datei);

// The picture is one column wider than the image; that column has the highest colour number.
// Rows that the file lacks stay 0; a row that it ends in has the bits of its complete planes. Throws Formatfehler
// for a bad header.
t_bmp_header load_pcx(Bytesicht datei, Importfortschritt& fortschritt);
