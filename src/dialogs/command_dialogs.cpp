/*
 * Holds several small modal dialogs that are built on the stack, run to their end and pass their
 * result back through a reference. The choices of special characters and breaks share one radio
 * button form and differ only in their title and table of entries. The system information merely
 * displays values gathered when it opens. The formula interpreter stays open after each
 * calculation and leaves the computing to the function it is given.
 */
#include "dialogs/command_dialogs.h"

#include "base/character_classes.h"
#include "base/memory_count.h"
#include "base/messages/mailmerge.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "document/open_documents.h"
#include "platform/file_system.h"

#include <QGridLayout>
#include <QStorageInfo>
#include <QSysInfo>

#include <pthread.h>

namespace {

namespace Hilfe {
constexpr int formelinterpreter = 1011;
constexpr int serienbrieffeld = 1028;
}  // namespace Hilfe

// `code` serves both as the value of the radio button and as the character handed back, so codes
// within one offer must differ.
struct t_sonderzeichen {
    const char* beschriftung;
    const char* tasten;
    char code;
};

// `angebot` must not be empty, since its first entry is preselected. Cancel leaves `zeichen`
// unchanged.
bool waehle_sonderzeichen(const QString& titel, std::initializer_list<t_sonderzeichen> angebot, char& zeichen) {
    Formular dialog(titel, Formular::ohne_hilfe);
    QGridLayout* const raster = dialog.inhalt().raster();
    raster->setHorizontalSpacing(30);
    auto* wahl = new Optionsgruppe(&dialog);
    for (int zeile = 0; const auto& [beschriftung, tasten, code] : angebot) {
        raster->addWidget(wahl->option(beschriftung, code), zeile, 0);
        raster->addWidget(new QLabel(tasten), zeile++, 1);
    }
    wahl->setze(angebot.begin()->code);
    if (!dialog.ausfuehren())
        return false;
    // A value can be expected here because an option was set before the dialog ran, and radio
    // buttons can be switched but not cleared by clicking.
    zeichen = static_cast<char>(*wahl->wert());
    return true;
}

// Gives the mount points of network volumes separated by blanks, or an empty string if there are
// none.
std::string netzlaufwerke() {
    QStringList orte;
    for (const QStorageInfo& laufwerk : QStorageInfo::mountedVolumes())
        if (ist_netzwerk(pfad_von_qt(laufwerk.rootPath())))
            orte.append(laufwerk.rootPath());
    return von_qt(orte.join(u' '));
}

// Gives the bytes left on the calling thread's stack, or 0 if its attributes cannot be obtained.
i64 freier_stapel() {
    pthread_attr_t eigenschaften;
    if (pthread_getattr_np(pthread_self(), &eigenschaften) != 0)
        return 0;
    void* ende = nullptr;
    std::size_t groesse = 0;
    // This yields the lowest address of the stack, which is the far end because the stack grows
    // downwards. With a lowest address of 1000 and the current frame at 9000, 8000 bytes are left.
    // `groesse` is there only because the call demands it.
    pthread_attr_getstack(&eigenschaften, &ende, &groesse);
    // pthread_getattr_np may allocate memory for the attributes, so they have to be destroyed
    // after use.
    pthread_attr_destroy(&eigenschaften);
    return static_cast<char*>(__builtin_frame_address(0)) - static_cast<char*>(ende);
}

}  // namespace

bool oeffne_sonderzeichenfenster(char& zeichen) {
    return waehle_sonderzeichen("Sonderzeichen",
                                {{"Hartes &Leerzeichen", "Umschalt+Strg+Leerzeichen", Steuerzeichen::hartes_blank},
                                 {"Hartes &Minus", "Umschalt+Strg+Minus", Steuerzeichen::hartes_minus},
                                 {"&Trenn-Minus", "Strg+Minus", Steuerzeichen::trennstrich}},
                                zeichen);
}

bool oeffne_umbruechefenster(char& zeichen) {
    return waehle_sonderzeichen("Umbrüche",
                                {{"Harter &Zeilenumbruch", "Umschalt+Return", Steuerzeichen::zeilenumbruch},
                                 {"Harter &Seitenumbruch", "Strg+Return", Steuerzeichen::seitenumbruch},
                                 {"Harter Spalten&umbruch", "Umschalt+Strg+S", Steuerzeichen::spaltenumbruch}},
                                zeichen);
}

bool oeffne_syteminfofenster() {
    Formular dialog("Systeminfo", Formular::ohne_hilfe);
    // The 7 stands for the fixed rows below, four with values and three blank. Adding or removing
    // one means changing the number. Each possible document adds one more.
    auto* liste = dialog.inhalt().dazu(new TKalumList(7 + c_max_dokumente, 46));
    liste->SetTabsStops({1, 23});
    liste->setAccessibleName("Systeminfo");
    const auto zeile = [liste](std::string_view name, std::string_view wert) {
        // The leading tab moves the name to the first tab stop, the second tab moves the value to
        // the other one, so the values line up in a column.
        liste->AddString("\t"_t + name + "\t" + wert);
    };
    const auto bytes = [](i64 anzahl) { return str1(anzahl) + " Bytes"; };

    // Keeps the first two parts of the kernel version: "6.8.0" becomes "6.8".
    zeile("Windows-Version", von_qt(QSysInfo::kernelVersion().section(u'.', 0, 1)));
    liste->AddString({});
    zeile("Netzwerk", netzlaufwerke());
    liste->AddString({});
    zeile("malloc()", bytes(g_malloc_speicher));
    zeile("Stack", bytes(freier_stapel()));
    liste->AddString({});
    // Slots count from 1 up to and including the maximum. Empty ones are skipped before their
    // document is accessed.
    for (int slot = 1; slot <= c_max_dokumente; ++slot)
        if (slot_belegt(slot))
            zeile(dokument_im_slot(slot).dateiname.dateiname().text(), bytes(dokument_im_slot(slot).b1_total_in_ram));
    return dialog.ausfuehren();
}

bool oeffne_serienbrief_selektor_fenster(std::string& feldname) {
    Formular dialog("Serienbrief-Feld", Hilfe::serienbrieffeld);
    auto* combo = dialog.inhalt().zeile("&Selektorname:", (new TKalumCombo)->mit_eingabe(31));
    using namespace Meldung;
    for (const t_meldung name :
         {kundenfeld_nummer, kundenfeld_vorname, kundenfeld_name, kundenfeld_zusatz, kundenfeld_strasse, kundenfeld_ort,
          kundenfeld_telefon, kundenfeld_fax, kundenfeld_anrede1, kundenfeld_anrede2, kundenfeld_sonstiges1,
          kundenfeld_sonstiges2, kundenfeld_sonstiges3, kundenfeld_gruppe}) {
        combo->AddString(txt(name));
        if (name == kundenfeld_vorname)
            combo->AddString(txt(name) + '!');  // with a blank behind it, unless it is empty
    }
    // Makes the open list tall enough for all 15 entries, the 14 names and the extra one with `!`,
    // without scrolling.
    combo->setMaxVisibleItems(combo->count());
    // Cleared before the dialog runs, so after Cancel the caller has an empty string and not its
    // earlier name.
    feldname.clear();
    if (!dialog.ausfuehren())
        return false;
    // The field can be typed in, so the name need not be one from the list.
    feldname = combo->wert();
    return true;
}

void Zq_calc(const std::function<std::string(std::string_view)>& berechne) {
    Formular dialog("Formelinterpreter", Hilfe::formelinterpreter);
    auto* formel = dialog.inhalt().darunter("&Formel:", new Textfeld);
    formel->setze_breite(56);
    dialog.ok_knopf()->setText("&Rechnen");
    // Each calculation replaces the formula with its result and selects it, so the next input
    // overwrites it. The handler always gives false, which keeps OK from ending the dialog. That
    // is why the result of ausfuehren is not used.
    dialog.bei_ok([&] {
        formel->setze(berechne(formel->wert()));
        formel->setFocus();
        formel->selectAll();
        return false;
    });
    dialog.ausfuehren();
}
