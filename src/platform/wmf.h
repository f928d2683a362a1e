// Plays Windows metafiles, which documents store as raw bytes. Any bytes are safe to pass, with or without the
// 22-byte placeable header; unknown records are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/device_context.h"

struct WmfInfo {
    // The metafile without a placeable header. Where only that told the picture's area, two records now do.
    std::vector<std::uint8_t> daten;
    // The window extent that its records set, else the placeable header's, else that of what it draws. Never 0.
    int breite = 0;
    int hoehe = 0;
    // The real size in hundredths of a millimetre; 0 without a placeable header.
    int breite_himetric = 0;
    int hoehe_himetric = 0;
};

// Nothing when the bytes are no metafile, or one without a size.
std::optional<WmfInfo> untersuche_wmf(std::span<const std::uint8_t> datei);

// Stretches the picture over `ziel` and draws nothing outside it. False where untersuche_wmf gives nothing.
bool spiele_wmf(TDC& dc, std::span<const std::uint8_t> datei, Rechteck ziel);
