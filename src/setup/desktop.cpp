/*
 * Makes the program, its document type and its fonts known to a Linux desktop by writing files
 * below the user's data folder. Launcher, type description, icon and fonts go through one function
 * that creates the folder if needed; the desktop's own tools then refresh their caches. Values in
 * launchers are escaped line by line, and the reader here undoes that same escaping.
 */
#include "setup/desktop.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QProcess>

#include "base/files.h"
#include "base/string_editing.h"
#include "base/strings.h"
#include "platform/icons.h"
#include "platform/places.h"
#include "platform/qt_text.h"

namespace {

constexpr std::string_view c_mime_typ = "application/x-morvek";
constexpr std::string_view c_symbolname = "morvek";

// Type and icon name must agree with c_mime_typ and c_symbolname, which the launcher and the icon
// file use. The text starts right behind the bracket because an XML declaration may have nothing
// before it.
constexpr std::string_view c_mime_beschreibung = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-morvek">
    <comment>MORVEK-Dokument</comment>
    <icon name="morvek"/>
    <glob pattern="*.mvk" case-sensitive="false"/>
  </mime-type>
</mime-info>
)";

// The backslash has to stay first: were a line break turned into \n before it, that new backslash
// would be doubled as well.
constexpr std::pair<char, char> c_maskierte_zeichen[] = {{'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

Pfad font_ordner() {
    return pfad_benutzerdaten() / "fonts";
}

// A desktop that lacks the tool has no such cache.
void erneuere_cache(const QString& werkzeug, const Pfad& ordner) {
    QProcess prozess;
    prozess.start(werkzeug, {zu_qt(ordner)});
    // Waits for the tool to end, by Qt's default for no more than 30 seconds. The outcome is not
    // looked at, so a missing tool stops nothing.
    prozess.waitForFinished();
}

void installiere_symbol() {
    QBuffer png;
    symbol(c_symbolname).pixmap(QSize(128, 128), 1.0).save(&png, "PNG");
    schreibe_desktop_datei(pfad_benutzerdaten() / "icons/hicolor/128x128/apps" / (c_symbolname + ".png"),
                           png.data().toStdString());
}

// This is the quoting of the Exec key alone; desktop_zeile escapes the result once more. The path
// /a$b becomes "/a\$b" here and has two backslashes in the file. A percent sign is doubled so that
// it does not begin a field code.
std::string als_exec_argument(const Pfad& pfad) {
    std::string argument = "\"";
    for (const char zeichen : pfad.utf8()) {
        if (std::string_view("\"`$\\").find(zeichen) != std::string_view::npos)
            argument += '\\';
        else if (zeichen == '%')
            argument += '%';
        argument += zeichen;
    }
    return argument + '"';
}

}  // namespace

bool font_ist_vorhanden(std::string_view familie) {
    return QFontDatabase::families().contains(zu_qt(familie));
}

// The cache is not refreshed here, so that several fonts can be copied before one call of
// melde_geaenderte_fonts.
std::optional<Pfad> registriere_font(const Pfad& datei) {
    const Pfad ziel = font_ordner() / datei.dateiname();
    const std::optional<Bytes> inhalt = lies_datei_falls_moeglich(datei);
    return inhalt && schreibe_desktop_datei(ziel, als_text(*inhalt)) ? std::optional(ziel) : std::nullopt;
}

void melde_geaenderte_fonts() {
    erneuere_cache("fc-cache", font_ordner());
}

void registriere_dokumenttyp(const Pfad& programm) {
    const Pfad mime_ordner = pfad_benutzerdaten() / "mime";
    installiere_symbol();
    schreibe_desktop_datei(mime_ordner / "packages/morvek.xml", c_mime_beschreibung);
    // The menu shows the launcher of the program group instead.
    schreibe_desktop_datei(starter_ordner() / "morvek.desktop", startertext("MORVEK IV", programm, c_symbolname) +
                                                                    desktop_zeile("MimeType", c_mime_typ + ";") +
                                                                    desktop_zeile("NoDisplay", "true"));
    // The tools read the folders, so they run after the files are written. The first is given the
    // folder above "packages", not the one with the XML file.
    erneuere_cache("update-mime-database", mime_ordner);
    erneuere_cache("update-desktop-database", starter_ordner());
}

Pfad starter_ordner() {
    return pfad_benutzerdaten() / "applications";
}

std::string desktop_zeile(std::string_view schluessel, std::string_view wert) {
    std::string text(wert);
    for (const auto& [zeichen, ersatz] : c_maskierte_zeichen)
        subst_c_durch_string(text, zeichen, std::string{'\\', ersatz});
    return schluessel + "=" + text + "\n";
}

std::string lies_desktop_wert(const Pfad& datei, std::string_view schluessel) {
    const Bytes inhalt = lies_datei_falls_moeglich(datei).value_or(Bytes{});
    for (const std::string& zeile : teile_in_zeilen(als_text(inhalt))) {
        // The "=" belongs to the comparison, so that Name does not match a line for a longer key.
        // The first match counts, whatever section it is in.
        if (!zeile.starts_with(schluessel + "="))
            continue;
        std::string wert;
        for (std::size_t i = schluessel.size() + 1; i < zeile.size(); ++i) {
            // On the last character, i + 1 reaches the string's closing null, which matches no
            // escape.
            const auto maske = std::ranges::find(c_maskierte_zeichen, zeile[i + 1], &std::pair<char, char>::second);
            const bool maskiert = zeile[i] == '\\' && maske != std::end(c_maskierte_zeichen);
            wert += maskiert ? maske->first : zeile[i];
            // Skips the second character of a pair, so that in a\\nb the n stays a letter and does
            // not become a line break.
            i += maskiert;
        }
        return wert;
    }
    // A missing file, a missing key and an empty value all give the same empty result.
    return {};
}

// Only one section is opened and every line is ended, so callers can append further keys. The %f
// stands outside the quoted path, where its percent sign is not doubled.
std::string startertext(std::string_view name, const Pfad& programm, std::string_view symbolname) {
    return "[Desktop Entry]\nType=Application\n" + desktop_zeile("Name", name) +
           desktop_zeile("Exec", als_exec_argument(programm) + " %f") + desktop_zeile("Icon", symbolname) +
           desktop_zeile("Categories", "Office;WordProcessor;");
}

bool schreibe_desktop_datei(const Pfad& datei, std::string_view inhalt) {
    return erzeuge_pfad(datei.ordner()) && versuche_datei_zu_schreiben(datei, als_bytes(inhalt));
}
