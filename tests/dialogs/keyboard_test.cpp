// What every dialog owes to a user without a mouse.

#include "dialogs/command_dialogs.h"
#include "dialogs/graphic_size_dialog.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/password.h"
#include "dialogs/zoom_dialogs.h"
#include "platform/help.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Marks a dialog that must not show a help button.
constexpr int c_ohne_hilfe = 0;

// The search goes through all levels of children. Widgets belonging to another window, such as a
// separate popup, are left out along with hidden ones, because the user cannot reach them from
// this window.
template <class Widget>
QList<Widget*> sichtbare(const QWidget* fenster) {
    QList<Widget*> widgets = fenster->findChildren<Widget*>();
    widgets.removeIf([=](const Widget* widget) { return widget->window() != fenster || !widget->isVisible(); });
    return widgets;
}

// Collects the buttons, and those labels that have a buddy, since a label without one does not
// react to its mnemonic.
void pruefe_kuerzel(const QWidget* fenster) {
    QStringList beschriftungen;
    for (const QAbstractButton* knopf : sichtbare<QAbstractButton>(fenster))
        beschriftungen.append(knopf->text());
    for (const QLabel* text : sichtbare<QLabel>(fenster))
        if (text->buddy())
            beschriftungen.append(text->text());

    std::map<QKeySequence, QString> vergeben;
    for (const QString& beschriftung : beschriftungen) {
        const QKeySequence kuerzel = QKeySequence::mnemonic(beschriftung);
        // emplace keeps the first owner of a shortcut, so a clash can name both: "&Ort" after
        // "&OK" would be a second Alt+O.
        if (!kuerzel.isEmpty() && !vergeben.emplace(kuerzel, beschriftung).second)
            ADD_FAILURE() << beschriftung.toStdString() << " clashes with " << vergeben[kuerzel].toStdString();
    }
}

// Presses the shortcut for real and looks where the focus lands. Labels of disabled fields are
// skipped, as these cannot take the focus.
void pruefe_beschriftungen(QWidget* fenster) {
    for (const QLabel* text : sichtbare<QLabel>(fenster)) {
        const QKeySequence kuerzel = QKeySequence::mnemonic(text->text());
        if (!text->buddy() || !text->buddy()->isEnabled() || kuerzel.isEmpty())
            continue;
        QTest::keySequence(fenster, kuerzel);
        EXPECT_TRUE(text->buddy()->hasFocus()) << text->text().toStdString() << " leads nowhere";
    }
}

// Within a radio group the arrow keys take over.
const QObject* tabstopp(const QWidget* widget) {
    // Buttons of one group are represented by the group, so reaching one of them counts for the
    // others. A radio button without a QButtonGroup stands for itself.
    const auto* option = qobject_cast<const QRadioButton*>(widget);
    // The cast is needed because the two branches have unrelated pointer types.
    return option && option->group() ? static_cast<const QObject*>(option->group()) : widget;
}

void pruefe_tabfolge(const Dialog& dialog) {
    const QWidget* const fenster = dialog.fenster();
    // Without a focus widget the loop below would have nothing to start from and would dereference
    // null.
    ASSERT_TRUE(fenster->focusWidget());
    std::set<const QObject*> erreicht;
    // There cannot be more tab stops than visible widgets, so this many steps are enough for a
    // full round, wherever the focus starts.
    for (qsizetype schritte = sichtbare<QWidget>(fenster).size(); schritte > 0; --schritte) {
        dialog.taste(Qt::Key_Tab);
        erreicht.insert(tabstopp(fenster->focusWidget()));
    }
    for (const QWidget* widget : sichtbare<QWidget>(fenster)) {
        // A widget with a focus proxy hands the focus on and would never turn up as the focus
        // widget itself.
        if (!widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        EXPECT_TRUE(erreicht.contains(tabstopp(widget))) << "Tab passes by " << widget->metaObject()->className()
                                                         << widget->property("text").toString().toStdString();
    }
}

void pruefe_hilfe(const Dialog& dialog, int thema) {
    // The button has to be there exactly when the dialog has a topic, so a surplus one fails as
    // well.
    ASSERT_EQ(dialog.zeigt("Hilfe"), thema != c_ohne_hilfe);
    if (thema == c_ohne_hilfe)
        return;
    ASSERT_TRUE(hat_hilfethema(thema));
    // Reads the help window and closes it again, so that the next reading cannot find the text of
    // the previous one.
    const auto gezeigt = [&] {
        const auto* text = dialog.fenster()->findChild<QTextBrowser*>();
        const QString inhalt = text ? text->toPlainText() : "no help window";
        schliesse_hilfe();
        return inhalt.toStdString();
    };
    // Opening the topic directly gives the text to compare with; the button and F1 then both have
    // to lead to the same page.
    zeige_hilfe(thema);
    const std::string erwartet = gezeigt();
    dialog.druecke("Hilfe");
    EXPECT_EQ(gezeigt(), erwartet);
    dialog.taste(Qt::Key_F1);
    EXPECT_EQ(gezeigt(), erwartet);
}

// One way to a dialog. If knopf is set, the dialog opened first is only a stop on the way, and the
// one behind that button is examined.
struct Fall {
    std::function<void()> oeffne;
    int thema;
    QString knopf = {};  // leads on to the dialog that is meant
};

// Leaves the dialog by Escape at the end, so the call that opened it can return. The topic is
// captured by value because the operator outlives this function.
Dialogbediener pruefer(int thema) {
    return Dialogbediener([thema](Dialog& dialog) {
        SCOPED_TRACE(dialog.fenster()->windowTitle().toStdString());
        pruefe_kuerzel(dialog.fenster());
        pruefe_beschriftungen(dialog.fenster());
        pruefe_tabfolge(dialog);
        pruefe_hilfe(dialog, thema);
        for (int versuch = 0; versuch < 2 && dialog.offen(); ++versuch)  // the first may only leave a list
            dialog.taste(Qt::Key_Escape);
    });
}

void pruefe(const Fall& fall) {
    // The second operator has to exist before the button is pressed, as the further dialog opens
    // and is examined during the press. The Escape afterwards closes the first dialog.
    const Dialogbediener bediener = fall.knopf.isEmpty() ? pruefer(fall.thema) : Dialogbediener([&](Dialog& dialog) {
        const Dialogbediener weiterer = pruefer(fall.thema);
        dialog.druecke(fall.knopf);
        dialog.taste(Qt::Key_Escape);
    });
    fall.oeffne();
}

// One field "A" of one character, and one record.
Pfad dbase_datei() {
    // The header has 8 bytes, room for 32 fields of 16 bytes and an end mark, which makes 521. The
    // record length of 2 covers the leading blank, which marks a record as not deleted, and the
    // "x".
    Bytes datei = hex("02 0100 000000 0200  41 00000000000000000000 43 01 000000  0d");
    datei.resize(521);
    return testdatei("a.dbf", als_text(datei) + " x");
}

TEST(Keyboard, EveryDialogHasItsMnemonicsTabStopsHelpAndEscape) {
    Programm programm;
    // The path is copied into the inner lambda, which is called long after menue has returned.
    const auto menue = [&](const char* pfad) { return [&programm, pfad] { programm.menue(pfad); }; };
    // These variables are captured by reference and have to outlive the loop over the cases.
    u16 zahl = 12;
    i16 zoom = 100;
    i32 mass = 5000;
    bool schalter = false;
    t_bildmasse bild{true, 640, 480, 300, 100};
    const auto grafikgroesse = [&] { oeffne_grafikfenster(mass, mass, mass, mass, &bild); };

    // A row gives the way to open the dialog, its help topic and, where needed, the button that
    // leads on. The same menu entry may recur, once for its own dialog and again for those behind
    // its buttons.
    const Fall faelle[] = {
        {menue("Datei/Laden"), 1023},
        {menue("Datei/Speichern unter"), 1023},
        {menue("Datei/Datei-Information"), 1037},
        {menue("Datei/Dokumentenverwaltung"), 1038},
        {menue("Datei/Dokumentenverwaltung"), 1039, "Suchen"},
        {menue("Datei/Dokumentenverwaltung"), 1023, "Neuer Pfad"},
        {menue("Layout/Zeichen"), 1000},
        {menue("Layout/Absatz"), 1001},
        {menue("Layout/Absatz"), 1074, "Rahmen"},
        {menue("Layout/Absatz"), 1075, "Tabulator"},
        {menue("Layout/Bereich"), 1010},
        {menue("Layout/Absatzlayout/Erzeugen"), 1002},
        {menue("Layout/Absatzlayout/Erzeugen"), 1002, "Kopieren"},
        {menue("Layout/Absatzlayout/Auswählen"), 1003},
        {menue("Layout/Zoom"), 7001},
        {menue("Suchen/Gehe zu Seite"), 1013},
        {menue("Einfügen/Zeichen aus Tabelle"), 1015},
        {menue("Einfügen/Sonderzeichen"), c_ohne_hilfe},
        {menue("Einfügen/Umbrüche"), c_ohne_hilfe},
        {menue("Einfügen/Serienselektor"), 1028},
        {menue("Dokument/Fußnote erzeugen"), 1031},
        {menue("Dokument/Statistik"), 1030},
        {menue("Extra/Adressenverwaltung"), 1026},
        {menue("Extra/Adressenverwaltung"), 1027, "Suchkriterium"},
        {menue("Extra/Formelinterpreter"), 1011},
        {menue("Extra/Konfigurieren/Ansicht"), 1007},
        {menue("Extra/Konfigurieren/System"), 1083},
        {menue("Extra/Konfigurieren/Datei"), 1082},
        {menue("Extra/Konfigurieren/Floskeln"), 1067},
        {menue("Extra/Konfigurieren/Pfade"), 1113},
        {grafikgroesse, 1025},
        {grafikgroesse, 1076, "Bitmap-Skalieren"},
        {[&] { oeffne_zoomfenster(zoom); }, 7003},
        {[&] { oeffne_sizefenster(zahl); }, 4003},
        {[&] { eingabe_spaltenanzahl(zahl); }, 1105},
        {[&] { marker_dialog(zahl); }, 1014},
        {[&] { querverweisdialog(zahl, schalter); }, 1024},
        {Passworteingabe, 1073},
        {oeffne_syteminfofenster, c_ohne_hilfe},
    };
    for (const Fall& fall : faelle)
        pruefe(fall);

    // The import asks for a file first, so an operator for the file dialog is set up ahead of the
    // one for the dialog examined.
    for (const auto& [thema, knopf] : {std::pair{1088, ""}, {1089, "Suchen"}, {1090, "Ansicht"}}) {
        const auto wahl = waehle_datei(zu_qt(dbase_datei()));
        pruefe({menue("Extra/dBase Import"), thema, knopf});
    }
}

}  // namespace
