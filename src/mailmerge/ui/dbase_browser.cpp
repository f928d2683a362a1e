/*
 * Shows the records of a dBase table one at a time, searches them and exports one or many.
 * Scrolling, searching and opening all go through the table's suche, which yields the number of a
 * matching record or nothing, and show_datenblatt then makes that record the current one. m_satz
 * is the current record, while the scroll bar and the counter may run ahead of it during a search.
 * The fields chosen for viewing also decide what is exported and copied.
 */
#include "base/locks.h"
#include "base/messages/dialogs.h"
#include "base/messages/mailmerge.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "dialogs/file_dialog.h"
#include "dialogs/input_dialogs.h"
#include "document/progress_dialog.h"
#include "mailmerge/data_file.h"
#include "mailmerge/dbase/table.h"
#include "mailmerge/export.h"
#include "mailmerge/mailmerge.h"
#include "mailmerge/ui/field_chooser.h"
#include "platform/clipboard.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

namespace Hilfe {
constexpr int dbase_import = 1088;
constexpr int suchen = 1089;
constexpr int exportieren = 1104;
}  // namespace Hilfe

// As a pattern it stands for every live record, which turns a search into a step to the nearest
// one.
constexpr std::string_view c_jeder_satz = "*";

// Shared by the text search, which adds the option for the direction, and by the group export,
// which does without it.
TTextinput suchfrage(int hilfe) {
    return {.hilfe = hilfe, .titel = "Suchen", .beschriftung = "&Zu suchender Text"};
}

// Qt's scroll bar takes the right arrow key for a step back.
class Satzregler : public QScrollBar {
public:
    Satzregler() : QScrollBar(Qt::Horizontal) {
        // A scroll bar does not take the keyboard focus by itself, but the form gives it the focus
        // at the start.
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (ereignis->key() == Qt::Key_Left || ereignis->key() == Qt::Key_Right)
            triggerAction(ereignis->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        else
            QScrollBar::keyPressEvent(ereignis);
    }
};

class Tdbase : public Formular {
public:
    // `erster_satz` must be a live record, as its values are read at once. The table is held by
    // reference and has to outlive the form.
    Tdbase(DbaseTabelle& tabelle, const Pfad& datei, i64 erster_satz)
        : Formular("dBase Import: " + zu_qt(datei), Hilfe::dbase_import),
          m_tabelle(tabelle),
          m_dateigroesse(dateigroesse(datei).value_or(0)) {
        auto [links, rechts] = inhalt().spalten<2>();
        links.dazu(m_liste)->SetTabsStops({14});
        m_liste->setAccessibleName("Datensatz");
        auto [regler, zaehler] = links.spalten<2>();
        regler.zeile("&Position:", m_rollbalken);
        // Set before the signal is connected: the new range moves the value from 0 to 1, which
        // would otherwise call rolle_zu while m_position is not set yet.
        m_rollbalken->setRange(1, static_cast<int>(tabelle.saetze()));
        connect(m_rollbalken, &QScrollBar::valueChanged, this, [this](int position) { rolle_zu(position); });
        // Starts with the longest text it will have to show, such as "1200 / 1200", and keeps that
        // width as its minimum, so the layout stays still when the counter reads "9 / 1200".
        m_position = zaehler.text(positionstext(tabelle.saetze()));
        m_position->setMinimumWidth(m_position->sizeHint().width());
        m_position->setAlignment(Qt::AlignRight);

        rechts.knopf("&Ansicht", [this] { waehle_ansicht(); });
        rechts.knopf("S&uchen", [this] { suche_neu(); });
        // The value of the direction serves as the step, so the search begins beside the current
        // record and does not find it again.
        rechts.knopf("&Weitersuchen", [this] { suche_ab(m_satz + static_cast<int>(richtung())); });
        rechts.abstand();
        rechts.knopf("&S-Einzel", [this] { exportiere_satz(); });
        rechts.knopf("S-&Gruppe", [this] { exportiere_gruppe(); });
        rechts.knopf("&Merken", [this] { merke(); });
        abbruch_knopf()->hide();
        show_datenblatt(erster_satz);
        m_rollbalken->setFocus();
    }

private:
    Suchrichtung richtung() const { return m_rueckwaerts ? Suchrichtung::rueckwaerts : Suchrichtung::vorwaerts; }
    QString positionstext(i64 satz) const { return QString("%1 / %2").arg(satz).arg(m_tabelle.saetze()); }
    // Names and values both follow the chosen view, so the columns of the header line match those
    // of exportzeile.
    std::string kopfzeile() const { return datenzeile(m_tabelle.gezeigte_felder(), Anfuehrung::falls_noetig); }
    // Nothing for a record that another program deleted meanwhile.
    std::string exportzeile(i64 satz) const {
        return m_tabelle.ist_live(satz) ? datenzeile(m_tabelle.werte(satz), Anfuehrung::falls_noetig) : "";
    }

    void zeige_aktuelle_pos_an(i64 satz) {
        // Without the blocker, setting the value would call rolle_zu, which would load a record
        // for each position that a search passes.
        const QSignalBlocker nicht_rollen(m_rollbalken);
        m_rollbalken->setValue(static_cast<int>(satz));
        m_position->setText(positionstext(satz));
    }

    void show_datenblatt(i64 satz) {
        m_satz = satz;
        zeige_aktuelle_pos_an(satz);
        // Clearing the list loses its scroll position. It is read before and set again once the
        // list is filled, so the same fields stay in view from record to record.
        const int ausschnitt = m_liste->verticalScrollBar()->value();
        const std::vector<std::string> namen = m_tabelle.gezeigte_felder();
        m_liste->clear();
        // Relies on the values coming in the same order and number as the names of the shown
        // fields.
        for (std::size_t i = 0; const std::string& wert : m_tabelle.werte(satz))
            m_liste->AddString(namen[i++] + '\t' + wert);
        m_liste->verticalScrollBar()->setValue(ausschnitt);
    }

    // Lands on the nearest live record in the direction of the move.
    void rolle_zu(i64 position) {
        // With record 10 shown and 12 deleted, a move to 12 searches forwards and lands on 13;
        // with 8 deleted, a move to 8 searches backwards and lands on 7. If there is none that
        // way, record 10 is shown again, which also puts the scroll bar back.
        const Suchrichtung bewegung = position > m_satz ? Suchrichtung::vorwaerts : Suchrichtung::rueckwaerts;
        show_datenblatt(m_tabelle.suche(c_jeder_satz, position, bewegung).value_or(m_satz));
    }

    std::optional<i64> intern_suchen(i64 beginn) {
        // Disabling the form takes the focus from its control, so the control is remembered and
        // gets it back afterwards.
        QWidget* const fokus = focusWidget();
        inhalt().flaeche()->setEnabled(false);
        TAbbruchDialog_ZQ fortschritt("Es wird gesucht ...");
        // The callback moves only the scroll bar and the counter and leaves m_satz alone. Its
        // answer tells the table whether to go on.
        const std::optional<i64> treffer = m_tabelle.suche(m_suchtext, beginn, richtung(), [&](i64 satz) {
            zeige_aktuelle_pos_an(satz);
            return fortschritt.Weiter();
        });
        inhalt().flaeche()->setEnabled(true);
        if (fokus)
            fokus->setFocus();
        return treffer;
    }

    void suche_ab(i64 beginn) {
        const std::optional<i64> treffer = intern_suchen(beginn);
        // Needed without a hit as well, since the search has left the position display elsewhere.
        show_datenblatt(treffer.value_or(m_satz));
        if (!treffer)
            gib_fehler_aus(Meldung::kein_weiterer_eintrag);
    }

    void suche_neu() {
        TTextinput frage = suchfrage(Hilfe::suchen);
        frage.optionstext = "&Rückwärts"_t;
        frage.option = &m_rueckwaerts;
        // The dialog works on a copy, so neither a cancel nor an empty input loses the last search
        // text, which "Weitersuchen" uses.
        std::string text = m_suchtext;
        if (!frage.ausfuehren(text))
            return;
        if (text.empty())
            return rolle_zu(m_satz + 1);
        m_suchtext = text;
        // A new search covers the whole table: with 500 records it starts at 500 when going
        // backwards and at 1 otherwise.
        suche_ab(m_rueckwaerts ? m_tabelle.saetze() : 1);
    }

    void waehle_ansicht() {
        // A copy again: after a cancel the table keeps its view.
        std::vector<std::string> gezeigte = m_tabelle.gezeigte_felder();
        if (!waehle_felder(m_tabelle.alle_felder(), gezeigte))
            return;
        m_tabelle.zeige_nur(gezeigte);
        show_datenblatt(m_satz);
    }

    // Copies the values without their names, each with a line end after it, the last one too.
    void merke() const {
        std::string text;
        for (const std::string& wert : m_tabelle.werte(m_satz))
            text += wert + "\r\n";
        lege_in_zwischenablage(t_ablageformat::text, als_bytes(text));
    }

    void exportiere_satz() {
        if (!m_einzelexport.bereite_vor(m_dateigroesse))
            return;
        if (m_tabelle.ist_live(m_satz))
            m_einzelexport.schreibe_satz(kopfzeile(), exportzeile(m_satz));
        else  // deleted by another program meanwhile: nothing is written, and the count of 0 says so
            m_einzelexport.schreibe_gruppe(kopfzeile(), [] { return std::optional<std::string>(); });
    }

    void exportiere_gruppe() {
        Exportdatei datei;
        std::string muster(c_jeder_satz);
        // The questions come in this order, and a cancel or an empty pattern ends the export
        // before anything is written. The pattern is local and leaves the search text of the form
        // as it is.
        if (!datei.bereite_vor(m_dateigroesse) || !suchfrage(Hilfe::exportieren).ausfuehren(muster) || muster.empty())
            return;
        // One before the first record, so the first call searches from 1; after a hit at 4 the
        // next one searches from 5. Once the callback has returned nothing it must not be called
        // again, as it reads the last hit unchecked.
        std::optional<i64> satz = 0;
        datei.schreibe_gruppe(kopfzeile(), [&] {
            satz = m_tabelle.suche(muster, *satz + 1, Suchrichtung::vorwaerts);
            return satz ? std::optional(exportzeile(*satz)) : std::nullopt;
        });
    }

    DbaseTabelle& m_tabelle;
    i64 m_dateigroesse;
    // Counted from 1; it is 0 only until the constructor shows the first record.
    i64 m_satz = 0;
    std::string m_suchtext{c_jeder_satz};
    // Written by the search dialog through the pointer in its option.
    bool m_rueckwaerts = false;
    Exportdatei m_einzelexport;

    TKalumList* m_liste = new TKalumList(14, 60);
    QScrollBar* m_rollbalken = new Satzregler;
    QLabel* m_position;
};

// Returns nothing if the file is in use or is no dBase file. The user has been told by then, so
// the caller just gives up.
std::optional<DbfDatei> oeffne_datenbasis(const Pfad& name) {
    if (!zq_teste_datei_dauerhaft(name)) {
        gib_fehler_aus(Meldung::datei_in_bearbeitung, name);
        return std::nullopt;
    }
    std::optional<DbfDatei> datei = DbfDatei::oeffne_dbf(name);
    if (!datei)
        gib_fehler_aus(Meldung::keine_dbase_datei, name);
    return datei;
}

}  // namespace

void Oeffne_dbase() {
    t_dateidaten wahl{g_config.dateimaske(t_dateipfad_typ::dbase)};
    if (!show_ls_pic(wahl, t_laden_speichern::laden, t_ls_modus::dbase, t_dateipfad_typ::dbase))
        return;
    std::optional<DbfDatei> datei = oeffne_datenbasis(wahl.name);
    if (!datei)
        return;
    DbaseTabelle tabelle(std::move(*datei), wahl.name);
    // The form cannot do without a current record, so a table that has no live one gets a message
    // instead.
    if (const std::optional<i64> erster = tabelle.suche(c_jeder_satz, 1, Suchrichtung::vorwaerts))
        Tdbase(tabelle, wahl.name, *erster).ausfuehren();
    else
        gib_fehler_aus(Meldung::dbase_ohne_eintraege, wahl.name);
}
