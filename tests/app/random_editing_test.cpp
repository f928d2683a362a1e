// Commands, keys, clicks and turns of the wheel in random order, as an impatient user gives them. After each, the
// document must be sound and the window must show it; at the end, the saved file must hold what is in memory, and
// closing must free it all. For a longer hunt, MORVEK_MONKEY_SEEDS and MORVEK_MONKEY_STEPS set the seeds and the steps
// for each; gtest's shards spread the seeds over processes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <map>
#include <random>

#include "base/files.h"
#include "document/codes.h"
#include "document/table_line.h"
#include "edit/commands/save.h"
#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "files/native_format.h"
#include "files/stored_layouts.h"
#include "files/writer.h"
#include "graphics/ui/editor_window.h"
#include "platform/canvas_widget.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/menus.h"
#include "support/program.h"
#include "support/test_document.h"

namespace {

using K = t_kommando;

// clang-format off
constexpr K c_kommandos[] = {
    K::links, K::rechts, K::hoch, K::runter, K::zeilenende, K::wort_links, K::absatz_vor, K::absatz_zurueck, K::textanfang,
    K::block_links, K::block_rechts, K::block_hoch, K::block_runter, K::block_wort_rechts, K::block_absatz_vor,
    K::wort_markieren, K::zeile_markieren, K::satz_markieren, K::absatz_markieren, K::blockart_umschalten,
    K::text_einfuegen, K::text_einfuegen, K::text_einfuegen, K::neuer_absatz, K::rueckschritt, K::entfernen,
    K::ausschneiden, K::kopieren, K::einfuegen, K::rueckgaengig, K::feld_einfuegen,
    K::zeichenlayout_anwenden, K::standardschrift, K::grossschreiben, K::verweis_aufnehmen, K::neuer_bereich,
    K::tabelle_neue_zeile, K::tabelle_neue_spalte, K::tabelle_neue_zelle, K::tabelle_zelle_loeschen,
    K::tabelle_ausrichten, K::tabelle_symmetrieren, K::tabelle_austreiben, K::tabelle_dezimalausrichtung,
    K::tabellenspalte_markieren, K::tabellenzeile_markieren, K::tabelle_markieren,
    K::vektorgraphik_einfuegen, K::chemie_einfuegen, K::formel_bearbeiten, K::graphik_aktivieren,
};
// clang-format on

// Keys that stand twice come twice as often: page breaks, pagination and what meets them.
const QStringList c_tasten = QString("Left Right Up Down Home End PgUp PgDown Ctrl+Home Ctrl+End Shift+Left Shift+Down "
                                     "Return Ctrl+Return Ctrl+Return Ctrl+Shift+Return F9 F9 Shift+F5 Shift+F5 "
                                     "Backspace Backspace Del Tab Ctrl+X Ctrl+C Ctrl+V Ctrl+R Ctrl+W F5 F6 Shift+F6")
                                 .split(' ');

// Works the formula, graphics or chemistry editor that a command opens, with keys, clicks, drags and the items of
// its menus, and closes it. What these open is shut unanswered, so that the editor gets on.
class Editorbediener {
public:
    Editorbediener(std::minstd_rand& zufall, std::string& verlauf)
        : zufall_(zufall), verlauf_(verlauf), schliesser_([this](QMainWindow& fenster) { bediene(fenster); }) {}

private:
    void bediene(QMainWindow& fenster) {
        auto* editor = dynamic_cast<EditorFenster*>(&fenster);
        if (!editor)
            return;
        static const QList<Qt::Key> tasten = {
            Qt::Key_F1,        Qt::Key_F2,          Qt::Key_F3,     Qt::Key_F4,   Qt::Key_F5,   Qt::Key_F6,
            Qt::Key_Left,      Qt::Key_Right,       Qt::Key_Up,     Qt::Key_Down, Qt::Key_Home, Qt::Key_Delete,
            Qt::Key_Backspace, Qt::Key_Escape,      Qt::Key_Return, Qt::Key_Tab,  Qt::Key_A,    Qt::Key_X,
            Qt::Key_2,         Qt::Key_AsciiCircum, Qt::Key_Slash};
        const QPointer<EditorFenster> offen(editor);
        LeinwandWidget& flaeche = editor->flaeche();
        for (int schritt = 0; schritt < 30 && offen && editor->isVisible(); ++schritt) {
            const QPoint von(zufall_() % 400, zufall_() % 300);
            const QPoint nach(zufall_() % 400, zufall_() % 300);
            const unsigned wahl = zufall_() % 12;
            if (wahl == 0) {
                if (!waehle_menuepunkt(*editor))
                    return;
            } else if (wahl < 4) {
                QTest::mouseClick(&flaeche, zufall_() % 4 ? Qt::LeftButton : Qt::RightButton, {}, von);
            } else if (wahl < 7) {
                QTest::mousePress(&flaeche, Qt::LeftButton, {}, von);
                QTest::mouseMove(&flaeche, nach);
                QTest::mouseRelease(&flaeche, Qt::LeftButton, {}, nach);
            } else {
                QTest::keyClick(&flaeche, tasten[zufall_() % tasten.size()],
                                zufall_() % 5 ? Qt::NoModifier : Qt::ControlModifier);
            }
        }
    }

    // Triggers one of the enabled items, short of those that close the editor; false if the editor closed anyway.
    bool waehle_menuepunkt(EditorFenster& editor) {
        QList<Menuepunkt> punkte = sammle_punkte(*editor.menuBar());
        punkte.removeIf(
            [](const Menuepunkt& punkt) { return !punkt.aktion->isEnabled() || schliesst_das_fenster(punkt.pfad); });
        if (punkte.isEmpty())
            return true;
        const Menuepunkt& punkt = punkte[zufall_() % punkte.size()];
        verlauf_ += " [" + punkt.pfad.toStdString() + "]";
        testboxen().antworten.assign(4, t_fehlerantwort::nein);
        punkt.aktion->trigger();
        return warte_bis_oben(&editor);  // the editor that inserts a picture closes itself after its file dialog
    }

    std::minstd_rand& zufall_;
    std::string& verlauf_;
    Schliesser schliesser_;
};

int aus_umgebung(const char* name, int sonst) {
    const char* wert = std::getenv(name);
    return wert ? std::atoi(wert) : sonst;
}

Pfad leere_datei() {
    const Bytes leer = [] {
        const Testdokument dokument;
        return dokument_als_bytes();
    }();
    return testdatei("AFFE.MVK", leer);
}

void fuehre_aus(K kommando, unsigned zufall, std::minstd_rand& editorzufall, std::string& verlauf) {
    g_ex.text = zufall % 2 ? "Ein Wort. " : "x";
    g_ex.system_tbs = zufall % 3 ? t_system_tbs::seite : t_system_tbs::formel;
    g_ex.zeichenlayout = {
        .gueltig = zufall % 2 ? Attribut::fett : Attribut::groesse, .groesse = 13, .stil = Stil::fett};
    std::optional<Dialogbediener> spaltenzahl;
    if (kommando == K::tabelle_neue_zeile)
        spaltenzahl.emplace([](Dialog& dialog) { dialog.druecke("OK"); });  // two columns
    const Editorbediener editor(editorzufall, verlauf);
    ex(kommando);
}

void pruefe_absaetze() {
    std::map<const t_absatz_layout*, i32> benutzer;
    i32 anzahl = 0;
    int spalte = 0;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster) {
        ++anzahl;
        ++benutzer[p->absatzlayout];
        ASSERT_TRUE(ist_gueltiger_absatztext(p->text()) && p->text().ends_with(c_eo_para)) << anzahl;
        ASSERT_EQ(p->absatzlayout->spalte, ist_zelle(p) || spalte > 0 ? ++spalte : 0) << anzahl;
        ASSERT_TRUE(spalte <= 1 || p->absatzlayout->zellenzahl == p->vorheriger->absatzlayout->zellenzahl) << anzahl;
        spalte = p->absatzlayout->ist_abschlusszelle() ? 0 : spalte;
    }
    ASSERT_EQ(anzahl, g.absatzanzahl);
    ASSERT_FALSE(ist_zelle(g.letzter_absatz));
    for (const auto& [layout, links] : benutzer)
        ASSERT_EQ(layout->link_count, links);
}

void pruefe_stelle(const t_para* p, i32 nummer, int pos) {
    ASSERT_EQ(p, absatz(nummer));
    ASSERT_EQ(pos, zeichenposition_ab(p, pos));
}

void pruefe_dokument() {
    pruefe_absaetze();
    ASSERT_NO_FATAL_FAILURE(pruefe_stelle(g.cur_para, g.cur_absatznummer, g.zeichen_pos)) << "the cursor";
    if (!Block_definiert())
        return;
    for (const t_blockgrenze& grenze : {g.block.anfang, g.block.ende})
        ASSERT_NO_FATAL_FAILURE(pruefe_stelle(grenze.absatz, grenze.absatznummer, grenze.pos)) << "the block";
}

// The saved file, loaded again, must be what memory holds; freeing it must bring its memory count back to zero.
void pruefe_gespeichert(const Pfad& datei) {
    g.geaendert = true;  // else an unchanged document asks first
    g.block = {};        // else a block over cells and text is refused
    ASSERT_EQ(ex_sichern(), t_sicherung::gesichert) << testing::PrintToString(testboxen().hole());
    // Use counts, the running numbers of areas and the room that a graphic takes beside the text are stored, but
    // counted anew when a document is loaded and laid out.
    const auto gelesen = [](Bytesicht datei) {
        t_gespeichertes_dokument dokument = dekodiere_dokument(datei).value();
        for (t_gespeicherter_absatz& absatz : dokument.absaetze)
            if (absatz.bereich)
                absatz.bereich->nummer = 0;
        for (t_absatz_layout& layout : dokument.lokale_layouts)
            layout.graphik_freiraum_oben_zoll = layout.graphik_freiraum_unten_zoll = 0;
        return kodiere_dokument(dokument);
    };
    const Bytes im_speicher = gelesen(dokument_als_bytes());
    const int slot = g_cur_file;
    {
        const GeladenesDokument geladen(lies_datei(datei).value());
        ASSERT_TRUE(geladen);
        ASSERT_TRUE(gelesen(dokument_als_bytes()) == im_speicher);
    }
    setze_g(slot);
}

class RandomEditing : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(RandomEditing, KeepsTheDocumentSoundAndTheWindowTrue) {
    std::minstd_rand zufall(GetParam());
    const Pfad datei = leere_datei();
    Programm programm(datei);
    std::string verlauf;
    for (int schritt = 0, ende = aus_umgebung("MORVEK_MONKEY_STEPS", 200); schritt < ende;) {
        const unsigned wahl = zufall() % 10;
        if (wahl == 0) {
            const QString taste = c_tasten[zufall() % c_tasten.size()];
            verlauf += " " + taste.toStdString();
            programm.taste(taste);
        } else if (wahl == 1 && zufall() % 3 == 0) {
            const int rasten = static_cast<int>(zufall() % 9) - 4;
            verlauf += " wheel" + std::to_string(rasten);
            programm.drehe_rad(rasten);
        } else if (wahl == 1) {
            const QPoint punkt(zufall() % 900, zufall() % 600);
            verlauf += " click";
            programm.klicke(punkt, zufall() % 4 ? Qt::NoModifier : Qt::ShiftModifier);
        } else {
            const K kommando = c_kommandos[zufall() % std::size(c_kommandos)];
            if (!ktest(kommando))
                continue;
            verlauf += " " + str1(static_cast<int>(kommando));
            fuehre_aus(kommando, zufall() >> 8, zufall, verlauf);
        }
        if (verlauf.size() > 4000)
            verlauf.erase(0, verlauf.size() - 2000);  // the latest steps are enough to retrace a long run
        ++schritt;                                    // a command that is not allowed now is no step
        const auto schritte = [&] { return "steps" + verlauf + ", the last on\n" + dokumenttext(); };
        ASSERT_NO_FATAL_FAILURE(pruefe_dokument()) << schritte();
        ASSERT_TRUE(programm.zeigt_den_text()) << schritte();
    }
    EXPECT_TRUE(lies_basislayouts(dokument_als_bytes()));
    ASSERT_NO_FATAL_FAILURE(pruefe_gespeichert(datei));
    ASSERT_TRUE(programm.beende());  // a document whose memory count is not back at zero is fatal here
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Range(1, 1 + aus_umgebung("MORVEK_MONKEY_SEEDS", 64)));
