// The container in which column and table blocks travel through the clipboard:
// a header, then one block file for each line or cell.
#pragma once

#include "platform/integers.h"

#include <optional>
#include <vector>

struct t_multi_file {
    bool ist_tabelle = false;  // else a column block
    u16 breite = 0;            // cells per row
    u16 hoehe = 0;
    std::vector<Bytes> teile;

    bool operator==(const t_multi_file&) const = default;
};

Bytes kodiere_multi_file(const t_multi_file& datei);

// Empty for anything but a whole multi-file. The pieces themselves are not
// looked into.
std::optional<t_multi_file> dekodiere_multi_file(Bytesicht bytes);
