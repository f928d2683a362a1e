// A document loaded from bytes, without a window.
#pragma once

#include "base/file_kinds.h"

// The current document for as long as it lives, unless the bytes were refused.
class GeladenesDokument {
public:
    explicit GeladenesDokument(Bytesicht datei);
    explicit GeladenesDokument(std::string_view datei) : GeladenesDokument(als_bytes(datei)) {}
    ~GeladenesDokument();
    GeladenesDokument(const GeladenesDokument&) = delete;
    GeladenesDokument& operator=(const GeladenesDokument&) = delete;

    explicit operator bool() const { return m_slot != 0; }

private:
    int m_slot = 0;
};

// Does with a file what a user would: opens it, lays it out with its headers and footnotes, saves it, and inserts it
// into itself. False if it is refused. Throws if what was saved is refused.
bool benutze_datei(Bytesicht datei);
