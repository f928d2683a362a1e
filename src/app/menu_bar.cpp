/*
 * Builds the menu bar from two constant trees of Knoten and brings a menu up to date whenever it
 * opens. schalte_menu_um picks the tree for the wanted form, lets baue_menue turn it into QMenus
 * on first use and later finds them again by object name. The fixed items are actions shared
 * through Aktionen, so both forms show the same objects. Check marks and the numbered entries for
 * recent files or open windows are set just before a menu is shown. The menus keep references to
 * their nodes and to the QMdiArea, so both must outlive them.
 */
#include "app/menu_bar.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "app/actions.h"
#include "app/document_frame.h"
#include "app/menu_commands.h"
#include "app/operation.h"
#include "app/recent_files.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/open_documents.h"
#include "platform/qt_text.h"

namespace {

using enum t_menue_id;

// What follows a menu's fixed items.
enum class Anhang { nichts, letzte_dateien, offene_fenster };

struct Knoten {
    // Implicit on purpose: a bare id such as neu, or a braced title with its list, can stand
    // directly in the tables.
    Knoten(t_menue_id punkt) : id(punkt) {}
    Knoten(const char* text, std::vector<Knoten> inhalt, Anhang danach = Anhang::nichts)
        : titel(text), kinder(std::move(inhalt)), anhang(danach) {}

    t_menue_id id = trenner;
    // Decides the kind of node: baue_menue makes a submenu when it is set and looks at id only
    // when it is null.
    const char* titel = nullptr;
    std::vector<Knoten> kinder;
    Anhang anhang = Anhang::nichts;
};

// clang-format off
const Knoten c_konfigurieren{"&Konfigurieren",
    {optionen_ansicht, optionen_system, optionen_datei, optionen_floskeln, optionen_pfade}};
// Must stand above the two trees: they copy it while they are initialised, and that happens from
// top to bottom.
const Knoten c_hilfe{"&Hilfe", {hilfe_register, hilfe_tastatur, hilfe_maus, trenner, ueber_morvek}};

// The titles leave Alt+B, J, L, N, R, V, Y and Z to their commands.
const std::vector<Knoten> c_mit_dokument = {
    {"&Datei", {neu, laden, schliessen, trenner,
                speichern, speichern_unter, trenner,
                paginieren, seitenansicht, druckereinrichtung, drucken, serienbrief, trenner,
                dateiinformation, dokumentenverwaltung, trenner,
                beenden}, Anhang::letzte_dateien},
    {"Be&arbeiten", {rueckgaengig, wiederholen, trenner,
                     ausschneiden, kopieren, einfuegen, trenner,
                     alles_markieren, grafik_markieren, trenner,
                     sortieren, numerieren, grossschreiben,
                     {"&Berechnen", {berechnen_einfach, berechnen_wissenschaftlich}}, trenner,
                     block_speichern}},
    {"Lay&out", {standardschrift, trenner,
                 zeichenlayout, absatzlayout, bereichslayout, textlayout, grafikgroesse, trenner,
                 {"Absatz&layout", {layout_normal, trenner, layout_laden, layout_erzeugen, layout_auswaehlen, trenner,
                                    layout_kopieren, layout_anwenden}}, trenner,
                 reinschrift, zoom}},
    {"&Suchen", {suchen, ersetzen, weitersuchen, trenner, gehe_zu_seite, gehe_zu_position, position_merken}},
    {"&Einfügen", {zeichentabelle, sonderzeichen, umbrueche, neuer_bereich, trenner,
                   datum, datum_fest, zeit, seite, zaehler, dateiname, serienselektor, trenner,
                   versteckter_text, versteckten_text_bearbeiten, trenner,
                   formel, formel_bearbeiten, trenner,
                   chemie, funktionsplot, vektorgrafik, grafik_bearbeiten, trenner,
                   bild, datei_einfuegen}},
    {"Do&kument", {kopftext, kopftext_ungerade, fusstext, fusstext_ungerade, trenner,
                   fussnote, fussnote_bearbeiten, trenner,
                   inhaltsverzeichnis, stichwortverzeichnis,
                   {"&Querverweis", {verweis_einfuegen, verweis_aufnehmen, verweis_loeschen}}, trenner,
                   trennen, korrekturlesen, statistik}},
    {"&Tabelle", {neue_zeile, neue_spalte, neue_zelle, zelle_loeschen, trenner,
                  ausrichten, symmetrieren, austreiben, dezimalausrichtung, trenner,
                  spalte_markieren, zeile_markieren, tabelle_markieren, trenner,
                  gitternetzlinien}},
    {"E&xtra", {adressenverwaltung, dbase_import, vier_gewinnt, formelinterpreter, trenner,
                c_konfigurieren, ganzer_bildschirm}},
    {"&Fenster", {ueberlappend, nebeneinander, untereinander, symbole_anordnen, trenner,
                  alle_schliessen}, Anhang::offene_fenster},
    c_hilfe,
};

const std::vector<Knoten> c_ohne_dokument = {
    {"&Datei", {neu, laden, trenner, druckereinrichtung, dokumentenverwaltung, trenner, beenden}, Anhang::letzte_dateien},
    {"E&xtra", {adressenverwaltung, dbase_import, vier_gewinnt, formelinterpreter, trenner, c_konfigurieren}},
    c_hilfe,
};
// clang-format on

QAction* haenge_nummeriert_an(QMenu& menue, int nummer, QString name, const std::function<void()>& vorgang) {
    // Drawn only ahead of the first entry, so an empty list leaves no stray line at the menu's
    // end.
    if (nummer == 1)
        menue.addSeparator();
    // The third file "a&b" becomes "&3 a&&b": 3 is the key, and the doubled & shows as one. The
    // name is added after arg(), so a %1 inside it is not replaced. The menu owns the action.
    return menue.addAction(QString("&%1 ").arg(nummer) + name.replace("&", "&&"),
                           [vorgang] { fuehre_vorgang_aus(vorgang); });
}

void set_pick_liste(QMenu& menue) {
    int nummer = 0;
    // The lambda holds its own copy of the path, since the list may change before the click.
    for (const Pfad& name : g_config.pick_liste)
        haenge_nummeriert_an(menue, ++nummer, zu_qt(name), [name] { lade_aus_pick_liste(name); });
}

void haenge_fenster_an(QMenu& menue, const QMdiArea& dokumente) {
    int nummer = 0;
    for (QMdiSubWindow* fenster : dokumente.subWindowList()) {
        // Relies on the area holding nothing but TDokumentrahmen windows.
        auto* rahmen = static_cast<TDokumentrahmen*>(fenster);
        QAction* aktion = haenge_nummeriert_an(menue, ++nummer, zu_qt(dokument_im_slot(rahmen->slot()).dateiname),
                                               [rahmen] { rahmen->aktiviere(); });
        aktion->setEnabled(rahmen->isEnabled());
        aktion->setCheckable(true);
        // With no current window the comparison is with null, and no entry is ticked.
        aktion->setChecked(rahmen == dokumente.currentSubWindow());
    }
}

void Passe_menu_an(const QMenu& menue) {
    Aktionen::pruefe(menue);
    for (QAction* aktion : menue.actions()) {
        const std::optional<t_menue_id> id = Aktionen::id_von(*aktion);
        if (!id)
            continue;
        const bool abgehakt = ist_abgehakt(*id);
        // Checkable first, because a mark needs a checkable action. An unticked action is not
        // checkable, so a click does not toggle it by itself.
        aktion->setCheckable(abgehakt);
        aktion->setChecked(abgehakt);
        // In a two-sided section the items read "&Kopftext gerade..." and "&Fußtext gerade...", to
        // stand beside those for odd pages; otherwise the plain text returns.
        if (id == kopftext || id == fusstext)
            aktion->setText(QString(id == kopftext ? "&Kopftext" : "&Fußtext") +
                            (aktueller_bereich().zweiseitig ? " gerade..." : "..."));
    }
}

// Calls itself for submenus. Each child must add exactly one action, because the opening handler
// counts them; an id listed twice in one menu would break that, as Qt moves an action it already
// holds.
QMenu* baue_menue(const Knoten& knoten, QWidget* vater, const QMdiArea& dokumente, const Aktionen& aktionen) {
    auto* menue = new QMenu(knoten.titel, vater);
    for (const Knoten& kind : knoten.kinder) {
        if (kind.titel)
            menue->addMenu(baue_menue(kind, menue, dokumente, aktionen));
        else if (kind.id == trenner)
            menue->addSeparator();
        else
            menue->addAction(aktionen[kind.id]);
    }
    QObject::connect(menue, &QMenu::aboutToShow, menue, [menue, &knoten, &dokumente] {
        // Drops what the last opening appended. The short Datei menu has 7 fixed children, so with
        // three recent files the separator and entries at 7 to 10 go. This comes before the busy
        // check, so a menu opened during an operation shows no numbered entries.
        qDeleteAll(menue->actions().mid(std::ssize(knoten.kinder)));
        if (beschaeftigt())
            return;
        Passe_menu_an(*menue);
        if (knoten.anhang == Anhang::letzte_dateien)
            set_pick_liste(*menue);
        else if (knoten.anhang == Anhang::offene_fenster)
            haenge_fenster_an(*menue, dokumente);
    });
    return menue;
}

}  // namespace

void schalte_menu_um(QMainWindow& fenster, QMdiArea& dokumente, const Aktionen& aktionen, bool mit_dokument) {
    QMenuBar* leiste = fenster.menuBar();
    // The old menus stay the bar's children: the command that switches may have come from one of them.
    const QString name = mit_dokument ? "mit_dokument" : "ohne_dokument";
    // Submenus are children of their menu and carry no name, so this finds just the top level, in
    // the order it was built.
    QList<QMenu*> menues = leiste->findChildren<QMenu*>(name, Qt::FindDirectChildrenOnly);
    if (menues.isEmpty()) {
        for (const Knoten& knoten : mit_dokument ? c_mit_dokument : c_ohne_dokument) {
            menues.append(baue_menue(knoten, leiste, dokumente, aktionen));
            menues.back()->setObjectName(name);
        }
    }
    // Takes the menus off the bar without deleting them, so the next switch can show them again.
    leiste->clear();
    for (QMenu* menue : menues)
        leiste->addMenu(menue);
}
