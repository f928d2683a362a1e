// All user settings. They are read from MORVEK.CFG at start-up and written back
// at a regular exit. Members named `frei_` have no meaning and are kept as the
// file has them.
#pragma once

#include "base/units.h"
#include "document/paragraph_layout.h"
#include "document/text_layout.h"
#include "document/view_settings.h"
#include "platform/path.h"

#include <vector>

struct t_matrix {
    u8 ausrichtung = 0;  // left, right, centred
    u8 klammern = 0;     // none, square, round
    u8 zeilen = 2;
    u8 spalten = 3;
    std::array<u8, 3> frei{};

    bool operator==(const t_matrix&) const = default;
};

struct t_formel_desktop {
    u16 ableitungsgrad = 1;
    std::array<u8, 2> frei_4{};
    t_matrix matrix;
    bool auto_kursiv = true;
    bool lineal = true;
    bool rollbalken = true;
    bool statuszeile = true;
    u16 zoom = 200;

    bool operator==(const t_formel_desktop&) const = default;
};

// The variants that the chemistry tools create. In a set, bit n holds element
// n.
struct t_chemie_varianten {
    u8 ring_kanten = 254;
    u8 ring_innenlinien = 0;
    u8 ringart = 0;
    u8 bindungsart = 9;
    u8 steigungsart = 0;
    u8 bogenart = 0;
    u8 bogen_strichenden = 1;
    std::array<char, 2> elektronen_symbol{'H', ' '};
    u8 elektronen_seiten = 30;
    u8 elektronen_drehung = 0;
    u8 kreisart = 0;
    u8 kreisgroesse = 2;
    u8 freilinie_strichenden = 0;
    u8 freilinientyp = 0;
    u8 ring_3d_stiele = 252;
    u8 ring_3d_kanten = 254;
    u8 ring_3d_art = 0;
    u8 reaktionspfeil = 0;

    bool operator==(const t_chemie_varianten&) const = default;
};

// What the two drawing editors have in common.
struct t_zeichen_desktop {
    i32 raster_zoll = 0;
    bool raster_zeigen = true;
    bool autoraster = true;
    u16 zoom = 100;
    bool lineal = true;
    bool rollbalken = true;

    bool operator==(const t_zeichen_desktop&) const = default;
};

struct t_desktop {
    t_masseinheit masseinheit = t_masseinheit::cm;
    char dezimaltrenner = ',';
    t_formel_desktop formel;
    t_zeichen_desktop chemie;
    t_chemie_varianten chemie_varianten;
    u16 chemie_formelgroesse = 10;  // points
    t_zeichen_desktop grafik{.raster_zoll = 4251};

    bool operator==(const t_desktop&) const = default;
};

struct t_floskeleintrag {
    string_N<3> kuerzel;
    string_N<35> text;

    bool operator==(const t_floskeleintrag&) const = default;
};

// A phrase that begins like this runs the keyboard macro of its name.
inline constexpr std::string_view c_floskel_makro = "$FLOSKEL_MAKRO_";

// Which remembered mask a file dialog starts with.
enum class t_dateipfad_typ : u8 {
    dokument = 0,
    textbaustein = 2,
    bild = 3,
    grafik = 4,
    chemie = 5,
    woerterbuch = 6,
    serienbrief = 7,
    dokumentmanager = 8,
    dbase = 9,
};

inline constexpr std::size_t c_max_offene_dokumente = 7;
inline constexpr std::size_t c_max_pick_liste = 8;

struct t_config {
    t_desktop desktop;
    t_ansicht ansicht;  // for every new or loaded document

    bool unterlaengen_unterstreichen = false;
    bool controls_3d = true;
    bool funktionsleiste = true;
    bool formatleiste = true;
    bool statuszeile = true;
    bool ganzer_bildschirm = false;
    bool typographische_anfuehrungszeichen = false;
    bool seitenansicht_rahmen = false;
    bool monat_als_wort = true;
    bool dokumentinfo_erfragen = true;  // at the first save
    bool ck_trennung = true;
    bool block_nach_einfuegen = false;
    bool autosave_nachfragen = true;
    bool dokumente_wieder_oeffnen = false;
    bool backup = true;
    u16 autosave_minuten = 15;  // 0: off

    t_text_layout text_layout;      // for new documents
    t_absatz_layout normal_layout;  // likewise
    std::array<t_floskeleintrag, 10> floskeln;

    bool suchen_ignoriere_gross_klein = true;
    bool suchen_ganze_woerter = false;
    bool ersetzen_alle = true;
    bool ersetzen_nachfragen = false;

    bool grosswoerter_ignorieren = true;
    bool hauptwoerterbuch = true;
    bool trennung_immer_fragen = false;
    bool unbekannte_nicht_trennen = true;

    // Each path must fit a stored field: see `passt_in_konfiguration`.
    std::array<Pfad, 10> dateimasken;  // a folder and a mask, as in "/texte/*.MVK"
    Pfad benutzerwoerterbuch;
    u8 benutzerwoerterbuch_format = 10;
    u8 benutzerwoerterbuch_zeilenbreite = 0;
    std::vector<Pfad> offene_dokumente;  // at the last exit, in closing order
    std::vector<Pfad> pick_liste;        // newest first
    Pfad pfad_temp;
    Pfad pfad_texte;
    Pfad pfad_datenbank;

    std::array<u8, 3> frei_117{};
    u8 frei_123 = 0;
    u8 frei_128 = 1;
    std::array<u8, 13> frei_134{};
    u8 frei_4232 = 1;
    std::array<u8, 2> frei_4499{};
    string_ frei_8857;

    t_config();  // the defaults, but without any path
    Pfad& dateimaske(t_dateipfad_typ typ) { return dateimasken[static_cast<int>(typ)]; }
};

extern t_config g_config;

bool passt_in_konfiguration(const Pfad& pfad);

// A missing or damaged file gives the defaults.
void lies_konfiguration();
void schreibe_konfiguration();
