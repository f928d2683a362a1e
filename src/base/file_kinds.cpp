/*
 * Judges a file's format from its bytes, and derives and recognises special file names. Detection
 * tries the header signatures first and falls back on counting character codes, so the count
 * decides only where no signature matched. The backup name is worked out in one place, which the
 * backup test reuses.
 */
#include "base/file_kinds.h"

#include "base/bytes.h"
#include "base/characters.h"
#include "base/files.h"

namespace {

constexpr std::size_t c_kopfgroesse = 128;
constexpr std::size_t c_probengroesse = 16384;

std::optional<t_dateiformate> format_nach_kopf(Bytesicht inhalt) {
    // Shorter input counts as having no header; the reads below, up to offset 97, and substr(1)
    // rely on this length.
    if (inhalt.size() < c_kopfgroesse)
        return std::nullopt;
    ByteLeser kopf(inhalt);
    // Each read moves on by two bytes, so the order of the conditions fixes the offsets 0, 2 and
    // 4.
    if (IN_(kopf.lies<u16>(), 0xBE31, 0xBE32) && kopf.lies<u16>() == 0 && kopf.lies<u16>() == 0xAB00) {
        constexpr std::size_t seitenzahl_von_write = 96;
        kopf.gehe_zu(seitenzahl_von_write);
        return kopf.lies<u16>() != 0 ? t_dateiformate::write : t_dateiformate::word_dos;
    }
    if (als_text(inhalt).substr(1).starts_with("MORVEK"))
        return t_dateiformate::morvek;
    return std::nullopt;
}

int zaehle(Bytesicht inhalt, std::string_view gesuchte) {
    const zeichenmenge menge(gesuchte);
    const Bytesicht probe = inhalt.first(std::min(inhalt.size(), c_probengroesse));
    return static_cast<int>(std::ranges::count_if(probe, [&](u8 zeichen) { return menge[zeichen]; }));
}

}  // namespace

int dos_punkte(Bytesicht inhalt) {
    return zaehle(inhalt, ansi_to_oem("äöüÄÖÜß"_t));
}

t_dateiformate dateiformat(Bytesicht inhalt) {
    if (const auto format = format_nach_kopf(inhalt))
        return *format;
    // The quotation mark weighs double: counts of two umlauts and one mark make 4 and beat 3 DOS
    // codes, while 0 against 0 stays DOS text.
    const int windows_punkte = zaehle(inhalt, "äöüß"_t) + 2 * zaehle(inhalt, "“"_t);
    return dos_punkte(inhalt) < windows_punkte ? t_dateiformate::win_text : t_dateiformate::dos_text;
}

bool ist_interner_name(const Pfad& datei) {
    return grosschreiben(datei.dateiname().text()).starts_with("NEU_");
}

Pfad backup_name(const Pfad& datei) {
    return backup_name(datei, ist_netzwerk(datei));
}

Pfad backup_name(const Pfad& datei, bool im_netzwerk) {
    if (!im_netzwerk)
        return datei.mit_endung(".BAK");
    // Not every server takes umlauts.
    std::string name = datei.stamm().text();
    for (char& zeichen : name) {
        zeichen = convert_umlaut_zeichen(zeichen);
        if (zeichen >= 127 || zeichen == '?')
            zeichen = '_';
    }
    return datei.ordner() / (name + ".BAK");
}

bool ist_backup(const Pfad& datei) {
    return backup_name(datei).gleicht(datei);
}
