// Menus of a window as a test walks them, and what shuts the windows that their items open:
//
//     const Schliesser schliesser([](QMainWindow& editor) { ... });  // works each editor before it is shut
//     for (const Menuepunkt& punkt : sammle_punkte(*fenster.menuBar()))
//         if (punkt.aktion->isEnabled())
//             punkt.aktion->trigger();
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

// An item's text without its accelerator, dots and key.
QString schlicht(QString text);

struct Menuepunkt {
    QString pfad;  // "Datei/Speichern unter"
    QAction* aktion;
};

// The items of a menu bar or menu, depth first, leaving out separators and the items that hold a submenu. Each menu
// hears that it is about to show, so that its items are enabled as in use.
QList<Menuepunkt> sammle_punkte(const QWidget& ebene, const QString& vorne = {});
QAction* suche_punkt(const QMenuBar& leiste, const QString& pfad);
// Whether the item ends the window that it is in.
bool schliesst_das_fenster(const QString& pfad);

// Until what an item opened without waiting, such as the character table, is shut again and the window is on top.
bool warte_bis_oben(const QWidget* oben);

enum class Editorart { formel, grafik, chemie };

std::optional<Editorart> editorart(const QMainWindow& fenster);

// Shuts whatever opens modally, the questions answered with "Nein". An editor window first has the given steps run
// on it, unless there are none.
class Schliesser {
public:
    explicit Schliesser(std::function<void(QMainWindow&)> editor_gang = {});

    std::set<Editorart> editoren;  // of those that were opened
    QStringList geoeffnet;         // the titles of all that were shut, in turn

private:
    void schliesse();

    std::function<void(QMainWindow&)> m_editor_gang;
    QTimer m_takt;
};
