// The area of the main window that holds the document windows: opening, arranging and closing them all.
#pragma once

#include <QMdiArea>
#include <functional>
#include <vector>

class TDokumentrahmen;

class Dokumentflaeche : public QMdiArea {
public:
    Dokumentflaeche();

    std::vector<TDokumentrahmen*> rahmen(WindowOrder ordnung = CreationOrder) const;
    TDokumentrahmen* aktiver_rahmen() const;  // null without documents

    void nimm_auf(TDokumentrahmen* neuer);
    void ordne_untereinander();
    void ordne_symbole();

    // Top-most first, noting their names for the next start. False as soon as the user keeps one open. Without
    // questions, what is unsaved is dropped.
    bool schliesse_alle_dokumente(bool programmende, bool fragen = true);
};
