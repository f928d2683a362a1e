// What documents need of their windows and of the frame around them. The
// application implements both classes and installs the frame at start-up;
// without one, documents have no window.
#pragma once

#include "platform/integers.h"

class Pfad;

// Reached through `g.fenster`. Its document is the current one during every
// call.
class Dokumentfenster {
public:
  virtual ~Dokumentfenster() = default;

  // The document has been opened: sets zoom and horizontal base, draws it and
  // refreshes the bars.
  virtual void zeige_erstmals() = 0;

  // Enables and restores the window, brings it to the top and gives it the
  // focus.
  virtual void aktiviere() = 0;

  // Minimises and disables the window while one of its sub-documents is edited.
  virtual void sperre_fuer_unterdokument() = 0;

  // The document is being closed; the window must not touch it any more, and
  // goes.
  virtual void dokument_geschlossen() = 0;

  virtual void setze_vertikalen_rollpunkt(int prozent) = 0;
  virtual void setze_horizontalen_rollpunkt(int prozent) = 0;
};

class Anwendungsrahmen {
public:
  virtual ~Anwendungsrahmen() = default;

  // Creates the window of the current document, which has its slot, name and
  // `gdi` but no text yet, and stores it in `g.fenster`.
  virtual void oeffne_dokumentfenster(const Pfad &name) = 0;

  virtual void aktualisiere_statuszeile() = 0;

  // Puts the file at the top of the recent files.
  virtual void add_pick_liste(const Pfad &name) = 0;
};

extern Anwendungsrahmen *g_rahmen;
