/*
 * Asks for passwords in a text dialog, either to set a new one for the current document or to
 * check one against a given password. Both ways use `erfrage_kennwort`, where no value means
 * cancelled and an empty string is a real answer.
 */
#include "dialogs/password.h"

#include "base/messages/files.h"
#include "dialogs/input_dialogs.h"
#include "document/document.h"

namespace {

constexpr int c_hilfe_kennwort = 1073;

std::optional<std::string> erfrage_kennwort(std::string_view titel) {
    std::string eingabe;
    if (!xlies_text_ein(eingabe, string_16::kapazitaet + 1, titel, Meldung::kennwort_feld, c_hilfe_kennwort, true))
        return std::nullopt;
    return string_16(eingabe).str();
}

std::optional<std::string> erfrage_neues_kennwort() {
    for (;;) {
        std::optional<std::string> erste = erfrage_kennwort(txt(Meldung::kennwort_angeben, g.dateiname.dateiname()));
        // Cancelling and an empty password both end here; neither needs a repetition.
        if (!erste || erste->empty())
            return erste;
        std::optional<std::string> zweite = erfrage_kennwort(txt(Meldung::kennwort_wiederholen));
        // Cancelling the repetition drops the first entry as well. After a mismatch both are asked
        // for again.
        if (!zweite || zweite == erste)
            return zweite;
        gib_fehler_aus(Meldung::kennwort_nicht_bestaetigt);
    }
}

}  // namespace

void Passworteingabe() {
    const std::optional<std::string> kennwort = erfrage_neues_kennwort();
    // An unchanged password does not mark the document as changed.
    if (!kennwort || *kennwort == g.kennwort)
        return;
    g.kennwort = *kennwort;
    g.kennwort_status = true;
    Set_file_changed();
}

bool falsches_passwort(std::string_view kennwort, const Pfad& datei) {
    if (kennwort.empty())
        return false;
    while (const std::optional<std::string> eingabe =
               erfrage_kennwort(txt(Meldung::kennwort_angeben, datei.dateiname()))) {
        if (*eingabe == kennwort)
            return false;
        gib_fehler_aus(Meldung::kennwort_falsch);
    }
    return true;
}
