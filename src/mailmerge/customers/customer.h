// The customer record of KUNDEN.DAT. Its texts are in the DOS code page.
#pragma once

#include "base/bytes.h"
#include "base/messages.h"

#include <span>

struct t_kundenstamm {
    string_16 nummer;
    string_8 gruppe;
    string_30 vorname;
    string_30 name;
    string_30 zusatz;
    string_30 strasse;
    string_30 ort;
    string_30 telefon;
    string_30 fax;
    string_10 anrede1;
    string_N<50> anrede2;
    string_N<50> sonstiges1;
    string_N<50> sonstiges2;
    string_N<50> sonstiges3;
    bool belegt = false;

    bool operator==(const t_kundenstamm&) const = default;
};

inline constexpr std::size_t c_kundensatzgroesse = 460;
// The first byte of every record; older layouts begin with a length byte of at most 16.
inline constexpr u8 c_kundenformat = 100;

// A damaged length byte costs at most its own field, so it is clamped instead of refused.
std::string_view lies_gekappten_text(ByteLeser& leser, std::size_t kapazitaet);

void felder(ByteLeser& io, t_kundenstamm& kunde);
void felder(ByteSchreiber& io, t_kundenstamm& kunde);

// Whether one record's bytes are such as this program writes: the format mark, each text within its field, and an
// in-use byte of 0 or 1.
bool ist_wohlgeformt(Bytesicht satz);

// A text field under the name it has in data files.
struct t_kundenfeld {
    t_meldung name;
    std::size_t kapazitaet;
    std::string_view (*lies)(const t_kundenstamm&);
    void (*setze)(t_kundenstamm&, std::string_view);
};

// All fourteen, in the order of an export.
std::span<const t_kundenfeld> kundenfelder();
// Without regard to case; null for an unknown name.
const t_kundenfeld* finde_kundenfeld(std::string_view name);

// What the form shows after a search without a match.
t_kundenstamm liefere_unbekannten_kunden();

// The part in front of the ":" of "a:b"; 0 if it is no number.
i32 hauptnummer(std::string_view kundennummer);

// The progress text for customer `i` of `n`, in the Windows code page.
std::string liefere_kundenstring(const t_kundenstamm& kunde, std::size_t i, std::size_t n);
