// The desktop's clipboard. One content can be offered in several formats at once. Text is
// code page 1252 on our side and Unicode on the desktop's.
#pragma once

#include "platform/integers.h"

#include <optional>

enum class t_ablageformat {
    block,   // marker without data: this process's clipboard work file holds the copied block
    grafik,  // container of the vector graphics editor
    chemie,  // container of the chemistry editor
    text,    // goes out with LF and without soft hyphens, comes in with CR LF
    svg,
    png,
    dib,  // any image, as a device-independent bitmap: a BMP file without its first 14 bytes
    wmf,  // a metafile, with or without the placeable header
};

// Collects the formats of one content. The outermost guard replaces the clipboard when it ends,
// unless nothing was put on it.
class OffeneZwischenablage {
public:
    OffeneZwischenablage();
    ~OffeneZwischenablage();
    OffeneZwischenablage(const OffeneZwischenablage&) = delete;
    OffeneZwischenablage& operator=(const OffeneZwischenablage&) = delete;
};

// Adds a format to the open clipboard. While none is open it becomes the whole content.
void lege_in_zwischenablage(t_ablageformat format, Bytesicht daten = {});

// Cheap enough for enabling menus: the answer is kept until the clipboard changes.
bool zwischenablage_enthaelt(t_ablageformat format);

std::optional<Bytes> lies_aus_zwischenablage(t_ablageformat format);

void leere_zwischenablage();
