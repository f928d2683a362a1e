// Small dialogs that ask for one value. Each gives true for OK and changes its arguments only then.
#pragma once

#include "base/messages.h"

#include <functional>
#include <string>
#include <string_view>

bool num_dialog(u16& wert, u16 minimum, u16 maximum, t_meldung titel, int hilfe);
// Starts at 1.
bool gehe_zu_seite_dialog(u16& seite);
// Starts at 2.
bool eingabe_spaltenanzahl(u16& spalten);

// An empty mark stands for automatic numbering.
bool fussnote_dialog(std::string& zeichen);
// `nummer` is the reference to preselect, or 0. `springen` is set only by "Gehe zu".
bool querverweisdialog(u16& nummer, bool& springen);
bool marker_dialog(u16& nummer);

// Takes `laenge` - 1 characters. A password is masked, is in the DOS code page, and comes back in upper case.
bool xlies_text_ein(std::string& text, int laenge, std::string_view titel, t_meldung beschriftung, int hilfe,
                    bool kennwort = false);

// A line of text, and below it a check box if `option` is given.
struct TTextinput {
    int hilfe;
    std::string_view titel;
    std::string_view beschriftung;
    int hoechstlaenge = 255;
    std::string_view optionstext = {};
    bool* option = nullptr;
    // Reports why a text is refused at OK.
    std::function<bool(std::string_view)> pruefung = {};

    bool ausfuehren(std::string& text) const;
};

void statistik_fenster(i64 textzeichen, i64 fuellzeichen, i64 woerter, i64 saetze, i64 absaetze);
