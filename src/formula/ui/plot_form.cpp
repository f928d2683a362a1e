/*
 * Lets the user edit a plot's function, ranges and axes in a dialog that works on its own copy of
 * the record. While the form is built, the fields add steps to m_lesen, m_pruefen or both, and
 * these write through references into that copy. OK runs the reading steps first, and the checks
 * only if all of them succeed. The caller's record is overwritten only after the dialog has been
 * accepted.
 */
#include "formula/ui/plot_form.h"

#include <QHBoxLayout>

#include "base/messages/formula.h"
#include "base/string_editing.h"
#include "dialogs/controls/fields.h"
#include "dialogs/controls/form.h"
#include "formula/plot/plot_samples.h"

namespace {

constexpr int c_hilfe_explizite_form = 1096;
constexpr int c_hilfe_parameterform = 1097;
constexpr double c_mindestbereich = 0.1;

// A real number that is read and checked only if the user has typed in it.
class Kommafeld : public Textfeld {
public:
    // An untouched field leaves wert exactly as it was, because the formatted text is read back
    // only after editing.
    explicit Kommafeld(double& wert) : Textfeld(F(wert, 1, 2)), m_wert(wert) { setze_breite(14); }

    // Takes a decimal comma as well as a point: "2,5" becomes "2.5" before the conversion. On
    // failure m_wert keeps its old value.
    bool lies() {
        if (!bearbeitet())
            return true;
        std::string text = wert();
        entferne_schlabber(text);
        subst_c1_durch_c2(text, ',', '.');
        const std::optional<double> zahl = val<double>(text);
        if (!zahl) {
            gib_fehler_aus(Meldung::ungueltige_zahlnotation);
            return weise_zurueck(this);
        }
        m_wert = *zahl;
        return true;
    }

    // Both limits are inclusive. The tolerance is needed because limits are computed: with a lower
    // end of 0.2 and a minimum length of 0.1 the sum is slightly above 0.3, and a typed 0.3 would
    // be refused without it.
    bool pruefe(t_intervall erlaubt) {
        constexpr double rundungsfehler = 1e-9;
        if (!bearbeitet() || (m_wert >= erlaubt.von - rundungsfehler && m_wert <= erlaubt.bis + rundungsfehler))
            return true;
        gib_fehler_aus(Meldung::plot_wertebereich, F(erlaubt.von, 10, 3) + " .. " + F(erlaubt.bis, 10, 3));
        return weise_zurueck(this);
    }

private:
    double& m_wert;
};

// Fields are checked in the order in which they were added, but only after all numbers have been read:
// the two ends of a range can then be moved together.
class Plotformular : public Formular {
public:
    Plotformular(bool parameterform, const xt_parameter& parameter)
        : Formular(parameterform ? "Parameterform" : "Explizite Form",
                   parameterform ? c_hilfe_parameterform : c_hilfe_explizite_form),
          m_parameter(parameter) {
        m_parameter.parameterform = parameterform;
        parameterform ? baue_parameterform() : baue_explizite_form();
        auto [links, rechts] = inhalt().spalten<2>();
        achse(links.gruppe("x-Achse"), "&Schrittweite", "&Nachkomma", m_parameter.x);
        achse(rechts.gruppe("y-Achse"), "Sch&rittweite", "Nachko&mma", m_parameter.y);
        bei_ok([this] { return gelingt(m_lesen) && gelingt(m_pruefen); });
    }

    const xt_parameter& parameter() const { return m_parameter; }

private:
    using Schritte = std::vector<std::function<bool()>>;

    // Stops at the first step that fails, so the user gets one message at a time.
    static bool gelingt(const Schritte& schritte) {
        return std::ranges::all_of(schritte, [](const auto& schritt) { return schritt(); });
    }

    void baue_explizite_form() {
        funktion("&F(x) =", m_parameter.f_von_x);
        bereich("&Definitionsbereich", "<= &x <=", m_parameter.definitionsbereich, c_mindestbereich);
        bereich("&Wertebereich", "<= y <=", m_parameter.y.grenzen, 0);
    }

    void baue_parameterform() {
        funktion("&X(t) =", m_parameter.x_von_t);
        funktion("&Y(t) =", m_parameter.y_von_t);
        bereich("&Definitionsbereich", "<= &t <=", m_parameter.definitionsbereich, c_mindestbereich);
        ganze_zahl(inhalt(), "&Zahl der Funktionswerte 1/dt", m_parameter.funktionswerte, 100, 1000);
        bereich("&Wertebereich", "<= x <=", m_parameter.x.grenzen, 0);
        bereich({}, "<= y <=", m_parameter.y.grenzen, 0);
    }

    // The expression is read and translated whether or not it was edited. A refused text stays in
    // the form's copy until the next attempt overwrites it.
    void funktion(const QString& beschriftung, string_& ausdruck) {
        Textfeld* const feld = inhalt().zeile(beschriftung, new Textfeld(ausdruck));
        m_lesen.push_back([feld, &ausdruck] {
            ausdruck = feld->wert();
            if (uebersetze_plotfunktion(ausdruck))
                return true;
            gib_fehler_aus(Meldung::rechner_syntaxfehler);
            return weise_zurueck(feld);
        });
    }

    // The permitted range is a function, not a value, since it may depend on another field and
    // must be worked out when the check runs. The caller has to put the returned field into a
    // layout, which gives it its owner.
    Kommafeld* kommafeld(double& wert, const std::function<t_intervall()>& erlaubt) {
        auto* const feld = new Kommafeld(wert);
        m_lesen.push_back([feld] { return feld->lies(); });
        m_pruefen.push_back([feld, erlaubt] { return feld->pruefe(erlaubt()); });
        return feld;
    }

    // Each end is limited by the other end as just read, and by c_plotgrenze. If a domain of 0 to
    // 1 becomes 5 to 6, the other end allows a lower end up to 6 - 0.1 = 5.9, where the old one
    // would have given 0.9. With a minimum length of 0 both ends may be equal.
    void bereich(const QString& beschriftung, const QString& zwischentext, t_intervall& werte, double mindestlaenge) {
        Kommafeld* const von = kommafeld(werte.von, [&werte, mindestlaenge] {
            return t_intervall{.bis = std::min(werte.bis - mindestlaenge, c_plotgrenze)};
        });
        Kommafeld* const bis = kommafeld(werte.bis, [&werte, mindestlaenge] {
            return t_intervall{.von = std::max(werte.von + mindestlaenge, -c_plotgrenze)};
        });
        auto* const zwischen = new QLabel(zwischentext);
        // The text starts with "<", so Qt must not be left to guess whether it is rich text.
        zwischen->setTextFormat(Qt::PlainText);
        zwischen->setAlignment(Qt::AlignCenter);
        zwischen->setMinimumWidth(fontMetrics().horizontalAdvance("<= M <="));
        zwischen->setBuddy(bis);

        auto* const reihe = new QWidget;
        auto* const anordnung = new QHBoxLayout(reihe);
        anordnung->setContentsMargins({});
        anordnung->addWidget(von, 1);
        anordnung->addWidget(zwischen);
        anordnung->addWidget(bis, 1);
        // The label's mnemonic leads here, and a widget that takes no focus would not pass it on.
        reihe->setFocusPolicy(Qt::StrongFocus);
        reihe->setFocusProxy(von);
        inhalt().zeile(beschriftung, reihe);
    }

    // Has no reading step: the range is fixed, so a single step among the checks can read and
    // store. If reading fails, wert keeps its value and OK is refused.
    template <typename Zahl>
    void ganze_zahl(Feldraster raster, const QString& beschriftung, Zahl& wert, i32 minimum, i32 maximum) {
        Zahlfeld* const feld = raster.zeile(beschriftung, new Zahlfeld(wert));
        m_pruefen.push_back([=, &wert] {
            const std::optional<i32> zahl = feld->bearbeitet() ? feld->lies(minimum, maximum) : wert;
            wert = static_cast<Zahl>(zahl.value_or(wert));
            return zahl.has_value();
        });
    }

    void achse(Feldraster gruppe, const QString& schrittweite, const QString& nachkomma, t_plotachse& werte) {
        gruppe.zeile(schrittweite, kommafeld(werte.schrittweite, [] { return t_intervall{}; }));
        ganze_zahl(gruppe, nachkomma, werte.nachkomma, 0, 2);
    }

    xt_parameter m_parameter;
    Schritte m_lesen;
    Schritte m_pruefen;
};

}  // namespace

bool plotwerte_eingabe(bool parameterform, xt_parameter& parameter) {
    Plotformular formular(parameterform, parameter);
    if (!formular.ausfuehren())
        return false;
    parameter = formular.parameter();
    return true;
}
