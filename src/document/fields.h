// Fields in paragraph text: a NUL placeholder, ESC "$" kind ESC, a payload
// without ESC, and the same code again. The cursor stands on the placeholder,
// never inside.
#pragma once

#include "document/paragraph.h"

#include <optional>

enum class t_system_tbs : u8 {
    keiner,
    zeit,
    datum,
    seite,
    fussnote_befehl,  // only as a command argument: becomes one of the next two
    fussnote,
    fussnote_im_unterdokument,
    verweis_befehl,  // likewise
    verweis_seite,   // "s"
    verweis_text,    // "t"
    serienbrief,
    formel,
    zaehler,
    dateiname,
    versteckter_text,
};

char feldbuchstabe(t_system_tbs art);
t_system_tbs feldart(char buchstabe);

inline constexpr std::string_view c_leerer_versteckter_text = "Leerer V-Text";
inline constexpr int c_fussnotenkennung_laenge = 16;  // the time stamp that opens a footnote's payload

// A whole field, placeholder included.
std::string erzeuge_feld(t_system_tbs art, std::string_view inhalt);

// The view ends with the next change of the paragraph.
struct t_feld {
    t_system_tbs art = t_system_tbs::keiner;
    int pos = 0;         // of the placeholder
    int inhalt_pos = 0;  // of the first payload byte
    int ende = 0;        // behind the closing code
    std::string_view inhalt;
};

// The field whose placeholder stands at `pos`.
std::optional<t_feld> feld_an(const t_para* p, int pos);

// The first field of that kind whose placeholder stands at or behind `pos`,
// which must not lie inside a code.
//     for (auto feld = naechstes_feld(p, art); feld; feld = naechstes_feld(p,
//     art, feld->ende))
std::optional<t_feld> naechstes_feld(const t_para* p, t_system_tbs art, int pos = 1);

// Replaces the payload, keeps cursor and block on their characters, and brings
// `feld` up to date. The same payload again changes nothing.
void ersetze_feldinhalt(t_para* p, t_feld& feld, std::string_view inhalt);

// The kind of the field at the cursor. Without `auch_im_block` there is none
// while a block is marked or a graphic activated.
t_system_tbs ermittle_art_des_aktuellen_systembausteins(bool auch_im_block);

// On the cursor paragraph. The first two number on from their argument and
// advance it.
void substituiere_fussnotennummern(u16& zaehler);
void substituiere_counternummern(i32& zustand);
void trage_spaltennummer_in_fussnote_ein(int pos, int spalte);
// Converts hidden texts from the DOS code page.
void Scanne_absatz_nach_v_text_und_passe_an();
