// The whole word processor inside the test's process, on the offscreen platform, worked with real key and mouse events:
//
//     Programm programm;
//     programm.tippe("Grüße\n");
//     programm.taste("Ctrl+R");
//     programm.menue("Bearbeiten/Alles markieren");
//     EXPECT_EQ(dokumenttext(), ...);
//
// Boxes go to testboxen(); for a dialog, set up a Dialogbediener (dialog_operator.h) first.
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <memory>

#include "platform/path.h"
#include "support/test_document.h"

class Hauptfenster;
class QAction;
class QWidget;
class TDokumentrahmen;

class Programm {
public:
    // Starts as from the command line, with the test's private HOME.
    explicit Programm(const Pfad& dokument = {});
    // Discards what is unsaved and shuts down, unless `beende` has.
    ~Programm();

    // As Ctrl+B does, through to writing the configuration. False if the program goes on running.
    bool beende();

    Hauptfenster& fenster() { return *fenster_; }
    TDokumentrahmen& rahmen();  // of the active document
    QWidget& textfeld();

    // These go to the widget that has the focus. "\n" is Return, "\t" Tab.
    void tippe(const QString& text);
    // One or more keys in Qt's English notation: "Shift+Left Shift+Left Ctrl+F".
    void taste(const QString& tasten);

    // By titles without "&" and "...": "Layout/Absatzlayout/Normal". Choosing a disabled item fails the test.
    void menue(const QString& pfad);
    QAction* menuepunkt(const QString& pfad);
    QStringList menuetitel() const;

    // Points are pixels of the text area; `ort` gives that of a character, which must be in the window.
    QPoint ort(int absatznummer, int zeichen);
    void klicke(QPoint punkt, Qt::KeyboardModifiers umschalter = {}, Qt::MouseButton taste = Qt::LeftButton);
    void doppelklicke(QPoint punkt);
    void ziehe(QWidget& ziel, QPoint von, QPoint nach);
    void drehe_rad(int rasten);  // positive: toward the document's end

    // A field of the status line or a box of the format bar, by its accessible name ("Zoom", "Schrift").
    QString anzeige(const QString& name) const;

    // Whether the active document's window shows what drawing it anew gives.
    bool zeigt_den_text();

    // Lets waiting events and zero timers run. Every action above ends with it.
    void warte();

private:
    void sende_taste(int taste, Qt::KeyboardModifiers umschalter, const QString& text);

    std::unique_ptr<Hauptfenster> fenster_;
};

// Inserts the plot of Y(t) = t*sin(t) through "Einfügen/Funktionsplot" and its dialogs.
void fuege_plot_ein(Programm& programm);
