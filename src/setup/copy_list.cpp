/*
 * Lists what is to be copied and installs one such entry at a time. The tables give source, target
 * name, folder and rule; the caller turns them into full paths and passes these in with the entry.
 * Installing decides by the rule whether to copy, unpacks in memory, writes the target and then
 * sets its date, on which the next comparison of source and target depends.
 */
#include "setup/copy_list.h"

#include <filesystem>

#include "base/files.h"
#include "setup/expansion.h"

namespace {

namespace fs = std::filesystem;
using Ordner = t_zielordner;
using enum t_kopierregel;

constexpr t_kopiereintrag c_teil_1[] = {
    {.quelle = "setup", .name = "setup", .ausfuehrbar = true},
    {.quelle = "MORVEK.EX_", .name = c_programmname, .regel = immer, .unentbehrlich = true, .ausfuehrbar = true},
    {.quelle = "MATHE.TT_", .name = "MATHE.TTF", .unentbehrlich = true},
    {.quelle = "MATHE1.TT_", .name = "MATHE1.TTF", .unentbehrlich = true},
};

// From here on the fields are filled by position, so the order of the members in t_kopiereintrag
// matters. What is left out takes its default: program folder, copied if newer, and skipped if the
// source is missing.
constexpr t_kopiereintrag c_teil_2[] = {
    {"INTRO16.BM_", "INTRO16.BMP"},
    {"UEBUNG.MV_", "UEBUNG.MVK", Ordner::texte, wenn_nicht_vorhanden},
};

constexpr t_kopiereintrag c_teil_3[] = {
    {"CTL3D32.DL_", "CTL3D32.DLL", Ordner::system},   {"W32SYS.DL_", "W32SYS.DLL", Ordner::system},
    {"COMDLG32.DL_", "COMDLG32.DLL", Ordner::win32s}, {"CRTDLL.DL_", "CRTDLL.DLL", Ordner::win32s},
    {"SHELL32.DL_", "SHELL32.DLL", Ordner::win32s},   {"W32S.38_", "W32S.386", Ordner::win32s},
    {"W32SCOMB.DL_", "W32SCOMB.DLL", Ordner::win32s}, {"W32SKRNL.DL_", "W32SKRNL.DLL", Ordner::win32s},
    {"WIN32S.EX_", "WIN32S.EXE", Ordner::win32s},     {"WIN32S16.DL_", "WIN32S16.DLL", Ordner::win32s},
    {"P_1252.NL_", "P_1252.NLS", Ordner::win32s},     {"P_437.NL_", "P_437.NLS", Ordner::win32s},
    {"P_850.NL_", "P_850.NLS", Ordner::win32s},       {"UNICODE.NL_", "UNICODE.NLS", Ordner::win32s},
};

constexpr t_kopiereintrag c_teil_4[] = {
    {"INTRO256.BM_", "INTRO256.BMP"},
    {"hpgl.fn_", "HPGL.FNT"},
    {"WB.DA_", "WB.DAT"},
    {"FAST.WB_", "FAST.WB"},
    {c_kennung_zweite_diskette, "MORVEK.HLP"},
    {"MAKRO.TX_", "MAKRO.TXT", Ordner::windows, wenn_nicht_vorhanden},
};

}  // namespace

const std::span<const t_kopiereintrag> c_programm_und_fonts = c_teil_1;
const std::span<const t_kopiereintrag> c_rest_der_ersten_diskette = c_teil_2;
const std::span<const t_kopiereintrag> c_win32s_dateien = c_teil_3;
const std::span<const t_kopiereintrag> c_zweite_diskette = c_teil_4;

// A missing target counts as older, a missing source never as newer. Equal dates give false, so
// installing again from the same disk leaves such a file alone.
bool quelle_neuer(const Pfad& quelle, const Pfad& ziel) {
    const std::optional<Ordnereintrag> alt = liefere_eintrag(ziel);
    const std::optional<Ordnereintrag> neu = liefere_eintrag(quelle);
    return !alt || (neu && alt->geaendert < neu->geaendert);
}

bool installiere_datei(const t_kopiereintrag& eintrag, const Pfad& quelle, const Pfad& ziel) {
    if (!datei_existiert(quelle))
        return !eintrag.unentbehrlich;
    // The rule `immer` passes both tests and so replaces even a newer target.
    if ((eintrag.regel == wenn_neuer && !quelle_neuer(quelle, ziel)) ||
        (eintrag.regel == wenn_nicht_vorhanden && datei_existiert(ziel)))
        return true;

    std::optional<Bytes> inhalt = lies_datei_falls_moeglich(quelle);
    if (inhalt && eintrag.quelle.ends_with('_'))
        inhalt = entpacke_szdd(*inhalt);
    // The content is complete in memory before the folder is made and the target written, so a
    // source that cannot be read or unpacked does not touch the target.
    if (!inhalt || !erzeuge_pfad(ziel.ordner()) || !versuche_datei_zu_schreiben(ziel, *inhalt))
        return false;

    // The file keeps the disk's date, so that any later disk counts as newer.
    std::error_code fehler;
    // With the time of installation instead, a file from Monday's disk installed on Wednesday
    // would seem newer than Tuesday's disk.
    fs::last_write_time(ziel.utf8(), fs::last_write_time(quelle.utf8(), fehler), fehler);
    if (!eintrag.ausfuehrbar)
        return true;
    // The execute bits are added to those already set. The call also resets `fehler`, so the
    // result below tells of this step and not of the date.
    fs::permissions(ziel.utf8(), fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, fehler);
    return !fehler;
}
