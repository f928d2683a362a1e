// The numbered texts, and the boxes that show them. The texts themselves are in base/messages/.
#pragma once

#include "base/strings.h"
#include "platform/boxes.h"
#include "platform/path.h"

class t_meldung {
public:
    constexpr t_meldung(int nummer, std::string_view text) : m_nummer(nummer), m_text(text) {}

    constexpr bool operator==(const t_meldung& andere) const { return m_nummer == andere.m_nummer; }

    friend constexpr int nummer_von(t_meldung meldung) { return meldung.m_nummer; }
    friend std::string txt(t_meldung meldung);

private:
    int m_nummer;
    std::string_view m_text;
};

// What takes the place of the first "@" of a text: a text, a path or a whole number.
struct Meldungsparameter {
    std::string text;

    Meldungsparameter() = default;
    Meldungsparameter(const Pfad& pfad) : text(pfad.text()) {}
    Meldungsparameter(char zeichen) : text(1, zeichen) {}
    Meldungsparameter(std::integral auto zahl) : text(str1(static_cast<i64>(zahl))) {}

    template <std::convertible_to<std::string_view> Text>
    Meldungsparameter(const Text& inhalt) : text(std::string_view(inhalt)) {}
};

std::string txt(t_meldung meldung);
std::string txt(t_meldung meldung, const Meldungsparameter& parameter);
std::string insert_string_for_a(std::string_view text, std::string_view parameter);

// A modal box with a beep, owned by the active window.
t_fehlerantwort gib_fehler_aus(t_meldung meldung, const Meldungsparameter& parameter = {},
                               t_erwarte_fehlerantworten art = t_erwarte_fehlerantworten::ok);

// The same for a finished text, in which "@" is an ordinary character.
t_fehlerantwort gib_fehler_aus(std::string_view text, t_erwarte_fehlerantworten art = t_erwarte_fehlerantworten::ok);

bool frage_ja_nein(t_meldung meldung, const Meldungsparameter& parameter = {});
// A question that comes by itself: empty when a key meant for the text withdrew it (see `zeige_ungebetene_box`).
std::optional<bool> frage_ungebeten_ja_nein(t_meldung meldung, const Meldungsparameter& parameter = {});

// The caption of all boxes; "Morvek" unless set.
void setze_meldungstitel(std::string_view titel);

void beep();

// The number in `text` if it lies within the limits; otherwise a box that names them, and nothing.
std::optional<i32> teste_wertebereich_ganze_zahl(std::string_view text, i32 von, i32 bis);
