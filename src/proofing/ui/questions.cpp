/*
 * Holds the settings form that precedes a run and the two questions asked about single words. The
 * settings reach g_config only after OK, and the questions hand their answer back to the run,
 * which changes the text. Inside the dialogs hyphenation points are minus signs; zeige_trennminus
 * and korriegiere_minus convert from and to the mark of the dictionaries. Both questions can add a
 * word to the user dictionary through nimm_wort_auf, which may first have to ask for a file.
 */
#include "proofing/questions.h"

#include "base/characters.h"
#include "base/messages/proofing.h"
#include "base/string_editing.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/file_dialog.h"
#include "platform/file_system.h"
#include "proofing/dictionary_format.h"

namespace {

// Trennen and Korrekturlesen share one settings form but not its help, hence two numbers for it
// and one for each question.
constexpr int c_hilfe_trennen = 1019;
constexpr int c_hilfe_trennfrage = 1020;
constexpr int c_hilfe_korrekturlesen = 1021;
constexpr int c_hilfe_korrekturfrage = 1022;

const char* const c_trennhinweis = "Bitte geben Sie alle Trennstellen durch ein Minuszeichen ein.";

std::string zeige_trennminus(std::string_view wort) {
    std::string text(wort);
    subst_c1_durch_c2(text, Wb::trennmarke, '-');
    return text;
}

// A run of minus signs is one hyphenation point, and the ends of a word have none.
std::string korriegiere_minus(std::string_view eingabe) {
    std::string wort;
    for (const char c : eingabe) {
        // "-Haus--tür-" becomes Haus and tür with one mark between them: the first minus finds an
        // empty word, the second of the pair finds a mark already there.
        if (c != '-')
            wort += c;
        else if (!wort.empty() && wort.back() != Wb::trennmarke)
            wort += Wb::trennmarke;
    }
    // Whether a mark is the last one shows only after the loop. Input of nothing but minus signs
    // gives an empty word.
    delete_closing_zeichen(wort, Wb::trennmarke);
    return wort;
}

// Gives nothing if the user cancels or picks a file that is not a user dictionary; the latter is
// reported, and the file dialog does not come back by itself.
std::optional<Pfad> waehle_woerterbuch(const Pfad& vorschlag, t_laden_speichern richtung) {
    t_dateidaten daten{.name = vorschlag};
    if (!show_ls_pic(daten, richtung, t_ls_modus::benutzerwoerterbuch, t_dateipfad_typ::woerterbuch))
        return std::nullopt;
    if (ist_ascii_wb(daten.name))
        return daten.name;
    gib_fehler_aus(Meldung::kein_benutzerwoerterbuch, daten.name);
    return std::nullopt;
}

// Asks for a user dictionary if there is none yet.
bool nimm_wort_auf(std::string_view wort, Woerterbuecher& buecher, t_laden_speichern richtung) {
    if (!buecher.hat_benutzerwoerterbuch())
        if (const std::optional<Pfad> datei = waehle_woerterbuch({}, richtung))
            buecher.verwende_benutzerwoerterbuch(*datei);
    // Tested again because the choice may have been cancelled. The false result then keeps the
    // calling dialog open with its input. A dictionary chosen here stays in use for the words that
    // follow.
    return buecher.hat_benutzerwoerterbuch() && buecher.nimm_auf(wort);
}

// Works on copies of the settings, so leaving the form without OK changes nothing.
class TTrennen : public Formular {
public:
    explicit TTrennen(t_pruefung pruefung)
        : Formular(pruefung == t_pruefung::trennen ? "Trennen" : "Korrekturlesen",
                   pruefung == t_pruefung::trennen ? c_hilfe_trennen : c_hilfe_korrekturlesen) {
        baue_woerterbuchwahl();
        if (pruefung == t_pruefung::trennen) {
            // Two switches of the configuration become one choice of three, and `immer` wins if
            // both are set.
            const Nachfrage jetzt = g_config.trennung_immer_fragen      ? immer
                                    : g_config.unbekannte_nicht_trennen ? nie
                                                                        : bei_unbekannt;
            m_nachfrage = inhalt().optionen(
                {"Immer &Nachfragen", "Nach&fragen bei Unbekannt", "&Unbekannt nicht trennen"}, jetzt);
            inhalt().abstand();
        }
        m_grosswoerter = inhalt().kaestchen("&Großschrift ignorieren", g_config.grosswoerter_ignorieren);
        m_hauptwoerterbuch = inhalt().kaestchen("&Mit Hauptwörterbuch", g_config.hauptwoerterbuch);
        // A dictionary file that has vanished counts as none, and OK then clears its path in the
        // configuration too. The label and button that this call sets must exist by now.
        setze_woerterbuch(datei_existiert(g_config.benutzerwoerterbuch) ? g_config.benutzerwoerterbuch : Pfad());
        ok_knopf()->setFocus();
    }

    void uebernimm() const {
        g_config.benutzerwoerterbuch = m_woerterbuch;
        g_config.grosswoerter_ignorieren = m_grosswoerter->an();
        g_config.hauptwoerterbuch = m_hauptwoerterbuch->an();
        // The choice exists only when hyphenating; proofreading must leave those two switches as
        // they are.
        if (m_nachfrage) {
            g_config.trennung_immer_fragen = m_nachfrage->wert() == immer;
            g_config.unbekannte_nicht_trennen = m_nachfrage->wert() == nie;
        }
    }

private:
    // Stored as (trennung_immer_fragen, unbekannte_nicht_trennen), these are (true, false),
    // (false, false) and (false, true). Their order follows the option texts in the constructor.
    enum Nachfrage { immer, bei_unbekannt, nie };

    void baue_woerterbuchwahl() {
        m_name = inhalt().anzeige("Benutzerbuch:", {});
        auto [links, rechts] = inhalt().spalten<2>();
        links.knopf("&Wörterbuch laden", [this] {
            if (const std::optional<Pfad> datei = waehle_woerterbuch(m_woerterbuch, t_laden_speichern::laden))
                setze_woerterbuch(*datei);
        });
        m_deaktivieren = rechts.knopf("Wörterbuch &deaktivieren", [this] { setze_woerterbuch({}); });
        inhalt().abstand();
    }

    // The one place that changes the path, so that label and button always agree with it.
    void setze_woerterbuch(const Pfad& datei) {
        m_woerterbuch = datei;
        m_name->setText(datei.empty() ? "(keines)" : zu_qt(datei));
        m_deaktivieren->setEnabled(!datei.empty());
    }

    Pfad m_woerterbuch;
    QLabel* m_name = nullptr;
    QPushButton* m_deaktivieren = nullptr;
    Optionsgruppe* m_nachfrage = nullptr;
    Kaestchen* m_grosswoerter = nullptr;
    Kaestchen* m_hauptwoerterbuch = nullptr;
};

// Each way of closing it leaves the word in the field and two flags, which ergebnis puts together.
// A plain OK sets neither flag and so settles this occurrence only.
class TKorrekturDialog : public Formular {
public:
    TKorrekturDialog(std::string_view wort, Woerterbuecher& buecher)
        : Formular("Korrekturlesen", c_hilfe_korrekturfrage), m_wort(wort), m_buecher(buecher) {
        inhalt().text(c_trennhinweis);
        m_feld = inhalt().zeile("&Unbekannt:", new Textfeld(wort, Wb::max_wortlaenge));
        auto [links, rechts] = inhalt().spalten<2>();
        m_vorschlaege = links.darunter("&Vorschläge", new TKalumList(7, 34));
        rechts.text({});
        rechts.knopf("&Ignorieren", [this] { schliesse_fuer_alle(true); });
        rechts.knopf("&Wortvorschlag", [this] { zeige_vorschlaege(); });
        // If the field still spells the word from the text, that word was right and its other
        // occurrences are left alone. If "Hsus" was changed to "Haus" first, "Haus" is added and
        // also replaces the remaining ones.
        rechts.knopf("&Aufnehmen", [this] {
            if (!eingabe().empty() && nimm_wort_auf(eingabe(), m_buecher, t_laden_speichern::speichern))
                schliesse_fuer_alle(plain_word(eingabe()) == m_wort);
        });
        // There is nothing to remember until the field has been changed, as the unknown word would
        // only replace itself.
        QPushButton* merken = rechts.knopf("&Merken", [this] { schliesse_fuer_alle(false); });
        merken->setEnabled(false);

        connect(m_feld, &QLineEdit::textChanged, merken, [merken] { merken->setEnabled(true); });
        m_vorschlaege->bei_auswahl([this] { uebernimm_vorschlag(); });
        m_vorschlaege->bei_doppelklick([this] {
            uebernimm_vorschlag();
            accept();
        });
    }

    // The hyphenation points are meant for the dictionary, so the word for the text goes without
    // them.
    t_korrektur ergebnis() const { return {plain_word(eingabe()), m_fuer_alle, m_ignorieren}; }

private:
    std::string eingabe() const { return korriegiere_minus(m_feld->wert()); }

    void schliesse_fuer_alle(bool ignorieren) {
        m_fuer_alle = true;
        m_ignorieren = ignorieren;
        accept();
    }

    void zeige_vorschlaege() {
        // Emptied first, or a second press would list everything twice. The suggestions are for
        // the word from the text, not for what the field holds by now.
        m_vorschlaege->clear();
        for (const std::string& vorschlag : m_buecher.erzeuge_vorschlaege(m_wort))
            m_vorschlaege->AddString(vorschlag);
        if (m_vorschlaege->count() == 0)
            gib_fehler_aus(Meldung::kein_austauschwort);
    }

    void uebernimm_vorschlag() {
        // Without a selected line the field keeps its content.
        if (const std::optional<int> zeile = m_vorschlaege->auswahl())
            m_feld->setze(m_vorschlaege->eintrag(*zeile));
    }

    std::string m_wort;
    Woerterbuecher& m_buecher;
    Textfeld* m_feld = nullptr;
    TKalumList* m_vorschlaege = nullptr;
    bool m_fuer_alle = false;
    bool m_ignorieren = false;
};

}  // namespace

bool fuehre_trenn_korrektur_dialog_durch(t_pruefung pruefung) {
    TTrennen dialog(pruefung);
    if (!dialog.ausfuehren())
        return false;
    dialog.uebernimm();
    return true;
}

// The answer carries the hyphenation points as dictionary marks, not as minus signs.
std::optional<std::string> trenn_dialog(std::string_view vorschlag, bool bekannt, Woerterbuecher& buecher) {
    Formular dialog("Trennen", c_hilfe_trennfrage);
    dialog.inhalt().text(c_trennhinweis);
    auto* feld = dialog.inhalt().zeile("&Wort:", new Textfeld(zeige_trennminus(vorschlag)));
    const auto antwort = [feld] { return korriegiere_minus(feld->wert()); };
    // Only the points and the case may change. For the proposal "Hau-stür" the answers "Haus-tür"
    // and "haus-tür" pass, while "Haustüre" is reported and rejected.
    const auto buchstaben_unveraendert = [&] {
        if (grosschreiben(plain_word(antwort())) == grosschreiben(plain_word(vorschlag)))
            return true;
        gib_fehler_aus(Meldung::getrenntes_wort_weicht_ab, zeige_trennminus(vorschlag));
        return weise_zurueck(feld);
    };
    dialog.bei_ok(buchstaben_unveraendert);
    // The letters are compared before the word is added, so a slip of the keyboard does not get
    // into the dictionary. The dialog closes only if both steps succeed.
    QPushButton* aufnehmen = dialog.knopf("&Aufnehmen", [&] {
        if (buchstaben_unveraendert() && nimm_wort_auf(antwort(), buecher, t_laden_speichern::laden))
            dialog.accept();
    });
    // A word that the dictionaries already know need not be added.
    aufnehmen->setEnabled(!bekannt);
    return dialog.ausfuehren() ? std::optional(antwort()) : std::nullopt;
}

std::optional<t_korrektur> korrigieren(std::string_view wort, Woerterbuecher& buecher) {
    TKorrekturDialog dialog(wort, buecher);
    return dialog.ausfuehren() ? std::optional(dialog.ergebnis()) : std::nullopt;
}
