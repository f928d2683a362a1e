// Edit fields for text, whole numbers and measures. A field that the user has not touched gives back exactly the value
// it was given. `lies` reports bad input, puts the focus on the field and gives nothing.
#pragma once

#include "platform/integers.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Kaestchen;

// Gives the focus to a field whose input was refused and selects its text. Always false, for `return` in a check.
bool weise_zurueck(QWidget* feld);

// Takes only printable characters of the Windows code page; others become "?".
class Textfeld : public QLineEdit {
public:
    explicit Textfeld(std::string_view text = {}, int hoechstlaenge = 255);

    std::string wert() const;
    void setze(std::string_view text);
    // The user has typed in the field since its text was last set.
    bool bearbeitet() const { return isModified(); }

    Textfeld* nur_grossbuchstaben();
    // The width it asks for, in average characters.
    void setze_breite(int zeichen);
    void bei_eingabe(std::function<void()> aktion);
    void beim_verlassen(std::function<void()> aktion) { m_beim_verlassen = std::move(aktion); }

    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    std::string m_gesetzt;
    QString m_gezeigt;
    int m_breite;
    std::function<void()> m_beim_verlassen;
};

// Shows text that is stored in the DOS code page.
class TOEMEdit : public Textfeld {
public:
    explicit TOEMEdit(std::string_view oem_text = {}, int hoechstlaenge = 255);

    std::string GetText() const;
    void SetText(std::string_view oem_text);
};

// The two wordings of the range message: "Geben Sie eine Zahl ... an." and "Tragen Sie eine Zahl ... ein."
enum class Bereichsmeldung { geben_sie_an, tragen_sie_ein };

class Zahlfeld : public Textfeld {
public:
    // Without a value the field is empty.
    explicit Zahlfeld(std::optional<i32> wert = {}, Bereichsmeldung meldung = Bereichsmeldung::geben_sie_an);

    void setze(std::optional<i32> wert);
    // What the text reads as, without any message.
    std::optional<i32> zahl() const;
    std::optional<i32> lies(i32 minimum, i32 maximum);

private:
    Bereichsmeldung m_meldung;
};

// A length in internal units.
class Massfeld : public Textfeld {
public:
    // The unit it is shown in, which also holds for a number typed without one.
    enum class Einheit { eingestellte, punkt };

    // Without a value the field is empty.
    explicit Massfeld(std::optional<i32> wert = {}, Einheit einheit = Einheit::eingestellte);

    void setze(std::optional<i32> wert);
    // What the text reads as, without any message.
    std::optional<i32> mass() const;
    std::optional<i32> lies();
    // An untouched value is not tested against the limits.
    std::optional<i32> lies(i32 minimum, i32 maximum);

private:
    bool unberuehrt() const;

    Einheit m_einheit;
    std::optional<i32> m_wert;
    QString m_werttext;
};

// For a value that is either automatic or typed: typing unchecks the box, a click on the box checks it and empties the
// field.
void verbinde_mit_automatik(Textfeld* feld, Kaestchen* automatisch);
