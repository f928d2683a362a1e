// What every test, benchmark and fuzz target runs in: a private HOME, Qt on its offscreen platform, no printer but
// PDF files, and boxes that are recorded instead of shown. tests/main.cpp sets it up anew for each test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "platform/clock.h"
#include "platform/path.h"

// Thrown in place of ending the process.
struct FatalerFehler : std::exception {
    std::string text;

    explicit FatalerFehler(std::string boxtext) : text(std::move(boxtext)) {}
    const char* what() const noexcept override { return text.c_str(); }
};

class Testboxen final : public Boxen {
public:
    std::vector<std::string> texte;         // of the boxes so far
    std::vector<std::string> fortschritte;  // the texts that progress boxes showed, each change once
    std::deque<t_fehlerantwort> antworten;  // for the next questions; beyond them "Abbruch", or else "Nein"
    int pieptoene = 0;                      // not counting those of boxes
    std::function<void()> beim_zeigen;      // runs as each box comes up, to look at what it is shown over
    int ungebetene_zurueckziehen = 0;       // so many boxes that come by themselves are withdrawn by typing

    // The texts so far, which are then forgotten.
    std::vector<std::string> hole() { return std::exchange(texte, {}); }

    t_fehlerantwort zeige_box(std::string_view titel, std::string_view text, t_erwarte_fehlerantworten art) override;
    std::optional<t_fehlerantwort> zeige_ungebetene_box(std::string_view titel, std::string_view text,
                                                        t_erwarte_fehlerantworten art) override {
        if (ungebetene_zurueckziehen == 0)
            return zeige_box(titel, text, art);
        --ungebetene_zurueckziehen;
        texte.emplace_back(text);
        return std::nullopt;
    }
    void piepe() override { ++pieptoene; }
    std::unique_ptr<Fortschrittsfenster> neues_fortschrittsfenster() override;
    void beende_prozess(int status) override;
};

Testboxen& testboxen();

// An empty folder, which is also HOME and the current directory, and is removed afterwards.
Pfad testordner();

// Writes a file into testordner().
Pfad testdatei(std::string_view name, std::string_view inhalt);
Pfad testdatei(std::string_view name, Bytesicht inhalt);

std::string dateiinhalt(const Pfad& datei);

// Bytes from hexadecimal digits, with any white space between them.
Bytes hex(std::string_view ziffern);

// The standard output of a shell command; throws if it fails.
std::string ausgabe_von(const std::string& befehl);

// Stops the clock at that time.
void stelle_uhr(const Uhrzeit& zeit);

// Makes every reading of the steady clock a second later than the one before, so that whatever waits for a moment
// to pass, such as a progress box, happens at once.
void lass_zeit_verfliegen();

Pfad quellordner();     // the top of the source tree
Pfad programmordner();  // build/bin

// Creates the QApplication, once, out of reach of the desktop's printers. A fuzz target needs this and one static
// Testumgebung.
void starte_qt_ohne_bildschirm();

class Testumgebung {
public:
    Testumgebung();
    ~Testumgebung();
    Testumgebung(const Testumgebung&) = delete;
    Testumgebung& operator=(const Testumgebung&) = delete;
};
