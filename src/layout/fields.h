// The texts that fields show in a line, and the payloads they are made from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/document.h"
#include "document/fields.h"

// Set when such a field is read; cleared before each paragraph is formatted.
inline bool g_war_fussnote_im_absatz = false;
inline bool g_war_counter_im_absatz = false;

// The text that the field at that position of the current paragraph shows. A damaged payload gives the kind's
// placeholder.
std::string erstelle_effektiven_systemtext(t_system_tbs art, std::string_view nutzlast, int position);

// Nothing for a damaged payload.
std::optional<t_fussnoten_parameter> separiere_fussnoten_parameter(std::string_view nutzlast);

struct t_counter_parameter {
    i32 hauptnummer = 0;
    i32 unternummer = 0;
    int tiefe = 0;  // digits behind the point, 0 to 3
    std::string text;
};

// Nothing for a damaged payload, or a counter that is not numbered yet.
std::optional<t_counter_parameter> trenne_counter_parameter(std::string_view nutzlast);

struct t_verweisdaten {
    std::string text;  // at most 64 characters
    std::string seite;
};

// For an entry of the reference table, counted from 1; a sub-document uses its
// parent's. The cursor stays.
t_verweisdaten liefere_verweisdaten(int index);

// The page of the page table that holds the cursor.
i32 ermittle_aktuelle_seitennummer();
// The number text of page g.aktuelle_seite.
std::string Liefere_seitenstring();

struct t_selektor {
    std::string name;  // upper case
    std::string wert;
};

// The fields of the serial letter being made; nothing at other times.
inline std::optional<std::span<const t_selektor>> g_selektoren;

std::string ermittle_brieftext(std::string_view name);

// Whether the formula fonts were checked since a document began loading.
inline bool g_warnungsmeldung_FED_ausgegeben = false;

// Measures the current paragraph's formulas again and rewrites their headers;
// for older documents.
void Scanne_absatz_auf_formeln_und_passe_an();
