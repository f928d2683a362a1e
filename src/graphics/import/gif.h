// Reads the first image of a GIF file of version 87a.
#pragma once

#include "graphics/import/progress.h"
#include "graphics/pictures/picture_record.h"

bool ist_gif_datei(Bytesicht datei);

// The width of the logical screen of a file that passed that test.
int gif_breite(Bytesicht datei);

// The picture has the size of the logical screen. Where the image data is bad or ends early, the rows so far are kept.
// Throws Formatfehler for a bad header, a local colour table or a leading extension.
t_bmp_header load_gif_pic(Bytesicht datei, Importfortschritt& fortschritt);
