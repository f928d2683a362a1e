/*
 * Finds menu items by paths such as "Datei/Speichern unter" and shuts the windows they open.
 * Collecting and searching both build on schlicht(), so a collected path can be searched for
 * again. Schliesser works from a timer: each tick looks at the topmost popup or modal window,
 * which needs a running event loop, such as that of the modal window itself.
 */
#include "support/menus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>

#include "chemistry/ui/chemistry_window.h"
#include "graphics/ui/graphics_window.h"
#include "support/environment.h"

QString schlicht(QString text) {
    // "&Speichern unter...\tStrg+S" loses the "&" and the dots, then all from the tab on, leaving
    // "Speichern unter".
    return text.remove('&').remove("...").section('\t', 0, 0).trimmed();
}

QList<Menuepunkt> sammle_punkte(const QWidget& ebene, const QString& vorne) {
    QList<Menuepunkt> punkte;
    for (QAction* punkt : ebene.actions()) {
        if (punkt->isSeparator())
            continue;
        const QString pfad = vorne.isEmpty() ? schlicht(punkt->text()) : vorne + "/" + schlicht(punkt->text());
        if (punkt->menu()) {
            // Sent before the submenu's actions are read, so that whatever its slots add or change
            // is already there.
            Q_EMIT punkt->menu()->aboutToShow();
            punkte.append(sammle_punkte(*punkt->menu(), pfad));
        } else {
            punkte.append({pfad, punkt});
        }
    }
    return punkte;
}

QAction* suche_punkt(const QMenuBar& leiste, const QString& pfad) {
    const QWidget* ebene = &leiste;
    QAction* punkt = nullptr;
    // For "Datei/Neu" the first round finds "Datei" in the bar and the second looks for "Neu" in
    // its menu. Titles must match whole, the first of equal ones wins, and a missing title or an
    // item without a submenu gives null.
    for (const QString& titel : pfad.split('/')) {
        if (punkt) {
            if (!punkt->menu())
                return nullptr;
            Q_EMIT punkt->menu()->aboutToShow();
            ebene = punkt->menu();
        }
        const QList<QAction*> punkte = ebene->actions();
        const auto treffer = std::ranges::find_if(punkte, [&](QAction* p) { return schlicht(p->text()) == titel; });
        if (treffer == punkte.end())
            return nullptr;
        punkt = *treffer;
    }
    return punkt;
}

bool schliesst_das_fenster(const QString& pfad) {
    return pfad.startsWith("Datei/") && (pfad.contains("Beenden") || pfad.contains("Schließen"));
}

bool warte_bis_oben(const QWidget* oben) {
    // At most 400 waits of 5 ms, about two seconds. qWait() keeps events running, so a Schliesser
    // can go on shutting windows meanwhile. With null it waits until nothing modal is left.
    for (int runde = 0; runde < 400 && QApplication::activeModalWidget() != oben; ++runde)
        QTest::qWait(5);
    return QApplication::activeModalWidget() == oben;
}

std::optional<Editorart> editorart(const QMainWindow& fenster) {
    if (dynamic_cast<const TChemieEd*>(&fenster))
        return Editorart::chemie;
    if (dynamic_cast<const TGrafikEd*>(&fenster))
        return Editorart::grafik;
    if (dynamic_cast<const EditorFenster*>(&fenster))
        return Editorart::formel;
    return std::nullopt;
}

Schliesser::Schliesser(std::function<void(QMainWindow&)> editor_gang) : m_editor_gang(std::move(editor_gang)) {
    QObject::connect(&m_takt, &QTimer::timeout, [this] { schliesse(); });
    m_takt.start(5);
}

void Schliesser::schliesse() {
    // A popup goes first and alone; the modal window beneath it waits for a later tick.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    QWidget* fenster = QApplication::activeModalWidget();
    // The mark keeps later ticks from scheduling the same window twice while its steps run.
    // Windows that those steps open carry no mark and are shut in their turn.
    if (!fenster || fenster->property("wird_geschlossen").toBool())
        return;
    fenster->setProperty("wird_geschlossen", true);
    geoeffnet.append(fenster->windowTitle());
    // Null for a plain dialog, which is only recorded and closed.
    auto* editor = qobject_cast<QMainWindow*>(fenster);
    // A timer does not fire again while its own slot runs, so the steps must not run inside this one.
    QTimer::singleShot(0, fenster, [this, fenster, editor] {
        if (editor) {
            if (const std::optional<Editorart> art = editorart(*editor))
                editoren.insert(*art);
            if (m_editor_gang)
                m_editor_gang(*editor);
        }
        // Replaces what earlier windows left over, so unused answers do not pile up. Set after the
        // steps, which may have used up answers themselves.
        testboxen().antworten.assign(4, t_fehlerantwort::nein);
        fenster->close();
    });
}
