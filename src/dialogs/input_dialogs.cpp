#include "dialogs/input_dialogs.h"

#include "base/characters.h"
#include "base/messages/dialogs.h"
#include "dialogs/controls/form.h"
#include "dialogs/controls/lists.h"
#include "document/document.h"
#include "document/markers.h"
#include "layout/fields.h"

namespace {

namespace Hilfe {
constexpr int gehe_zu_seite = 1013;
constexpr int gehe_zu = 1014;
constexpr int querverweis = 1024;
constexpr int statistik = 1030;
constexpr int fussnote_erzeugen = 1031;
constexpr int spaltenanzahl = 1105;
}  // namespace Hilfe

struct t_verweiszeile {
    std::string text;
    u16 nummer;
};

std::vector<t_verweiszeile> sortierte_verweise() {
    std::vector<t_verweiszeile> zeilen;
    for (std::size_t i = 0; i < sichtbare_verweistabelle().size(); ++i)
        if (const auto nummer = static_cast<u16>(i + 1); sichtbare_verweistabelle()[i].benutzt)
            zeilen.push_back({liefere_verweisdaten(nummer).text, nummer});
    std::ranges::stable_sort(zeilen, [](const auto& a, const auto& b) { return qy_strcmp(a.text, b.text) < 0; });
    return zeilen;
}

}  // namespace

bool num_dialog(u16& wert, u16 minimum, u16 maximum, t_meldung titel, int hilfe) {
    Formular dialog(zu_qt(txt(titel)), hilfe);
    auto* feld = dialog.inhalt().zeile("&Wert:", new Zahlfeld(wert));
    dialog.bei_ok([&] {
        const std::optional<i32> zahl = feld->lies(minimum, maximum);
        if (zahl)
            wert = static_cast<u16>(*zahl);
        return zahl.has_value();
    });
    return dialog.ausfuehren();
}

bool gehe_zu_seite_dialog(u16& seite) {
    seite = 1;
    return num_dialog(seite, 1, 65535, Meldung::gehe_zu_seite, Hilfe::gehe_zu_seite);
}

bool eingabe_spaltenanzahl(u16& spalten) {
    spalten = 2;
    return num_dialog(spalten, 2, 32, Meldung::spaltenanzahl, Hilfe::spaltenanzahl);
}

bool fussnote_dialog(std::string& zeichen) {
    Formular dialog("Fußnote erzeugen", Hilfe::fussnote_erzeugen);
    auto* feld = dialog.inhalt().zeile("&Zeichen:", new Textfeld({}, 8));
    auto* automatisch = dialog.inhalt().kaestchen("&Automatisch numerieren", true);
    verbinde_mit_automatik(feld, automatisch);
    if (!dialog.ausfuehren())
        return false;
    if (automatisch->an() || !feld->wert().empty())
        zeichen = feld->wert();
    return true;
}

bool querverweisdialog(u16& nummer, bool& springen) {
    const std::vector<t_verweiszeile> verweise = sortierte_verweise();
    Formular dialog("Querverweis", Hilfe::querverweis);
    auto* liste = dialog.inhalt().darunter("&Querverweis", new TKalumList(10, 48));
    for (const t_verweiszeile& verweis : verweise) {
        const int zeile = liste->AddString(verweis.text);
        if (zeile == 0 || verweis.nummer == nummer)
            liste->waehle(zeile);
    }
    liste->bei_doppelklick([&] { dialog.accept(); });
    QPushButton* const gehe_zu = dialog.knopf("&Gehe zu", [&] {
        springen = true;
        dialog.accept();
    });
    dialog.ok_knopf()->setEnabled(!verweise.empty());
    gehe_zu->setEnabled(!verweise.empty() && g.dokumentenart == t_dokumentenart::hauptdokument);
    if (!dialog.ausfuehren())
        return false;
    nummer = verweise[liste->currentRow()].nummer;
    return true;
}

bool marker_dialog(u16& nummer) {
    constexpr std::size_t textlaenge = 32;
    Formular dialog("Gehe zu Positionen", Hilfe::gehe_zu);
    auto* liste = dialog.inhalt().darunter("&Position", new TKalumList(c_max_marker, textlaenge));
    for (const t_marker& marker : g_marker_table)
        liste->AddString(give_text_of_marker(marker, textlaenge));
    liste->waehle(0);
    liste->bei_doppelklick([&] { dialog.accept(); });
    dialog.ok_knopf()->setEnabled(!g_marker_table.empty());
    if (!dialog.ausfuehren())
        return false;
    nummer = static_cast<u16>(liste->currentRow() + 1);
    return true;
}

bool xlies_text_ein(std::string& text, int laenge, std::string_view titel, t_meldung beschriftung, int hilfe,
                    bool kennwort) {
    Formular dialog(zu_qt(titel), hilfe);
    auto* feld =
        dialog.inhalt().zeile(zu_qt(txt(beschriftung)), new Textfeld(kennwort ? oem_to_ansi(text) : text, laenge - 1));
    if (kennwort)
        feld->setEchoMode(QLineEdit::Password);
    // The caption names the file here, and the title bar also holds the icon and three buttons.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(zu_qt(titel)) + 120);
    if (!dialog.ausfuehren())
        return false;
    text = kennwort ? ansi_to_oem(grosschreiben(feld->wert())) : feld->wert();
    return true;
}

bool TTextinput::ausfuehren(std::string& text) const {
    Formular dialog(zu_qt(titel), hilfe);
    dialog.ok_knopf()->setText("&OK");
    dialog.abbruch_knopf()->setText("&Abbruch");
    auto* feld = dialog.inhalt().darunter(zu_qt(beschriftung), new Textfeld(text, hoechstlaenge));
    const Kaestchen* const kaestchen = option ? dialog.inhalt().kaestchen(zu_qt(optionstext), *option) : nullptr;
    dialog.bei_ok([&] { return !pruefung || pruefung(feld->wert()) || weise_zurueck(feld); });
    if (!dialog.ausfuehren())
        return false;
    text = feld->wert();
    if (option)
        *option = kaestchen->an();
    return true;
}

void statistik_fenster(i64 textzeichen, i64 fuellzeichen, i64 woerter, i64 saetze, i64 absaetze) {
    Formular dialog("Statistik", Hilfe::statistik);
    const std::pair<const char*, i64> zeilen[] = {{"Textzeichen:", textzeichen},
                                                  {"Füllzeichen:", fuellzeichen},
                                                  {"Zeichen:", textzeichen + fuellzeichen},
                                                  {"Wörter:", woerter},
                                                  {"Sätze:", saetze},
                                                  {"Absätze:", absaetze}};
    for (const auto& [beschriftung, anzahl] : zeilen)
        dialog.inhalt().anzeige(beschriftung, QString::number(anzahl))->setAlignment(Qt::AlignRight);
    dialog.abbruch_knopf()->hide();
    dialog.ausfuehren();
}
