/*
 * Builds the edit fields on one base that remembers both the text it was given and the form in
 * which Qt displays it. While the display is unchanged the stored original is returned, so
 * filtering, shortening and code page conversion do not alter a value nobody edited. The number
 * and measure fields add parsing, and their reading methods send refused input through
 * weise_zurueck.
 */
#include "dialogs/controls/fields.h"

#include "base/characters.h"
#include "base/messages/dialogs.h"
#include "dialogs/controls/choices.h"
#include "dialogs/measure_input.h"
#include "document/measures.h"
#include "platform/qt_text.h"

#include <QValidator>

namespace {

constexpr int c_zahlenbreite = 9;

bool ist_steuerzeichen(QChar zeichen) {
    return zeichen.unicode() < u' ' || zeichen.unicode() == 0x7F;
}

// Makes typed and pasted text fit: control codes go, and what the code page lacks becomes "?".
class Zeichenfilter : public QValidator {
public:
    Zeichenfilter(QObject* besitzer, bool gross) : QValidator(besitzer), m_gross(gross) {}

    // Rewrites the text instead of refusing it. The cursor is placed by cleaning the part to its
    // left: for "a", tab, "b" with the cursor at 3, text length and position both become 2.
    State validate(QString& text, int& position) const override {
        position = static_cast<int>(bereinigt(text.left(position)).size());
        text = bereinigt(text);
        return Acceptable;
    }

private:
    QString bereinigt(QString text) const {
        const std::string bytes = von_qt(text.removeIf(ist_steuerzeichen));
        return zu_qt(m_gross ? grosschreiben(bytes) : bytes);
    }

    bool m_gross;
};

}  // namespace

bool weise_zurueck(QWidget* feld) {
    feld->setFocus();
    // A widget with a focus proxy passes the focus on, so the text to select is the proxy's.
    if (auto* zeile = qobject_cast<QLineEdit*>(feld->focusProxy() ? feld->focusProxy() : feld))
        zeile->selectAll();
    return false;
}

// One character more than the longest text, within 3 to 24: a limit of 5 gives 6, a limit of 255
// gives 24.
Textfeld::Textfeld(std::string_view text, int hoechstlaenge) : m_breite(std::clamp(hoechstlaenge + 1, 3, 24)) {
    setMaxLength(hoechstlaenge);
    setValidator(new Zeichenfilter(this, false));
    setze(text);
}

std::string Textfeld::wert() const {
    return text() == m_gezeigt ? m_gesetzt : von_qt(text());
}

void Textfeld::setze(std::string_view neuer_text) {
    setText(zu_qt(neuer_text));
    m_gesetzt = neuer_text;
    // Read back after setText, because the length limit and the validator may have changed the
    // text; wert() compares with this form.
    m_gezeigt = text();
}

Textfeld* Textfeld::nur_grossbuchstaben() {
    setValidator(new Zeichenfilter(this, true));
    return this;
}

void Textfeld::setze_breite(int zeichen) {
    m_breite = zeichen;
    updateGeometry();
}

void Textfeld::bei_eingabe(std::function<void()> aktion) {
    // textEdited is not raised by setText, so an action may set fields without calling itself
    // again.
    connect(this, &QLineEdit::textEdited, this, [aktion = std::move(aktion)] { aktion(); });
}

QSize Textfeld::sizeHint() const {
    constexpr int innenrand = 12;
    return {m_breite * fontMetrics().horizontalAdvance(u'0') + innenrand, QLineEdit::sizeHint().height()};
}

void Textfeld::focusOutEvent(QFocusEvent* ereignis) {
    QLineEdit::focusOutEvent(ereignis);
    // Switching windows or opening a popup takes the focus only for a while and does not count as
    // leaving; nor does the closing of the dialog, when the field is no longer visible.
    const bool nur_verdeckt = IN_(ereignis->reason(), Qt::ActiveWindowFocusReason, Qt::PopupFocusReason);
    if (m_beim_verlassen && !nur_verdeckt && isVisible())
        m_beim_verlassen();
}

TOEMEdit::TOEMEdit(std::string_view oem_text, int hoechstlaenge) : Textfeld(oem_to_ansi(oem_text), hoechstlaenge) {}

std::string TOEMEdit::GetText() const {
    return ansi_to_oem(wert());
}

void TOEMEdit::SetText(std::string_view oem_text) {
    setze(oem_to_ansi(oem_text));
}

Zahlfeld::Zahlfeld(std::optional<i32> wert, Bereichsmeldung meldung) : m_meldung(meldung) {
    setze_breite(c_zahlenbreite);
    setze(wert);
}

void Zahlfeld::setze(std::optional<i32> wert) {
    Textfeld::setze(wert ? str1(*wert) : std::string());
}

std::optional<i32> Zahlfeld::zahl() const {
    return val<i32>(von_qt(text().trimmed()));
}

std::optional<i32> Zahlfeld::lies(i32 minimum, i32 maximum) {
    std::optional<i32> wert;
    if (m_meldung == Bereichsmeldung::geben_sie_an) {
        wert = teste_wertebereich_ganze_zahl(von_qt(text().trimmed()), minimum, maximum);
    } else if (wert = zahl(); !wert || *wert < minimum || *wert > maximum) {
        gib_fehler_aus(insert_string_for_a(txt(Meldung::zahl_ausserhalb_des_bereichs, minimum), str1(maximum)));
        // A number outside the limits was parsed all the same; clearing it sends it through the
        // same refusal as unreadable text.
        wert.reset();
    }
    if (!wert)
        weise_zurueck(this);
    return wert;
}

Massfeld::Massfeld(std::optional<i32> wert, Einheit einheit) : m_einheit(einheit) {
    setze_breite(c_zahlenbreite);
    setze(wert);
}

void Massfeld::setze(std::optional<i32> wert) {
    if (!wert)
        Textfeld::setze({});
    else
        Textfeld::setze(m_einheit == Einheit::punkt ? formatiere_masseinheit(*wert, t_masseinheit::pt)
                                                    : masstext(*wert));
    // The exact value is kept beside its displayed text, which must be read after the base has set
    // it.
    m_wert = wert;
    m_werttext = text();
}

// The text is rounded, so reading it again would change the value.
bool Massfeld::unberuehrt() const {
    return m_wert && text() == m_werttext;
}

std::optional<i32> Massfeld::mass() const {
    return unberuehrt() ? m_wert
                        : konvertiere_numeingabe(wert(), m_einheit == Einheit::punkt, Massfehler::verschweigen);
}

std::optional<i32> Massfeld::lies() {
    const std::optional<i32> gelesen =
        unberuehrt() ? m_wert : konvertiere_numeingabe(wert(), m_einheit == Einheit::punkt);
    if (!gelesen)
        weise_zurueck(this);
    return gelesen;
}

std::optional<i32> Massfeld::lies(i32 minimum, i32 maximum) {
    const std::optional<i32> gelesen = lies();
    // Unreadable input was already refused in lies(), so just a failed range test goes on to the
    // refusal below.
    if (!gelesen || unberuehrt() || teste_wertebereich_zahl_komplex(minimum, maximum, *gelesen))
        return gelesen;
    weise_zurueck(this);
    return std::nullopt;
}

void verbinde_mit_automatik(Textfeld* feld, Kaestchen* automatisch) {
    // Neither setze nor setChecked raises the signals used here, so the two handlers cannot set
    // each other off.
    feld->bei_eingabe([automatisch] { automatisch->setChecked(false); });
    automatisch->bei_klick([feld, automatisch] {
        feld->setze({});
        // Undoes the toggle of a click on a box that was already checked.
        automatisch->setChecked(true);
    });
}
