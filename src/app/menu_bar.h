// The menu tree, in its two forms: with documents and without.
#pragma once

class Aktionen;
class QMainWindow;
class QMdiArea;

// Replaces the menus of the window's menu bar. Each menu brings its items up to date when it opens.
void schalte_menu_um(QMainWindow& fenster, QMdiArea& dokumente, const Aktionen& aktionen, bool mit_dokument);
