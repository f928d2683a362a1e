/*
 * Ties the menu commands, bars, status line and document windows together. A chosen item goes
 * through waehle into an operation, where the window commands are tried first and the rest goes to
 * Do_it_command. gleiche_ab, reached through the hook g_abgleich, brings the bars, the frames and
 * the current document into line with the active window. Closing has two ways, closeEvent with
 * questions and beende_ohne_fragen without, and both end in beende. alles_initialisiert_ gates it
 * all: commands and an ordinary close are taken only between gib_frei and beende.
 */
#include "app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QScreen>
#include <utility>

#include "app/document_area.h"
#include "app/document_frame.h"
#include "app/document_window.h"
#include "app/format_bar.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "app/operation.h"
#include "app/recent_files.h"
#include "app/status_line.h"
#include "base/locks.h"
#include "document/config.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "edit/commands/save.h"
#include "edit/dispatcher.h"
#include "layout/paragraph_format.h"
#include "platform/boxes.h"
#include "platform/help.h"
#include "platform/icons.h"
#include "platform/places.h"

namespace {

// Without waiting for what runs: what others could stumble over goes, and the documents stay as they were saved.
void beende_sofort() {
    entferne_eigene_sperrdateien();
    entferne_arbeitsordner();
    boxen().beende_prozess(0);
}

using enum t_menue_id;

constexpr int c_uhrtakt_ms = 10000;
constexpr int c_mindestbreite = 630;
constexpr QSize c_symbolgroesse(24, 24);

QRect normale_lage(const QRect& bildschirm) {
    // Three quarters of the screen, but not narrower than the minimum: 1920 x 1080 gives 1440 x
    // 810, while a width of 800 gives 630 instead of 600.
    QRect lage(0, 0, std::max(c_mindestbreite, bildschirm.width() / 4 * 3), bildschirm.height() / 4 * 3);
    lage.moveCenter(bildschirm.center());
    return lage;
}

}  // namespace

Hauptfenster::Hauptfenster()
    : aktionen_(this, [this](t_menue_id id) { waehle(id); }),
      dokumente_(new Dokumentflaeche),
      statusleiste_(new Statuszeile) {
    setWindowTitle("MORVEK IV");
    setWindowIcon(symbol("morvek"));
    setGeometry(normale_lage(screen()->geometry()));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(dokumente_);
    setStatusBar(statusleiste_);
    SetupTools();
    zeige_leisten();

    // Requests that come before the timer fires end in a single run.
    abgleich_.setSingleShot(true);
    connect(&abgleich_, &QTimer::timeout, this, [] { fuehre_vorgang_aus([] {}); });
    connect(&uhr_, &QTimer::timeout, this, &Hauptfenster::EvTimer);
    connect(dokumente_, &QMdiArea::subWindowActivated, this, &Hauptfenster::plane_abgleich);
    // The clipboard can change at any time, even while a command runs; the buttons are then left
    // alone.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (!beschaeftigt())
            Aktionen::pruefe(*dokumentleiste_);
    });
    // Both refer to this window, so the destructor must clear them before anything of it goes.
    g_rahmen = this;
    g_abgleich = [this] { gleiche_ab(); };
}

Hauptfenster::~Hauptfenster() {
    g_rahmen = nullptr;
    g_abgleich = {};
    delete dokumente_;  // while its signals still find this window whole
}

void Hauptfenster::SetupTools() {
    // clang-format off
    startleiste_ = neue_leiste("Startleiste", {beenden, trenner, neu, laden});
    dokumentleiste_ = neue_leiste("Funktionsleiste", {
        beenden, trenner, neu, laden, speichern, trenner, seitenansicht, drucken, trenner,
        ausschneiden, kopieren, einfuegen, trenner, rueckgaengig, wiederholen, trenner, suchen, weitersuchen, trenner,
        zoom, trenner, naechstes_fenster, trenner, formel, vektorgrafik, chemie});
    // clang-format on
    formatleiste_ = new Formatleiste(aktionen_, [this] { fokus_zum_text(); });
    formatleiste_->setMovable(false);
    // Puts the format bar on a row of its own.
    addToolBarBreak();
    addToolBar(formatleiste_);
    setIconSize(c_symbolgroesse);
}

QToolBar* Hauptfenster::neue_leiste(const char* name, std::initializer_list<t_menue_id> knoepfe) {
    QToolBar* leiste = addToolBar(name);
    leiste->setMovable(false);
    for (const t_menue_id id : knoepfe) {
        if (id == trenner)
            leiste->addSeparator();
        else
            leiste->addAction(aktionen_[id]);
    }
    return leiste;
}

void Hauptfenster::zeige_leisten() {
    const bool mit_dokument = g_number_of_files > 0;
    const bool mit_leisten = !g_config.ganzer_bildschirm;
    // The start bar and the document bar stand in for each other: never both, and neither in full
    // screen or when switched off.
    startleiste_->setVisible(mit_leisten && g_config.funktionsleiste && !mit_dokument);
    dokumentleiste_->setVisible(mit_leisten && g_config.funktionsleiste && mit_dokument);
    formatleiste_->setVisible(mit_leisten && g_config.formatleiste && mit_dokument);
    statusleiste_->setVisible(mit_leisten && g_config.statuszeile);
    // mit_dokument_ is empty at first and so differs from either value, which makes the call in
    // the constructor set up the menu. Later the menu changes only when the first document comes
    // or the last one goes.
    if (std::exchange(mit_dokument_, mit_dokument) != mit_dokument)
        schalte_menu_um(*this, *dokumente_, aktionen_, mit_dokument);
}

// The clock is shown at once, since the first tick comes only after a full interval.
void Hauptfenster::gib_frei() {
    alles_initialisiert_ = true;
    uhr_.start(c_uhrtakt_ms);
    statusleiste_->zeige_uhrzeit();
}

void Hauptfenster::EvTimer() {
    // Before the checks, so the clock goes on while a dialog is open.
    statusleiste_->zeige_uhrzeit();
    // A question must not burst into a dialog, a menu or a drag.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || QApplication::mouseButtons())
        return;
    fuehre_vorgang_aus([this] {
        if (!g.cur_para)
            return;
        ex_autosave();
        statusleiste_->Zeige_statuszeile();
    });
}

void Hauptfenster::waehle(t_menue_id id) {
    // Also drops what is chosen after beende has run.
    if (!alles_initialisiert_)
        return;
    // Not inside the operation below, because closeEvent starts one of its own.
    if (id == beenden) {
        close();
        return;
    }
    fuehre_vorgang_aus([&] {
        const AutosaveAus autosave;
        if (!fuehre_fensterkommando_aus(id))
            Do_it_command(id);
    });
}

// True means that the command belongs to the window, even if there was nothing to do, such as
// closing without an active frame. It then does not reach Do_it_command.
bool Hauptfenster::fuehre_fensterkommando_aus(t_menue_id id) {
    switch (id) {
    case schliessen:
        if (TDokumentrahmen* rahmen = dokumente_->aktiver_rahmen())
            rahmen->schliesse();
        return true;
    case alle_schliessen:
        dokumente_->schliesse_alle_dokumente(false);
        return true;
    case naechstes_fenster:
        dokumente_->activateNextSubWindow();
        return true;
    case ueberlappend:
        dokumente_->cascadeSubWindows();
        return true;
    case nebeneinander:
        dokumente_->tileSubWindows();
        return true;
    case untereinander:
        dokumente_->ordne_untereinander();
        return true;
    case symbole_anordnen:
        dokumente_->ordne_symbole();
        return true;
    case tabulatorart:
        formatleiste_->naechste_tabart();
        return true;
    default:
        return false;
    }
}

void Hauptfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (const std::optional<t_menue_id> id = beschleuniger(*ereignis)) {
        // The command is meant for the text, even if the key was pressed in a box of the format
        // bar.
        fokus_zum_text();
        waehle(*id);
    } else if (beschaeftigt() || !formatleiste_->oeffne_box(*ereignis)) {
        // Ignoring it lets Qt treat the key as not handled.
        ereignis->ignore();
    }
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    // Refused from the start, so the window stays open if the documents are not asked at all, as
    // during start-up. With ohne_fragen_ set they have been closed already, and nothing is asked.
    ereignis->setAccepted(ohne_fragen_);
    if (alles_initialisiert_ && !ohne_fragen_)
        fuehre_vorgang_aus([&] { ereignis->setAccepted(dokumente_->schliesse_alle_dokumente(true)); });
    if (ereignis->isAccepted())
        beende();
}

bool Hauptfenster::sitzung_endet(bool darf_fragen) {
    // If no question is allowed, nothing happens yet and the session may go on ending; otherwise
    // the answer is whether the window really closed.
    return !darf_fragen || close();
}

// Calls itself again every 100 ms while start-up or a command runs. With an open dialog it gives
// up at once, else when wartezeit_ms_ has reached 2000, that is after 20 waits.
void Hauptfenster::beende_ohne_fragen() {
    constexpr int pause_ms = 100;
    constexpr int hoechstens_ms = 2000;
    if (beendet_)
        return;
    if (!alles_initialisiert_ || beschaeftigt()) {
        if (QApplication::activeModalWidget() || wartezeit_ms_ >= hoechstens_ms)
            beende_sofort();
        wartezeit_ms_ += pause_ms;
        QTimer::singleShot(pause_ms, this, &Hauptfenster::beende_ohne_fragen);
        return;
    }
    // Must come before the documents are closed: a box opened there runs its own event loop, in
    // which this watch still gets its turns.
    beende_sobald_gefragt();
    fuehre_vorgang_aus([&] { dokumente_->schliesse_alle_dokumente(true, false); });
    // Only now, with the documents closed, may closeEvent accept without asking.
    ohne_fragen_ = true;
    close();
}

// Nobody answers once the system has asked the program to end, so a box that closing the documents or keeping the
// settings still brings ends it at once.
void Hauptfenster::beende_sobald_gefragt() {
    constexpr int pause_ms = 100;
    if (QApplication::activeModalWidget())
        beende_sofort();
    // Bound to this window, so the watch ends with it.
    QTimer::singleShot(pause_ms, this, &Hauptfenster::beende_sobald_gefragt);
}

void Hauptfenster::beende() {
    // Closing may be asked for again, and would then forget the documents just noted for the next start.
    alles_initialisiert_ = false;
    // Makes a later beende_ohne_fragen return at once.
    beendet_ = true;
    uhr_.stop();
    schliesse_hilfe();
    if (bei_ende)
        bei_ende();
}

void Hauptfenster::fokus_zum_text() {
    if (TDokumentrahmen* rahmen = dokumente_->aktiver_rahmen())
        rahmen->text().setFocus();
}

// Put off to the event loop, since a window may be activated in the middle of other work. A
// restart while it is pending does not add a second run.
void Hauptfenster::plane_abgleich() {
    abgleich_.start(0);
}

void Hauptfenster::gleiche_ab() {
    TDokumentrahmen* aktiver = dokumente_->aktiver_rahmen();
    // Compares the form the menu has with whether there is an active document window now.
    if (mit_dokument_ != (aktiver != nullptr)) {
        zeige_leisten();
        statusleiste_->Zeige_statuszeile();
    }
    if (!aktiver)
        return;

    bool angepasst = false;
    for (TDokumentrahmen* rahmen : dokumente_->rahmen()) {
        if (!rahmen->ist_veraltet())
            continue;
        // Each outdated frame is adapted with its own slot. The change lasts for one turn of the
        // loop, so the comparison with g_cur_file below sees the slot from before.
        const DokumentWechsel wechsel(rahmen->slot());
        rahmen->passe_an();
        angepasst = true;
    }
    // The user has gone to another window: its document becomes the current one, and the focus
    // follows.
    if (aktiver->slot() != g_cur_file) {
        aktiver->mache_aktuell();
        fokus_zum_text();
    } else if (angepasst) {
        // Same document, but its frame was adapted, so the paragraph is formatted anew and the
        // display brought up to date.
        format_and_show_para(t_show::nur_formatieren);
        Aktionen_nach_kommando();
    }
}

void Hauptfenster::oeffne_dokumentfenster(const Pfad&) {
    // The bars take their room first, and the posted layout requests are delivered at once.
    // Otherwise the new frame would come into an area that still has its old size.
    zeige_leisten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* rahmen = new TDokumentrahmen([this] { plane_abgleich(); });
    // Set before the frame is taken in, because aktualisiere_statuszeile finds the frame through
    // this pointer.
    g.fenster = rahmen;
    dokumente_->nimm_auf(rahmen);
}

void Hauptfenster::aktualisiere_statuszeile() {
    auto* rahmen = dynamic_cast<TDokumentrahmen*>(g.fenster);
    // Without a frame or a current paragraph there is no state to show.
    if (!rahmen || !g.cur_para)
        return;
    rahmen->zeige_zustand();
    formatleiste_->Zeige_aktuellen_zustand_in_control_zeile();
    statusleiste_->Zeige_statuszeile();
    Aktionen::pruefe(*dokumentleiste_);
}

void Hauptfenster::einstellungen_geaendert() {
    // The bars come first, as they change the room that the frames have.
    zeige_leisten();
    for (TDokumentrahmen* rahmen : dokumente_->rahmen())
        rahmen->uebernimm_einstellungen();
}

void Hauptfenster::meldungstext_unten_ausgeben(std::string_view text) {
    statusleiste_->zeige_seite(text);
}

void Hauptfenster::zeige_rechenergebnis(std::string_view text) {
    statusleiste_->zeige_rechenergebnis(text);
}

// The leading :: calls the free function; without it the method would call itself without end.
void Hauptfenster::add_pick_liste(const Pfad& name) {
    ::add_pick_liste(name);
}
