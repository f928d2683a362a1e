/*
 * Gives each Testumgebung a world of its own: a temporary folder that serves as home,
 * configuration, data, cache and working directory, and message boxes that answer from a queue
 * instead of waiting for a user. The constructor must run before testordner() or testdatei() is
 * used, as it sets the root folder they build on. The destructor undoes replaced clocks and
 * deletes the folder. Qt is started separately, once per process and without a screen.
 */
#include "support/environment.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fatal.h"
#include "platform/application.h"
#include "platform/boxes.h"
#include "platform/places.h"

namespace fs = std::filesystem;

namespace {

Pfad l_wurzel;

class KeinFenster : public Fortschrittsfenster {
    void zeige(std::string_view text) override {
        std::vector<std::string>& gezeigt = testboxen().fortschritte;
        // Repeated reports are kept once, but only when they follow each other: A, A, B, A is
        // recorded as A, B, A.
        if (gezeigt.empty() || gezeigt.back() != text)
            gezeigt.emplace_back(text);
    }
};

// No test may reach a printer of the desktop it runs on: without a print server, and without the system bus on which
// printers in the network are discovered, the printer is a PDF file. A path below /dev/null can never be a socket.
void schliesse_drucksystem_aus() {
    setenv("CUPS_SERVER", "/dev/null/cups.sock", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/dev/null/system_bus_socket", 1);
    // Both variables name a default printer and could come from the user's shell.
    for (const char* variable : {"PRINTER", "LPDEST"})
        unsetenv(variable);
}

}  // namespace

t_fehlerantwort Testboxen::zeige_box(std::string_view, std::string_view text, t_erwarte_fehlerantworten art) {
    // Recorded before beim_zeigen runs, so that the hook already finds the text of this box.
    texte.emplace_back(text);
    if (beim_zeigen)
        beim_zeigen();
    // A plain message leaves the queue alone, so tests queue replies for real questions only.
    if (art == t_erwarte_fehlerantworten::ok)
        return t_fehlerantwort::ok;
    // An unexpected question is declined instead of blocking the test.
    if (antworten.empty())
        return art == t_erwarte_fehlerantworten::ja_nein ? t_fehlerantwort::nein : t_fehlerantwort::abbruch;
    const t_fehlerantwort antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

std::unique_ptr<Fortschrittsfenster> Testboxen::neues_fortschrittsfenster() {
    return std::make_unique<KeinFenster>();
}

void Testboxen::beende_prozess(int) {
    // Thrown instead of ending the process, which would take the whole test run with it. The
    // exception carries the last text shown, if there was one.
    throw FatalerFehler(texte.empty() ? "" : zu_utf8(texte.back()));
}

Testboxen& testboxen() {
    // Never destroyed, so it can still be used while other static objects are torn down.
    static auto* boxen = new Testboxen;
    return *boxen;
}

Pfad testordner() {
    return l_wurzel / "home";
}

Pfad testdatei(std::string_view name, std::string_view inhalt) {
    Pfad datei = testordner() / name;
    fs::create_directories(datei.ordner().utf8());
    // Binary mode keeps line ends as given. The temporary stream is closed at the end of the
    // statement, so the file is complete when the caller gets its path.
    std::ofstream(datei.utf8(), std::ios::binary) << inhalt;
    return datei;
}

Pfad testdatei(std::string_view name, Bytesicht inhalt) {
    return testdatei(name, als_text(inhalt));
}

std::string dateiinhalt(const Pfad& datei) {
    std::ifstream strom(datei.utf8(), std::ios::binary);
    // Tells a missing file, which throws, from an empty one, which gives an empty string.
    if (!strom)
        throw std::runtime_error("cannot read " + datei.utf8());
    std::ostringstream inhalt;
    inhalt << strom.rdbuf();
    return inhalt.str();
}

Bytes hex(std::string_view ziffern) {
    // fromHex() skips characters that are not hex digits, so the digits may be grouped with
    // blanks.
    const QByteArray bytes = QByteArray::fromHex(QByteArray(ziffern.data(), std::ssize(ziffern)));
    return {bytes.begin(), bytes.end()};
}

std::string ausgabe_von(const std::string& befehl) {
    FILE* rohr = popen(befehl.c_str(), "r");
    std::string ausgabe;
    char puffer[4096];
    while (const std::size_t anzahl = std::fread(puffer, 1, sizeof puffer, rohr))
        ausgabe.append(puffer, anzahl);
    // In a pipeline the shell reports the status of the last command only, so a failure in "find
    // ... | sort" shows just when sort fails.
    if (pclose(rohr) != 0)
        throw std::runtime_error("failed: " + befehl);
    return ausgabe;
}

void stelle_uhr(const Uhrzeit& zeit) {
    ersetze_uhr([zeit] { return zeit; });
}

void lass_zeit_verfliegen() {
    // Every reading is 1000 more than the one before: 1000, 2000, 3000. Code that waits for time
    // to pass therefore finishes without waiting.
    ersetze_stoppuhr([zeit = i64{0}]() mutable { return zeit += 1000; });
}

void starte_qt_ohne_bildschirm() {
    if (qApp)
        return;
    // Must be set before QApplication is created, which reads it then.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    schliesse_drucksystem_aus();
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    // QApplication keeps references to the count and the arguments for as long as it lives, so
    // they must be static.
    static char name[] = "morvek";
    static char* argumente[] = {name, nullptr};
    static int anzahl = 1;
    new QApplication(anzahl, argumente);  // lives to the end of the process
    richte_qt_ein();
}

Testumgebung::Testumgebung() {
    // A writable array, because mkdtemp() replaces the six X in place.
    char vorlage[] = "/tmp/morvek-test-XXXXXX";
    l_wurzel = Pfad(mkdtemp(vorlage));
    for (auto [variable, name] : {std::pair{"HOME", "home"},
                                  {"XDG_CONFIG_HOME", "config"},
                                  {"XDG_DATA_HOME", "data"},
                                  {"XDG_CACHE_HOME", "cache"},
                                  {"TMPDIR", "tmp"}}) {
        fs::create_directory((l_wurzel / name).utf8());
        setenv(variable, (l_wurzel / name).c_str(), 1);
    }
    // Makes relative names in shell commands mean the same files as in testdatei().
    fs::current_path(testordner().utf8());
    ersetze_pfad_morvek(programmordner());
    // Clears texts, replies and hooks left by the previous test.
    testboxen() = {};
    ersetze_boxen(&testboxen());
    g_allow_paint = true;
}

Testumgebung::~Testumgebung() {
    entferne_arbeitsordner();
    ersetze_uhr({});
    ersetze_stoppuhr({});
    vergiss_tasten();
    std::error_code ignoriert;
    // Leaves the folder before it is deleted. The error code variants are used because a
    // destructor must not throw.
    fs::current_path("/", ignoriert);
    fs::remove_all(l_wurzel.utf8(), ignoriert);
}

// Read by LeakSanitizer: fontconfig and Qt's font database keep their caches to the end of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\n";
}
