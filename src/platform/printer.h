// The chosen printer with its settings, and print jobs on it. Without any printer it is a PDF file on A4.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device_context.h"
#include "platform/path.h"

class QPrinter;

// Always portrait.
struct Papierformat {
    int code = 0;    // the standard paper number (1 Letter, 9 A4, ...); 0 for a size without one
    int breite = 0;  // tenths of a millimetre
    int hoehe = 0;
};

class Drucker {
public:
    Drucker();
    ~Drucker();

    // "PDF" when printing to a file.
    std::string name() const;
    Papierformat papier() const;
    bool druckt_in_datei() const;
    Pfad datei() const;
    void setze_datei(const Pfad& datei);

    // For the print and set-up dialogs.
    QPrinter& qt() const;

private:
    std::unique_ptr<QPrinter> drucker_;
};

// One job has one orientation. It prints each page it is given once: copies and page ranges are the caller's. The
// pages are written into a file of the job's own, beside the chosen PDF file or in the temporary folder, and reach the
// printer or the chosen file only when the job is handed over: until then both stay as they were.
class Druckauftrag {
public:
    Druckauftrag(Drucker& drucker, std::string_view name, bool querformat);
    // A job that was not handed over is dropped.
    ~Druckauftrag();
    Druckauftrag(Druckauftrag&&) noexcept;
    Druckauftrag& operator=(Druckauftrag&&) noexcept;

    bool querformat() const;
    // The new page's context, in twips from the paper's top left corner; null when the job or the page cannot be
    // started. It is valid until the next page begins or the job ends.
    TDC* beginne_seite();
    // Ends the last page; false when the pages could not all be written. No page follows.
    bool schliesse();
    // Ends the job and hands it to the print system, or puts it in place of the chosen file; false when that failed.
    bool beende();

private:
    struct Daten;
    std::unique_ptr<Daten> daten_;
};

// Whether a PDF file can be written there: nothing by that name yet, or a regular file. A pipe, device or folder is
// never opened.
bool kann_druckdatei_sein(const Pfad& datei);
