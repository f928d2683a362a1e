/*
 * Shows title, author and subject of a document together with its file name and, on OK, writes
 * them to the caller's records. Cancelling returns before `info` or `name` is touched.
 */
#include "dialogs/document_info_dialog.h"

#include "base/files.h"
#include "dialogs/controls/form.h"
#include "document/document.h"

namespace {

namespace Hilfe {
constexpr int dokumenteninformation = 1037;
constexpr int dokumenteninformation_neuer_name = 1039;
}  // namespace Hilfe

}  // namespace

bool oeffne_dateidoku(t_dateidokument& info, Pfad& name, std::string_view letzte_aenderung, bool neuer_name,
                      const std::function<void()>& kennworteingabe) {
    Formular dialog("Dokumenteninformation",
                    neuer_name ? Hilfe::dokumenteninformation_neuer_name : Hilfe::dokumenteninformation);
    Feldraster inhalt = dialog.inhalt();
    auto* namensfeld = inhalt.zeile("&Dateiname:", new QLineEdit(zu_qt(name)));
    namensfeld->setEnabled(neuer_name);
    auto* titel = inhalt.zeile("&Titel:", new TOEMEdit(info.titel, info.titel.kapazitaet));
    auto* autor = inhalt.zeile("&Verfasser:", new TOEMEdit(info.autor, info.autor.kapazitaet));
    auto* thema = inhalt.zeile("Th&ema:", new TOEMEdit(info.thema, info.thema.kapazitaet));
    titel->setze_breite(48);
    if (!neuer_name) {
        inhalt.abstand();
        inhalt.anzeige("Ersterstellung:", zu_qt(info.erstelldatum));
        inhalt.anzeige("Letzte Änderung:", zu_qt(letzte_aenderung));
        // Shows 0 if there is no regular file of this name or its size cannot be read.
        inhalt.anzeige("Dateigröße:",
                       QString::number(ist_normale_datei(name) ? dateigroesse(name).value_or(0) : 0) + " Bytes");
        // Inside this block, so the button is missing with `neuer_name` even if an action was
        // passed.
        if (kennworteingabe)
            dialog.knopf("&Kennwort", kennworteingabe);
    }
    if (!dialog.ausfuehren())
        return false;

    // A name the user has not edited is left as it was, without a round trip through the field's
    // text.
    if (namensfeld->isModified())
        name = pfad_von_qt(namensfeld->text());
    const t_dateidokument vorher = info;
    info.titel = titel->GetText();
    info.autor = autor->GetText();
    info.thema = thema->GetText();
    // Compares addresses: only the record of the current document itself marks it as changed, not
    // a copy with the same contents.
    if (&info == &g.text_layout.info && info != vorher)
        Set_file_changed();
    return true;
}
