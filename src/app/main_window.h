// The main window: menus, bars, status line and the document windows. While it exists it is `g_rahmen`.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <optional>

#include "app/actions.h"
#include "document/view.h"

class Dokumentflaeche;
class Formatleiste;
class Statuszeile;

class Hauptfenster : public QMainWindow, public Anwendungsrahmen {
public:
    Hauptfenster();
    ~Hauptfenster() override;

    // The end of start-up: from here on commands are taken, and the timer runs.
    void gib_frei();

    // As if the user had chosen the item.
    void waehle(t_menue_id id);
    // Every ten seconds: the clock and the autosave check.
    void EvTimer();

    // Called when the window has closed, with all its documents.
    std::function<void()> bei_ende;

    // The desktop session ends: as "Beenden" where the user may still be asked, else nothing yet. False if the user
    // keeps the program running, or cannot be asked now since a command or dialog of his is under way.
    bool sitzung_endet(bool darf_fragen);
    // As "Beenden", but without questions, when the system asks the program to end: every document is closed
    // unsaved. A command that runs may finish first; one that waits for the user in a dialog ends with the program,
    // which then only removes its lock files and its work folder.
    void beende_ohne_fragen();

    Dokumentflaeche& dokumente() { return *dokumente_; }

    void oeffne_dokumentfenster(const Pfad& name) override;
    void aktualisiere_statuszeile() override;
    void einstellungen_geaendert() override;
    void meldungstext_unten_ausgeben(std::string_view text) override;
    void zeige_rechenergebnis(std::string_view text) override;
    void add_pick_liste(const Pfad& name) override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void SetupTools();
    QToolBar* neue_leiste(const char* name, std::initializer_list<t_menue_id> knoepfe);
    bool fuehre_fensterkommando_aus(t_menue_id id);
    void zeige_leisten();
    void fokus_zum_text();
    void plane_abgleich();
    void gleiche_ab();

    void beende();
    void beende_sobald_gefragt();

    bool alles_initialisiert_ = false;
    bool ohne_fragen_ = false;
    bool beendet_ = false;
    int wartezeit_ms_ = 0;              // for a command to finish before the program ends
    std::optional<bool> mit_dokument_;  // the form that the menu has
    Aktionen aktionen_;
    Dokumentflaeche* dokumente_;
    Statuszeile* statusleiste_;
    QToolBar* dokumentleiste_ = nullptr;
    QToolBar* startleiste_ = nullptr;
    Formatleiste* formatleiste_ = nullptr;
    QTimer uhr_;
    QTimer abgleich_;
};
