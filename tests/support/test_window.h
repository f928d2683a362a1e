// A test document in a window that is only a canvas, ready for commands.
#pragma once

#include "document/view.h"
#include "platform/canvas.h"
#include "support/test_document.h"

// Courier New at 10 points on A4 with the default margins: 75 characters a line, 61 lines a page. Zoom 100.
class Schreibfenster : public Dokumentfenster {
public:
    explicit Schreibfenster(std::string_view text = "", int hoehe_in_pixeln = 300);

    Leinwand& leinwand() override { return m_leinwand; }
    void zeige_erstmals() override;

    // Whether the window shows what drawing it anew gives. It is drawn anew afterwards.
    bool zeigt_den_text();

private:
    Leinwand m_leinwand;
    Testdokument m_dokument;
};

// Puts the cursor on that character, lays its paragraph out and brings it into the window.
void klicke(int absatznummer, int zeichen = 1);

// The document in the notation of test_document.h, with "|" in front of the cursor's character.
std::string text_mit_cursor();

// "<vorsatz>1\n<vorsatz>2\n" and so on, `anzahl` paragraphs.
std::string nummerierte_absaetze(int anzahl, std::string_view vorsatz = "Zeile ");
