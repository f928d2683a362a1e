/*
 * Drives the real chemistry editor window with synthetic keys and mouse events and judges it by
 * what it stores. A test opens the window on the chain kette, acts on the drawing surface in grid
 * coordinates, and closes it; closing writes the drawing back to kette, from which it is decoded
 * again for the checks. Dialogs are answered by a Dialogbediener that must exist before the
 * command that opens them. Settings live in the global g_config, which is reset before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "base/messages/graphics.h"
#include "chemistry/ui/chemistry_window.h"
#include "document/config.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"

namespace {

// Holds one editor at a time together with the chain it edits. After schliesse() the window is
// gone, so oeffne() has to come before any further key or click.
class ChemistryEditor : public testing::Test {
protected:
    void SetUp() override {
        // Settings changed by an earlier test, such as the chosen variants, would otherwise decide
        // what the tools draw here.
        g_config.desktop = {};
        g_config.desktop.chemie_formelgroesse = 12;
        oeffne();
    }

    void oeffne() {
        editor.emplace(54000, 32400, kette);
        editor->resize(900, 700);
        editor->show();
        editor->activateWindow();
        // Keyboard events depend on the window being active, so the test waits for that instead of
        // racing the window system.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*editor));
    }

    // Returns what was stored, not what the window held in memory. close() must come before
    // reset(), because closing is the step that writes the drawing back to the chain.
    std::vector<t_chemie_objektdatum> schliesse() {
        editor->close();
        editor.reset();
        const t_chemiekette objekte = lade_chemie(kette).objekte;
        return {objekte.begin(), objekte.end()};
    }

    // One grid step is 16 pixels, so (6, 8) is clicked at pixel (96, 128). ort() builds the same
    // point as it is stored.
    static QPoint gitterpunkt(int x, int y) { return {x * 16, y * 16}; }
    static t_rasterpunkt ort(u8 x, u8 y) { return {{x}, {y}}; }

    void taste(Qt::Key taste, Qt::KeyboardModifiers umschalter = {}) {
        QTest::keyClick(&editor->flaeche(), taste, umschalter);
    }
    void klicke(int x, int y, Qt::KeyboardModifiers umschalter = {}, Qt::MouseButton knopf = Qt::LeftButton) {
        QTest::mouseClick(&editor->flaeche(), knopf, umschalter, gitterpunkt(x, y));
    }
    // The move is sent separately between press and release, as the editor would otherwise see no
    // dragging.
    void ziehe(int x1, int y1, int x2, int y2) {
        QTest::mousePress(&editor->flaeche(), Qt::LeftButton, {}, gitterpunkt(x1, y1));
        QTest::mouseMove(&editor->flaeche(), gitterpunkt(x2, y2));
        QTest::mouseRelease(&editor->flaeche(), Qt::LeftButton, {}, gitterpunkt(x2, y2));
    }
    void waehle_datei(int befehl, const QString& name) {
        // The operator is set up first because the dialog opens inside fuehre_aus() and has to be
        // answered from there.
        const Dialogbediener bediener([&](Dialog& dialog) {
            auto* feld = dialog.fenster()->findChild<QLineEdit*>("fileNameEdit");
            feld->setText(zu_qt(testordner()) + "/" + name);
            QTest::keyClick(feld, Qt::Key_Return);
        });
        editor->fuehre_aus(befehl);
    }

    static constexpr int oeffnen = 24332;
    static constexpr int speichern_unter = 24334;

    // Declared before the editor so that it is destroyed after it; the editor works on this chain
    // until it is closed.
    t_graphikkette kette;
    std::optional<TChemieEd> editor;
};

}  // namespace

TEST_F(ChemistryEditor, ARingIsSavedAndABadFileLeavesTheDrawing) {
    taste(Qt::Key_F1);
    klicke(1, 1);
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(txt(Meldung::ausserhalb_der_zeichenflaeche)));
    klicke(6, 8);
    // Escape leaves the ring tool, so that select all applies to the drawing before it is saved.
    taste(Qt::Key_Escape);
    taste(Qt::Key_A, Qt::ControlModifier);
    waehle_datei(speichern_unter, "A.CHM");
    const std::string datei = dateiinhalt(Pfad("A.CHM"));
    EXPECT_EQ(datei.size(), 293U);
    EXPECT_EQ(datei.substr(0, 10), als_text(hex("07 43 48 45 4D 30 34 02 02 00")));

    // Three bytes short of the 293 written, so the file is refused, and the ring drawn before must
    // still be there.
    testdatei("B.CHM", datei.substr(0, 290));
    waehle_datei(oeffnen, "B.CHM");
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(testing::HasSubstr("kann nicht als Grafikdatei")));
    EXPECT_EQ(schliesse().at(0).als<t_ring>()->position, ort(6, 8));

    oeffne();
    waehle_datei(oeffnen, "A.CHM");
    const auto objekte = schliesse();
    ASSERT_EQ(objekte.size(), 1U);
    // The single ring comes back from the file wrapped in a group.
    EXPECT_TRUE(objekte[0].ist_gruppe());
}

TEST_F(ChemistryEditor, KeysChainBondsAndClosingKeepsTheTextBeingTyped) {
    klicke(5, 5);
    // Each Shift+Right adds a bond two steps long and moves on to its end, so the bonds start at x
    // = 5, 7 and 9.
    for (int i = 0; i < 3; ++i)
        taste(Qt::Key_Right, Qt::ShiftModifier);
    taste(Qt::Key_Escape);
    // Select all and Delete clear the chain of bonds, yet the result below holds it again, so the
    // keys before the typing have to bring it back.
    taste(Qt::Key_A, Qt::ControlModifier);
    taste(Qt::Key_Delete);
    taste(Qt::Key_F1);
    taste(Qt::Key_R, Qt::ControlModifier);
    QTest::keyClicks(&editor->flaeche(), "OH");
    // Closing happens with the text still open for input; it must be taken over, not dropped.
    const auto objekte = schliesse();
    ASSERT_EQ(objekte.size(), 4U);
    for (u8 i = 0; i < 3; ++i)
        EXPECT_EQ(objekte[i].als<t_bindung>()->position, ort(5 + 2 * i, 5));
    EXPECT_EQ(objekte[3].als<t_chemie_text>()->zeichen.size(), 2U);

    const t_graphikkette vorher = kette;
    oeffne();
    taste(Qt::Key_A, Qt::ControlModifier);
    taste(Qt::Key_C, Qt::ControlModifier);
    schliesse();
    EXPECT_EQ(kette, vorher) << "looking and copying change nothing";

    oeffne();
    taste(Qt::Key_A, Qt::ControlModifier);
    taste(Qt::Key_Delete);
    schliesse();
    // An empty drawing leaves an empty chain, without even a header block.
    EXPECT_TRUE(kette.empty());
}

TEST_F(ChemistryEditor, ClosingWritesAWholeFormulaBackInThePresentVersion) {
    schliesse();
    // Builds a header block that is zero except for the kind, the byte 12 and the version at
    // offsets 124 to 126.
    const auto kopf = [](u8 art, u8 version) {
        Bytes bytes(202);
        bytes[124] = art;
        bytes[125] = 12;
        bytes[126] = version;
        return bytes;
    };
    const std::string ring = "02 01000000 00000000 00000000 0600 0800 2A 7E 05";

    // An intact drawing of version 4 is rewritten with the current version at offset 126 even
    // though nothing was edited.
    kette = {kopf(2, 4), hex(ring)};
    oeffne();
    const auto objekte = schliesse();
    ASSERT_EQ(kette.size(), 2U);
    EXPECT_EQ(kette[0][126], t_systemgrafik_header::aktuelle_version);
    ASSERT_EQ(objekte.size(), 1U);
    EXPECT_EQ(objekte[0].als<t_ring>()->position, ort(6, 8));

    // What the editor cannot show is not thrown away by merely looking at it.
    const t_graphikkette andere_art = {kopf(0, 5), hex("01 02 03")};
    const t_graphikkette beschaedigt = {kopf(2, 5), hex("02 01000000 00000000 01000000 0600 0800 2A 7E 05 63")};
    // Makes sure that the sample really counts as damaged, since the loop would otherwise test an
    // ordinary drawing.
    ASSERT_FALSE(lade_chemie(beschaedigt).unversehrt);
    for (const t_graphikkette& vorher : {andere_art, beschaedigt}) {
        kette = vorher;
        oeffne();
        schliesse();
        EXPECT_EQ(kette, vorher);
    }
}

TEST_F(ChemistryEditor, CtrlSpaceWhileTypingIsTheMenusStandard) {
    constexpr int transparent = 107;
    // Set before the click, so that the text starts out transparent and the later reset has
    // something to preserve.
    editor->fuehre_aus(transparent);
    klicke(5, 5);
    taste(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(&editor->flaeche(), "H");
    taste(Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClicks(&editor->flaeche(), "O");
    const auto objekte = schliesse();
    ASSERT_EQ(objekte.size(), 1U);
    const auto& zeichen = objekte[0].als<t_chemie_text>()->zeichen;
    ASSERT_EQ(zeichen.size(), 2U);
    // 0xD0 and 0x90 differ only in 0x40, the bit for bold that Ctrl+Space takes away. Two
    // characters in total also show that the shortcut typed no blank.
    EXPECT_EQ(zeichen[0].attribut, 0xD0) << "Times New Roman, bold, transparent";
    EXPECT_EQ(zeichen[1].attribut, 0x90) << "bold and italic go, the transparent background stays";
}

TEST_F(ChemistryEditor, TheCrossHairStaysInViewWhenScrolled) {
    klicke(5, 5);
    // Both scroll bars move, which pushes the cross hair at (5, 5) out of view. It is brought back
    // to the first whole step inside, 18, and Down then makes y 19.
    for (QScrollBar* balken : editor->findChildren<QScrollBar*>())
        balken->setValue(49);  // 17.6 grid steps
    taste(Qt::Key_Down);
    taste(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(schliesse().at(0).als<t_bindung>()->position, ort(18, 19));
}

TEST_F(ChemistryEditor, DraggingCreatesMovesAndReshapes) {
    taste(Qt::Key_F2);
    // This drag must leave nothing behind, as the count of four objects below confirms.
    ziehe(5, 5, 9, 9);  // no bond ends there
    ziehe(5, 5, 6, 7);
    taste(Qt::Key_F5);
    // The arc gets its centre at the press and its radii from the distance: 23 - 20 = 3 and 12 -
    // 10 = 2.
    ziehe(20, 10, 23, 12);
    taste(Qt::Key_F7);
    // Drawn from right to left, yet stored from the left end, at the height where the drag began.
    ziehe(16, 20, 10, 22);
    taste(Qt::Key_F9);
    ziehe(5, 25, 9, 25);
    taste(Qt::Key_Escape);
    klicke(7, 25);
    // Dragging the end of the selected line moves that end only; the other stays at (5, 25).
    ziehe(9, 25, 11, 28);
    klicke(12, 20);
    // Gripped away from its ends, the arrow moves as a whole by (1, -2): from (10, 20) and right
    // end 16 to (11, 18) and 17.
    ziehe(12, 20, 13, 18);
    klicke(17, 10, {}, Qt::RightButton);
    // The drag goes from the arc's right edge, 20 + 3, to its top, 10 - 2, which becomes the 90
    // degrees expected below.
    ziehe(23, 10, 20, 8);

    const auto objekte = schliesse();
    ASSERT_EQ(objekte.size(), 4U);
    // The objects are not stored in the order of drawing: the bond was drawn first and comes last.
    EXPECT_EQ(*objekte[0].als<t_freie_linie>(), (t_freie_linie{ort(5, 25), ort(11, 28)}));
    EXPECT_EQ(*objekte[1].als<t_uebergang>(), (t_uebergang{ort(11, 18), {17}, 5}));
    EXPECT_EQ(*objekte[2].als<t_bogen_datum>(), (t_bogen_datum{ort(20, 10), ort(3, 2), 90, 270}));
    EXPECT_EQ(objekte[3].als<t_bindung>()->richtung, 3);
}

TEST_F(ChemistryEditor, ABandSelectsShiftDeselectsAndAClickPlacesThePaste) {
    taste(Qt::Key_F3);
    for (const int x : {5, 10, 15})
        klicke(x, 5);
    taste(Qt::Key_Escape);
    // The band takes in all three circles, and the Shift click then removes the one at x = 15,
    // which therefore survives the cut.
    ziehe(2, 2, 20, 8);
    klicke(15, 5, Qt::ShiftModifier);
    taste(Qt::Key_X, Qt::ControlModifier);
    taste(Qt::Key_V, Qt::ControlModifier);
    klicke(20, 20);

    const auto objekte = schliesse();
    ASSERT_EQ(objekte.size(), 2U);
    EXPECT_EQ(objekte[0].als<t_kreis>()->position, ort(15, 5));
    // The two pasted circles form one group, whose last member lies one step right of and below
    // the click.
    ASSERT_EQ(objekte[1].mitglieder.size(), 2U);
    EXPECT_EQ(objekte[1].mitglieder.back().als<t_kreis>()->position, ort(21, 21));
}

TEST_F(ChemistryEditor, VariantDialogsChangeTheSettingsOnlyAtOk) {
    struct Fall {
        Qt::Key taste;
        QString knopf;
        std::function<void(t_chemie_varianten&)> wirkung;
    };
    const Fall faelle[] = {
        {Qt::Key_F10, "65 Grad", [](auto& v) { v.steigungsart = 2; }},
        {Qt::Key_F1, "7", [](auto& v) { v.ringart = 7; }},
        {Qt::Key_F2, "5", [](auto& v) { v.bindungsart = 5; }},
        {Qt::Key_F3, "Ellipse", [](auto& v) { v.kreisart = 1; }},
        {Qt::Key_F4, "J", [](auto& v) { v.bogenart = 3, v.bogen_strichenden = 2; }},
        {Qt::Key_F6, "2", [](auto& v) { v.elektronen_seiten = 0b11010; }},
        {Qt::Key_F7, "Obere Linie", [](auto& v) { v.reaktionspfeil = 0x85; }},
        {Qt::Key_F8, "4", [](auto& v) { v.ring_3d_art = 1, v.ring_3d_kanten = 126, v.ring_3d_stiele = 60; }},
        {Qt::Key_F9, "2", [](auto& v) { v.freilinie_strichenden = 2; }},
    };
    // Collects the effects of all dialogs confirmed so far. Comparing the whole structure also
    // catches a dialog that changes a setting of another tool.
    t_chemie_varianten erwartet = g_config.desktop.chemie_varianten;
    for (const Fall& fall : faelle)
        for (const QString ende : {"Abbruch", "OK"}) {
            // The variant is pressed in both rounds, so with "Abbruch" a choice already made has
            // to be discarded.
            const Dialogbediener bediener([&](Dialog& dialog) {
                dialog.druecke(fall.knopf);
                dialog.druecke(ende);
            });
            // The previous dialog took the focus, and the key press would not reach the editor
            // without it.
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&*editor));
            taste(fall.taste, Qt::ControlModifier);
            if (ende == "OK")
                fall.wirkung(erwartet);
            EXPECT_TRUE(g_config.desktop.chemie_varianten == erwartet)
                << fall.knopf.toStdString() << ende.toStdString();
        }
}

TEST_F(ChemistryEditor, ASelectedRingGetsItsDoubleBonds) {
    constexpr int ringelektronen_aendern = 134;
    taste(Qt::Key_F1);
    klicke(6, 8);
    // The command stays disabled as long as the ring is drawn but not selected.
    EXPECT_FALSE(editor->aktion(ringelektronen_aendern)->isEnabled());
    taste(Qt::Key_Escape);
    // Pixel (68, 96) misses the grid point by four pixels, so the hit test must allow some
    // distance.
    QTest::mouseClick(&editor->flaeche(), Qt::LeftButton, {}, gitterpunkt(4, 6) + QPoint(4, 0));  // beside its edge
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_FALSE(dialog.zeigt("7"));
        for (const char* knopf : {"1", "3", "5", "OK"})
            dialog.druecke(knopf);
    });
    editor->fuehre_aus(ringelektronen_aendern);
    // Button n sets bit n counted from 0: 1, 3 and 5 give 2 + 8 + 32, which is 0b101010.
    EXPECT_EQ(schliesse().at(0).als<t_ring>()->innenlinien, 0b101010);
}
