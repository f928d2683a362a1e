/*
 * Drives the paragraph style dialogs from opening to closing and checks what they leave in the
 * document. A Dialogbediener holds the steps for a dialog and must exist before the call that
 * opens it, so a nested dialog is prepared inside the steps of the outer one. Later tests work
 * beneath the dialogs: they edit tab lists through Tabbearbeitung, store the result with
 * aendere_stil and compare what the style keeps with what its base supplies. They share the global
 * document g, which a Testdokument or Programm sets up.
 */
#include "dialogs/layouts/styles.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/description.h"
#include "dialogs/layouts/tab_editing.h"
#include "document/effective_layout.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"
#include "support/test_document.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Returns the steps for answering a name dialog. The name is captured by value, because the steps
// run after this call has returned.
std::function<void(Dialog&)> nenne(const QString& name) {
    return [name](Dialog& dialog) {
        dialog.tippe("Layoutname:", name);
        dialog.druecke("OK");
    };
}

// The positions of the stops that the style's paragraphs have.
std::vector<i32> halte(const t_absatz_layout& stil) {
    std::vector<i32> positionen;
    // The comparison below leaves out removal markers. It relies on geloescht standing behind the
    // kinds of real stops in the enum.
    for (const t_tab& tab : ermittle_komplettes_absatzlayout(stil).tabs)
        if (tab.art < t_tab_eintrag::geloescht)
            positionen.push_back(tab.position_zoll);
    return positionen;
}

TEST(Styles, AreCreatedEditedRenamedAndDeleted) {
    const Testdokument dokument("Text");
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_FALSE(dialog.element("Löschen")->isEnabled());
        const Dialogbediener name([](Dialog& frage) {
            EXPECT_EQ(frage.text("Layoutname:"), "Neu_1");
            // Refused, since neither the leading blank nor the lower case makes the name differ
            // from Normal. The dialog stays open for the second name, which has 20 characters.
            nenne(" normal")(frage);
            EXPECT_THAT(testboxen().hole(), ElementsAre("Dieser Name ist schon vergeben."));
            nenne("Zwanzig Zeichen lang")(frage);
        });
        dialog.druecke("Kopieren");
        EXPECT_EQ(dialog.eintraege("Beschreibung"), QStringList{"Basiert auf: Normal"});
        // Puts the new style on the paragraph, so that the paragraph changes with it below and
        // deleting it has to ask first.
        setze_basislayout(liefere_basislayout_nach_namen("Zwanzig Zeichen lang"), false);

        const Dialogbediener absatzdialog([](Dialog& absatzlayout) {
            const Dialogbediener zeichendialog([](Dialog& zeichen) {
                zeichen.druecke("Fett");
                zeichen.druecke("OK");
            });
            absatzlayout.druecke("Zeichen");
            absatzlayout.druecke("Blocksatz");
            absatzlayout.druecke("OK");
        });
        dialog.druecke("Absatz");
        EXPECT_EQ(dialog.eintraege("Beschreibung"), QStringList({"Basiert auf: Normal +", "Blocksatz", "Fett"}));
        EXPECT_EQ(ermittle_komplettes_absatzlayout(*absatz(1)->absatzlayout).ausrichtung, t_formatierung::blocksatz);

        const Dialogbediener neuer_name(nenne("Brief"));
        dialog.druecke("Umbenennen");
        EXPECT_EQ(dialog.eintraege("Vorhandene Layouts"), QStringList({"Brief", "Normal"}));

        testboxen().antworten = {t_fehlerantwort::ja};
        dialog.druecke("Löschen");
        EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Dieses Absatzlayout wird noch")));
        dialog.druecke("Weiter");
    });
    // Measured with Normal alone. After a style has been created, changed and deleted the count
    // must be the same again, or part of the style was not released.
    const i64 speicher = g.b1_total_in_ram;
    ex_erzeuge_absatzlayout(g.basislayouts);
    EXPECT_EQ(absatz(1)->absatzlayout, normal_layout());
    EXPECT_EQ(g.b1_total_in_ram, speicher);
    EXPECT_TRUE(g.geaendert);
}

TEST(Styles, AChangeShowsInTheWindow) {
    Programm programm;
    programm.tippe("Text");
    const Dialogbediener bediener([](Dialog& dialog) {
        const Dialogbediener absatzdialog([](Dialog& absatzlayout) {
            absatzlayout.druecke("Zentriert");
            absatzlayout.druecke("OK");
        });
        dialog.druecke("Absatz");
        dialog.druecke("Weiter");
    });
    programm.menue("Layout/Absatzlayout/Erzeugen");
    EXPECT_TRUE(programm.zeigt_den_text());
}

TEST(Styles, TheChoiceGivesTheSelectedStyle) {
    const Testdokument dokument("Text");
    erzeuge_stil(g.basislayouts, "Neu_3", normal_layout());
    const t_absatz_layout* const stil = erzeuge_stil(g.basislayouts, "Neu_1", normal_layout());
    // Neu_1 and Neu_3 are taken, so the gap is filled instead of counting on to Neu_4.
    EXPECT_EQ(neuer_stilname(g.basislayouts), "Neu_2");
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_EQ(dialog.text("Vorhandene Layouts"), "Normal");
        dialog.waehle("Vorhandene Layouts", "Neu_1");
        dialog.druecke("OK");
    });
    EXPECT_EQ(auswahl_absatzlayout(g.basislayouts), stil);
}

TEST(Styles, KeepAMarkerWhereTheBaseHasAStop) {
    const Testdokument dokument("Text");
    insert_tab(t_tab_eintrag::links, ' ', 1000, normal_layout()->tabs);
    insert_tab(t_tab_eintrag::links, ' ', 3000, normal_layout()->tabs);
    t_absatz_layout& stil = *erzeuge_stil(g.basislayouts, "Liste", normal_layout());
    // One round of editing: resolve the style with its bases, change the complete tab list and
    // hand the whole layout back. The valid flags are cleared first, so aendere_stil cannot take
    // from them what belongs to the style itself.
    const auto bearbeite = [&](const std::function<void(Tabbearbeitung&)>& schritte) {
        t_absatz_layout komplett = ermittle_komplettes_absatzlayout(stil);
        komplett.gueltig = {};
        komplett.zeichen.gueltig = {};
        Tabbearbeitung bearbeitung{komplett.tabs, {}};
        schritte(bearbeitung);
        komplett.tabs = bearbeitung.tabs;
        aendere_stil(stil, komplett);
    };

    bearbeite([](Tabbearbeitung&) {});
    EXPECT_TRUE(stil.gueltig.leer());
    bearbeite([](Tabbearbeitung& tabs) { tabs.setze({2000}); });
    EXPECT_EQ(stil.tabs, (t_tabs{1, {t_tab{2000}}}));
    // 1010 is near enough to hit the stop at 1000. That stop is inherited, so a marker must keep
    // it away, while 2000 was the style's own and simply disappears.
    bearbeite([](Tabbearbeitung& tabs) { EXPECT_TRUE(tabs.loesche(1010) && tabs.loesche(2000)); });
    EXPECT_EQ(stil.tabs, (t_tabs{1, {t_tab{1000, t_tab_eintrag::geloescht}}}));
    // Deleting at the position of the marker removes the marker, and the inherited stop shows
    // again.
    bearbeite([](Tabbearbeitung& tabs) { tabs.loesche(1000); });
    EXPECT_EQ(ermittle_komplettes_absatzlayout(stil).tabs, normal_layout()->tabs);

    // A stop of its own over an inherited one, of another kind or of the same: deleted, it is gone, and the inherited
    // one with it.
    bearbeite([](Tabbearbeitung& tabs) { tabs.setze({3000, t_tab_eintrag::rechts}); });
    EXPECT_EQ(stil.tabs, (t_tabs{1, {t_tab{3000, t_tab_eintrag::rechts}}}));
    bearbeite([](Tabbearbeitung& tabs) { tabs.loesche(3000); });
    EXPECT_EQ(stil.tabs, (t_tabs{1, {t_tab{3000, t_tab_eintrag::geloescht}}}));
    EXPECT_THAT(halte(stil), ElementsAre(1000));

    // Written straight into the style, because editing stores nothing for a stop that equals the
    // inherited one.
    stil.tabs = {1, {t_tab{3000}}};
    bearbeite([](Tabbearbeitung& tabs) { tabs.loesche(3000); });
    EXPECT_EQ(stil.tabs, (t_tabs{1, {t_tab{3000, t_tab_eintrag::geloescht}}}));
    EXPECT_THAT(halte(stil), ElementsAre(1000));
}

TEST(Styles, AnOlderTabCanBeChangedAndDeletedEvenInAFullList) {
    const Testdokument dokument("Text");
    t_absatz_layout& normal = *normal_layout();
    for (int i = 1; i <= c_max_tabs; ++i)
        insert_tab(t_tab_eintrag::links, ' ', i * 1000, normal.tabs);

    Tabbearbeitung bearbeitung{normal.tabs, {}};
    bearbeitung.setze({500});  // one too many
    // Changing an existing stop needs no free place, so it works in a full list, where the new
    // stop at 500 was turned away.
    bearbeitung.setze({1000, t_tab_eintrag::rechts});
    bearbeitung.setze({2000, t_tab_eintrag::rechts});
    bearbeitung.loesche(2000);
    t_absatz_layout bearbeitet = normal;
    bearbeitet.tabs = bearbeitung.tabs;
    aendere_stil(normal, bearbeitet);
    // Normal has no base to hold off, so deleting 2000 leaves no marker: there is one entry fewer,
    // and 3000 follows 1000.
    EXPECT_EQ(normal.tabs.anzahl, c_max_tabs - 1);
    EXPECT_EQ(normal.tabs[0], (t_tab{1000, t_tab_eintrag::rechts}));
    EXPECT_EQ(normal.tabs[1], t_tab{3000});
}

TEST(Styles, TheDescriptionNamesWhatIsValid) {
    t_absatz_layout layout;
    // At 10800 units to the inch, 4252 are 1 cm and 8504 are 2 cm. A spacing of 2700 gives 10800 /
    // 2700 = 4 lines per inch, and the minus signs do not show. Valid components that are switched
    // off are named too, hence the lines with "Kein".
    layout.gueltig = Komponente::rechter_einzug | Komponente::zeilenabstand | Komponente::seitenumbruch_vorher |
                     Komponente::rahmen | Komponente::tabs;
    layout.rechter_einzug_zoll = -4252;
    layout.zeilenabstand_zoll = -2700;
    layout.rahmen = Rahmen::oben | Rahmen::unten;
    insert_tab(t_tab_eintrag::dezimal, '.', 8504, layout.tabs);
    layout.zeichen.gueltig = Attribut::kursiv | Attribut::unterstreichung | Attribut::farbe;
    layout.zeichen.unterstreichung = t_unterstreichung::doppelt;
    EXPECT_THAT(beschreibe_absatzlayout(layout),
                ElementsAre("Rechter Einzug:1 cm ", "1,5 Zg (4 LPI) 0,64 cm", "Kein  Seitenumbruch vorher",
                            "Linie oben", "Linie unten", "2 cm Dezimal Füllzeichen \".\""_t, "Kein Kursiv",
                            "Doppelt unterstrichen", "Autofarbe"));
}

}  // namespace
