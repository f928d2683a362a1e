/*
 * Runs a private cupsd inside the test folder, reached through a socket there, with one queue that
 * holds its jobs. The constructor writes the configuration, starts the server, sets up the queue
 * and points both the CUPS library and the program's printer at it; the destructor undoes this in
 * turn. Jobs are read straight from the spool folder.
 */
#include "support/print_server.h"

#include <cups/cups.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "layout/paper.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "support/environment.h"

#include <QPrinter>

namespace fs = std::filesystem;

namespace {

void schreibe(const Pfad& datei, const std::string& inhalt) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // cupsd reads it.
    std::ofstream(datei.utf8()) << inhalt;
}

// The print server's library keeps the server that it was told first; this makes it read CUPS_SERVER again.
void zeige_auf_server(const std::string& sockel) {
    setenv("CUPS_SERVER", sockel.c_str(), 1);
    cupsSetServer(nullptr);
}

}  // namespace

Druckserver::Druckserver() : m_ordner(testordner() / "druckserver") {
    for (const char* ordner : {"etc", "spool", "tmp", "cache", "state", "log"})
        fs::create_directories((m_ordner / ordner).utf8());
    const std::string ort = m_ordner.utf8();
    schreibe(m_ordner / "etc/cupsd.conf", "Listen " + ort +
                                              "/cups.sock\nLogLevel warn\nWebInterface No\n"
                                              "Browsing No\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                              "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                                              "</Policy>\n");
    schreibe(m_ordner / "etc/cups-files.conf",
             "ServerRoot " + ort + "/etc\nRequestRoot " + ort + "/spool\nTempDir " + ort + "/tmp\nCacheDir " + ort +
                 "/cache\nStateDir " + ort + "/state\nErrorLog " + ort + "/log/error_log\nAccessLog " + ort +
                 "/log/access_log\nPageLog " + ort + "/log/page_log\nPrintcap " + ort + "/printcap\n");
    const std::string cupsd_conf = ort + "/etc/cupsd.conf";
    const std::string files_conf = ort + "/etc/cups-files.conf";
    // With -f the server stays in the foreground, so the process started is the server itself and
    // can be signalled and waited for.
    const char* argumente[] = {"cupsd", "-f", "-c", cupsd_conf.c_str(), "-s", files_conf.c_str(), nullptr};
    pid_t prozess = 0;
    if (posix_spawnp(&prozess, "cupsd", nullptr, nullptr, const_cast<char**>(argumente), environ) != 0)
        throw std::runtime_error("cupsd cannot be started");
    m_prozess = prozess;
    zeige_auf_server(ort + "/cups.sock");
    // Waits up to 200 times 50 ms, ten seconds, for the socket. If it never appears, the first
    // lpadmin fails and befehl() throws.
    for (int versuch = 0; versuch < 200 && !fs::exists(ort + "/cups.sock"); ++versuch)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    befehl(std::string("lpadmin -p ") + c_warteschlange + " -E -v file:///dev/null");
    befehl(std::string("lpadmin -d ") + c_warteschlange);
    // A disabled queue still accepts jobs but does not print them, so their documents stay in the
    // spool for auftraege().
    befehl(std::string("cupsdisable ") + c_warteschlange);
    // An output file would keep Qt printing to that file, so it is cleared before the queue is
    // chosen.
    g_PrinterObjekt().qt().setOutputFileName({});
    g_PrinterObjekt().qt().setPrinterName(c_warteschlange);
}

Druckserver::~Druckserver() {
    beende();
    // Nothing can exist below /dev/null, so later calls of the library find no server.
    zeige_auf_server("/dev/null/cups.sock");
    g_PrinterObjekt().qt().setPrinterName({});
    g_PrinterObjekt().qt().setOutputFormat(QPrinter::PdfFormat);
}

std::vector<Pfad> Druckserver::auftraege() const {
    std::vector<Pfad> dokumente;
    for (int nummer = 1;; ++nummer) {
        char name[16];
        // The first job's document is "d00001-001". The spool starts empty, so counting begins at
        // 1, and it stops at the first number without a file. Only the first document of a job is
        // listed.
        std::snprintf(name, sizeof name, "d%05d-001", nummer);
        const Pfad dokument = m_ordner / "spool" / name;
        if (!fs::exists(dokument.utf8()))
            return dokumente;
        dokumente.push_back(dokument);
    }
}

void Druckserver::verweigere() {
    befehl(std::string("cupsreject ") + c_warteschlange);
}

void Druckserver::beende() {
    // A test may stop the server early; the destructor's call then does nothing.
    if (m_prozess == 0)
        return;
    kill(m_prozess, SIGTERM);
    // Waits for the end, so that no server is still using the folder and no zombie remains.
    waitpid(m_prozess, nullptr, 0);
    m_prozess = 0;
}

void Druckserver::befehl(const std::string& befehl) const {
    // The variable is set for this one command, whatever the environment says. A failing command
    // throws through ausgabe_von().
    ausgabe_von("CUPS_SERVER='" + m_ordner.utf8() + "/cups.sock' " + befehl);
}
