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

// One job has one orientation. It prints each page it is given once: copies and page ranges are the caller's.
class Druckauftrag {
public:
    Druckauftrag(Drucker& drucker, std::string_view name, bool querformat);
    ~Druckauftrag();

    bool querformat() const;
    // The new page's context, in twips from the paper's top left corner; null when the job or the page cannot be
    // started. It is valid until the next page begins or the job ends.
    TDC* beginne_seite();
    // Hands the job over; false when that failed. The destructor does so too, without telling.
    bool beende();

private:
    struct Daten;
    std::unique_ptr<Daten> daten_;
};
