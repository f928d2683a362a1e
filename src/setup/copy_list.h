// The files on the distribution disks, in the order in which they are installed.
#pragma once

#include <span>
#include <string_view>

#include "platform/path.h"

enum class t_zielordner { programm, texte, windows, system, win32s };

enum class t_kopierregel {
    wenn_neuer,
    immer,
    wenn_nicht_vorhanden,  // the user may have changed the file
};

struct t_kopiereintrag {
    std::string_view quelle;  // packed if it ends in "_"
    std::string_view name;
    t_zielordner ordner = t_zielordner::programm;
    t_kopierregel regel = t_kopierregel::wenn_neuer;
    bool unentbehrlich = false;  // otherwise a missing source is skipped
    bool ausfuehrbar = false;
};

inline constexpr std::string_view c_programmname = "morvek";
inline constexpr std::string_view c_kennung_zweite_diskette = "MORVEK.HL_";

extern const std::span<const t_kopiereintrag> c_programm_und_fonts;
extern const std::span<const t_kopiereintrag> c_rest_der_ersten_diskette;
extern const std::span<const t_kopiereintrag> c_win32s_dateien;  // for Windows 3.x only
extern const std::span<const t_kopiereintrag> c_zweite_diskette;

bool quelle_neuer(const Pfad& quelle, const Pfad& ziel);

// False if the file was needed and could not be installed; the target is then as it was.
bool installiere_datei(const t_kopiereintrag& eintrag, const Pfad& quelle, const Pfad& ziel);
