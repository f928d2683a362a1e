/*
 * Lists the documents that match a folder, a mask and a filter, and lets the user load one, edit
 * its information or write the list to a file. The search is kept in `m_suche`: actions change its
 * folder, mask or filter and then have the list read again. A document chosen for loading closes
 * the dialog, and the caller learns of it from `gewaehlt`, not from how the dialog ended.
 */
#include "dialogs/document_manager_dialog.h"

#include <QGridLayout>
#include <QTreeWidget>

#include "base/characters.h"
#include "base/files.h"
#include "base/messages/document_manager.h"
#include "base/messages/mailmerge.h"
#include "dialogs/controls/form.h"
#include "dialogs/document_info_dialog.h"
#include "dialogs/file_dialog.h"
#include "document/open_documents.h"
#include "document/progress_dialog.h"
#include "files/document_list.h"
#include "platform/icons.h"

namespace {

constexpr int c_hilfe = 1038;

class TDokumentenverwaltung : public Formular {
public:
    TDokumentenverwaltung() : Formular("Dokumentenverwaltung", c_hilfe) {
        m_grundpfad = inhalt().anzeige("Grundpfad:", {});
        // A long path must not widen the dialog, so the label's own width is ignored.
        m_grundpfad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto [links, rechts] = inhalt().spalten<2>();
        m_unterverzeichnisse = links.kaestchen("&mit Unterverzeichnis", false);
        m_unterverzeichnisse->bei_klick([this] { make_liste(); });
        rechts.raster()->setAlignment(rechts.knopf("Neuer &Pfad", [this] { waehle_pfad(); }), Qt::AlignRight);
        baue_liste();

        knopf("&Laden", [this] { lade(); });
        knopf("&Suchen", [this] { suche(); });
        knopf("Ä&ndern", [this] { aendere(); });
        knopf("Liste in &Datei", [this] { schreibe_liste(); });
        abbruch_knopf()->hide();

        // Only folder and ending of the remembered path are used; the name becomes "*". This comes
        // after the widgets are built, because `Do_neuer_name` fills the list and reads the
        // checkbox.
        const Pfad& zuletzt = g_config.dateimaske(t_dateipfad_typ::dokumentmanager);
        Do_neuer_name(zuletzt.ordner() / ("*" + zuletzt.endung()));
        m_liste->setFocus();
    }

    Pfad pfad_und_maske() const { return m_suche.ordner / m_suche.maske; }
    const std::optional<Pfad>& gewaehlt() const { return m_gewaehlt; }

private:
    void baue_liste() {
        m_liste = inhalt().darunter("Nam&e:", new QTreeWidget);
        m_liste->setHeaderLabels({"Name", "Thema", "Titel", "Verfasser"});
        m_liste->setRootIsDecorated(false);
        m_liste->setUniformRowHeights(true);
        m_liste->setAllColumnsShowFocus(true);
        const int zeichen = fontMetrics().averageCharWidth();
        m_liste->setMinimumSize(104 * zeichen, 18 * fontMetrics().height());
        for (const auto& [spalte, breite] : {std::pair{0, 26}, {1, 20}, {2, 32}})
            m_liste->setColumnWidth(spalte, breite * zeichen);
        // Queued, because the action may delete the clicked line by refilling the list, or close
        // the dialog. It runs once the tree has finished with the double click.
        connect(
            m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { oeffne_zeile(); }, Qt::QueuedConnection);
    }

    // An empty name keeps the mask.
    void Do_neuer_name(const Pfad& pfad) {
        const bool nur_ordner = pfad.dateiname().empty() || ist_ordner(pfad);
        m_suche.ordner = (nur_ordner ? pfad : pfad.ordner()).absolut();
        if (!nur_ordner)
            m_suche.maske = pfad.dateiname();
        make_liste();
    }

    // Replaces `m_zeilen` and the tree's lines together, since `auswahl` finds a record by its row
    // number. Pointers into `m_zeilen` are invalid afterwards.
    void make_liste() {
        const Sanduhr sanduhr;
        m_suche.mit_unterverzeichnissen = m_unterverzeichnisse->an();
        {
            std::optional<TAbbruchDialog_ZQ> fortschritt;
            if (m_suche.mit_unterverzeichnissen)
                fortschritt.emplace("Es wird gesucht ...");
            m_zeilen = lies_directory(m_suche, [&] { return fortschritt->Weiter(); });
        }
        m_grundpfad->setText(zu_qt(pfad_und_maske()));
        zeige_liste();
    }

    // A record without `info` is a folder: it gets a symbol and its full path across all columns,
    // where a document shows its file name and its texts.
    void zeige_liste() {
        const QIcon ordnersymbol = symbol("folder");
        QList<QTreeWidgetItem*> eintraege;
        for (const auto& [pfad, info] : m_zeilen) {
            auto* eintrag = eintraege.emplace_back(new QTreeWidgetItem({zu_qt(info ? pfad.dateiname() : pfad)}));
            if (!info) {
                eintrag->setIcon(0, ordnersymbol);
                continue;
            }
            eintrag->setText(1, zu_qt(oem_to_ansi(info->thema)));
            eintrag->setText(2, zu_qt(oem_to_ansi(info->titel)));
            eintrag->setText(3, zu_qt(oem_to_ansi(info->autor)));
        }
        m_liste->clear();
        m_liste->addTopLevelItems(eintraege);
        // Spanning is a setting of the view for a given row, so the lines must be in the tree
        // first.
        for (std::size_t i = 0; i < m_zeilen.size(); ++i)
            if (!m_zeilen[i].info)
                m_liste->setFirstColumnSpanned(static_cast<int>(i), {}, true);
        m_liste->setCurrentItem(eintraege.front());
    }

    // Null if no line is current. The pointer holds until the next `make_liste`.
    const t_listenzeile* auswahl() const {
        const int zeile = m_liste->indexOfTopLevelItem(m_liste->currentItem());
        return zeile < 0 ? nullptr : &m_zeilen[zeile];
    }

    // The selected document, if nobody is working on it; otherwise the user has been told.
    std::optional<Pfad> Pre_bedingung() const {
        // A folder line counts as no choice. The path is returned as a value, so it stays valid
        // when the list is read again.
        const t_listenzeile* zeile = auswahl();
        if (!zeile || !zeile->info)
            gib_fehler_aus(Meldung::kein_dateiname_ausgewaehlt);
        else if (datei_schon_geladen(zeile->pfad))
            gib_fehler_aus(Meldung::datei_in_benutzung);
        else if (!zq_teste_datei_dauerhaft(zeile->pfad))
            gib_fehler_aus(Meldung::veraendern_nicht_moeglich, zeile->pfad);
        else
            return zeile->pfad;
        return std::nullopt;
    }

    // Enters a folder with the mask unchanged; anything else goes to `lade`, which also reports a
    // missing choice. The joined path is a new object and thus survives the replacing of
    // `m_zeilen`.
    void oeffne_zeile() {
        if (const t_listenzeile* zeile = auswahl(); zeile && !zeile->info)
            Do_neuer_name(zeile->pfad / m_suche.maske);
        else
            lade();
    }

    // After a refusal `m_gewaehlt` is empty and the dialog stays open.
    void lade() {
        m_gewaehlt = Pre_bedingung();
        if (m_gewaehlt)
            accept();
    }

    void waehle_pfad() {
        if (const std::optional<Pfad> pfad = waehle_pfad_und_maske(m_suche.ordner, m_suche.maske))
            Do_neuer_name(*pfad);
    }

    // Uses the information dialog as a search form: its texts go into the filter, its file name
    // field holds folder and mask. A name entered without a folder is taken within the present
    // one. The filter stays in force for later readings of the list.
    void suche() {
        if (Pfad pfad = pfad_und_maske(); oeffne_dateidoku(m_suche.filter, pfad, {}, true))
            Do_neuer_name(m_suche.ordner / pfad);
    }

    void aendere() {
        std::optional<Pfad> datei = Pre_bedingung();
        // Lives until the method returns, and so spans the reading, the dialog and the writing.
        Dateisperre sperre;
        if (!datei || !zq_teste_und_sperre_datei_dauerhaft(sperre, *datei))
            return;
        std::optional<t_dateidokument> info = lies_dokumenteninfo(*datei);
        if (!info || dateiformat(lies_datei_falls_moeglich(*datei, 128).value_or(Bytes{})) != t_dateiformate::morvek) {
            gib_fehler_aus(Meldung::keine_morvek_datei, *datei);
            return;
        }
        if (!oeffne_dateidoku(*info, *datei, datei_datum(*datei), false))
            return;
        // Tested only after OK, so the information can be looked at in any case; a write-protected
        // file gets a message instead of the change.
        if (is_read_only(*datei))
            gib_fehler_aus(Meldung::dokumentinfo_schreibgeschuetzt, *datei);
        else
            schreibe_dokumenteninfo(*datei, *info);

        // The row number is kept because `make_liste` deletes the items. The list may have become
        // shorter, for example if the changed texts no longer match the filter: row 4 of formerly
        // 5 lines then becomes row 3.
        const int zeile = m_liste->indexOfTopLevelItem(m_liste->currentItem());
        make_liste();
        m_liste->setCurrentItem(m_liste->topLevelItem(std::min(zeile, m_liste->topLevelItemCount() - 1)));
    }

    void schreibe_liste() {
        t_dateidaten daten{.name = {}, .format = t_dateiformate::win_text};
        if (!show_ls_pic(daten, t_laden_speichern::speichern, t_ls_modus::datei, t_dateipfad_typ::dokumentmanager))
            return;
        if (datei_schon_geladen(daten.name)) {
            gib_fehler_aus(Meldung::datei_in_benutzung);
            return;
        }
        // Reads the folder again, so that the file gets the present state and the display shows
        // the same lines.
        make_liste();
        if (!versuche_datei_zu_schreiben(daten.name, als_bytes(liste_als_text(m_zeilen))))
            gib_fehler_aus(Meldung::datei_unvollstaendig, daten.name);
    }

    t_dokumentsuche m_suche;
    std::vector<t_listenzeile> m_zeilen;
    std::optional<Pfad> m_gewaehlt;
    QLabel* m_grundpfad = nullptr;
    Kaestchen* m_unterverzeichnisse = nullptr;
    QTreeWidget* m_liste = nullptr;
};

}  // namespace

std::optional<Pfad> oeffne_dokumentenverwaltung() {
    Pfad& gemerkt = g_config.dateimaske(t_dateipfad_typ::dokumentmanager);
    // Copied before the dialog runs, because `gemerkt` refers to the configuration entry itself,
    // and `schreibe_liste` hands the same entry's type to the file dialog. Afterwards the entry
    // gets the last folder and mask or, if these do not fit the configuration, its earlier value.
    const Pfad vorher = gemerkt;
    TDokumentenverwaltung dialog;
    dialog.ausfuehren();
    gemerkt = passt_in_konfiguration(dialog.pfad_und_maske()) ? dialog.pfad_und_maske() : vorher;
    return dialog.gewaehlt();
}
