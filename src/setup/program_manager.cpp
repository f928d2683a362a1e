/*
 * Plays the Program Manager's side of the DDE conversation with files in the user's data folders.
 * fuehre_aus takes a command string apart and hands each command to fuehre_befehl_aus, while
 * erfrage builds its answers from the files found. File names are made of the prefix, the group
 * and the item, which is how a group's items are found again. m_gruppe links the commands:
 * creategroup, showgroup and reload set it, and the item commands work on it, so one of those
 * three has to come first.
 */
#include "setup/program_manager.h"

#include <QByteArray>

#include "base/characters.h"
#include "base/files.h"
#include "base/strings.h"
#include "platform/places.h"
#include "setup/desktop.h"

namespace {

// Marks our files among those of other programs.
constexpr std::string_view c_praefix = "morvek.";

// Safe in a file name, and without the dot that separates group and item.
std::string namensteil(std::string_view name) {
    // The underscore takes the place of the percent sign and is itself encoded, so that it stays
    // unambiguous: "Mein Text" becomes "mein_20text", "a_b" becomes "a_5Fb". Slashes and asterisks
    // are encoded as well, so a name can neither leave the folder nor widen a mask.
    return QByteArray(name.data(), std::ssize(name)).toLower().toPercentEncoding({}, "._~", '_').toStdString();
}

Pfad gruppen_ordner() {
    return pfad_benutzerdaten() / "desktop-directories";
}

std::string gruppenpraefix(std::string_view gruppe) {
    // The closing dot keeps the mask for group "a" from taking in the files of group "ab".
    return c_praefix + namensteil(gruppe) + ".";
}

Pfad gruppendatei(std::string_view gruppe) {
    return gruppen_ordner() / (gruppenpraefix(gruppe) + "directory");
}

Pfad eintragsdatei(std::string_view gruppe, std::string_view name) {
    return starter_ordner() / (gruppenpraefix(gruppe) + namensteil(name) + ".desktop");
}

std::vector<Pfad> dateien(const Pfad& ordner, const std::string& maske) {
    std::vector<Pfad> treffer;
    for (const Ordnereintrag& eintrag : liste_ordner(ordner))
        if (passt_zur_maske(eintrag.pfad.dateiname(), Pfad(maske)))
            treffer.push_back(eintrag.pfad);
    return treffer;
}

std::vector<Pfad> eintragsdateien(std::string_view gruppe) {
    return dateien(starter_ordner(), gruppenpraefix(gruppe) + "*.desktop");
}

// "Morvek" for ".../morvek".
std::string standardname(const Pfad& programm) {
    const std::string name = programm.stamm().utf8();
    return name.empty() || name[0] > 'z' ? name : grosschreiben(name.substr(0, 1)) + name.substr(1);
}

}  // namespace

// Creates both folders in advance, as the later commands write into them; if either is refused,
// the client sees a failed connection.
t_ddefehler Programmmanager::verbinde() {
    const bool bereit = erzeuge_pfad(starter_ordner()) && erzeuge_pfad(gruppen_ordner());
    return bereit ? t_ddefehler::keiner : t_ddefehler::keine_verbindung;
}

t_ddefehler Programmmanager::fuehre_aus(std::string_view befehle) {
    while (!befehle.empty()) {
        // For "[CreateGroup(Morvek)]" the bracket is at 12, so the name is the 11 characters from
        // 1 on. lies_dde_argumente must then leave `befehle` at ")]". Commands before a faulty one
        // have already taken effect.
        const std::size_t klammer = befehle.find('(');
        if (befehle[0] != '[' || klammer == std::string_view::npos)
            return t_ddefehler::nicht_ausgefuehrt;
        const std::string befehl = kleinschreiben(befehle.substr(1, klammer - 1));
        befehle.remove_prefix(klammer + 1);
        const std::vector<std::string> argumente = lies_dde_argumente(befehle, ')');
        if (!befehle.starts_with(")]") || !fuehre_befehl_aus(befehl, argumente))
            return t_ddefehler::nicht_ausgefuehrt;
        befehle.remove_prefix(2);
    }
    return t_ddefehler::keiner;
}

bool Programmmanager::fuehre_befehl_aus(std::string_view befehl, const std::vector<std::string>& argumente) {
    // Needs a vector with at least one entry. An empty first argument is refused for every
    // command, exitprogman included.
    const std::string& name = argumente.front();
    if (name.empty())
        return false;
    if (befehl == "creategroup") {
        m_gruppe = name;
        return schreibe_desktop_datei(gruppendatei(name),
                                      "[Desktop Entry]\nType=Directory\n" + desktop_zeile("Name", name));
    }
    if (IN_(befehl, "showgroup", "reload")) {
        // Set even if the group does not exist; a later additem then fails, because
        // lege_eintrag_an looks for the group's file.
        m_gruppe = name;
        return datei_existiert(gruppendatei(name));
    }
    if (befehl == "deletegroup") {
        std::ranges::for_each(eintragsdateien(name), loesche_datei);
        loesche_datei(gruppendatei(name));
        return true;
    }
    // replaceitem merely removes the old item; the new one comes with the additem that follows it.
    if (IN_(befehl, "deleteitem", "replaceitem")) {
        const bool vorhanden = datei_existiert(eintragsdatei(m_gruppe, name));
        loesche_datei(eintragsdatei(m_gruppe, name));
        return vorhanden;
    }
    return befehl == "additem" ? lege_eintrag_an(argumente) : befehl == "exitprogman";
}

// A launcher has no place for the position, the hot key and starting minimised.
bool Programmmanager::lege_eintrag_an(std::vector<std::string> argumente) const {
    enum { befehlszeile, eintragsname, symbolpfad, symbolindex, x, y, arbeitsordner, anzahl };
    // Missing arguments become empty strings and surplus ones are dropped, so each index of the
    // enum is valid. With nothing but "/opt/morvek" given, the item is called "Morvek" and its
    // symbol "morvek".
    argumente.resize(anzahl);
    const Pfad programm(argumente[befehlszeile]);
    const std::string name = argumente[eintragsname].empty() ? standardname(programm) : argumente[eintragsname];
    std::string text =
        startertext(name, programm, argumente[symbolpfad].empty() ? programm.stamm().utf8() : argumente[symbolpfad]);
    if (!argumente[arbeitsordner].empty())
        text += desktop_zeile("Path", argumente[arbeitsordner]);
    // The group is checked first, so that no launcher is written without one.
    return datei_existiert(gruppendatei(m_gruppe)) && schreibe_desktop_datei(eintragsdatei(m_gruppe, name), text);
}

t_ddefehler Programmmanager::erfrage(std::string_view thema, std::string& antwort) {
    if (thema == "Groups") {
        // The names come from the entries' Name lines, since the file names have lost their
        // capitals.
        for (const Pfad& datei : dateien(gruppen_ordner(), c_praefix + "*.directory"))
            antwort += lies_desktop_wert(datei, "Name") + "\r\n";
        return t_ddefehler::keiner;
    }
    if (!datei_existiert(gruppendatei(thema)))
        return t_ddefehler::nicht_ausgefuehrt;
    antwort = dde_argument(thema) + "," + dde_argument(gruppendatei(thema)) + "\r\n";
    for (const Pfad& datei : eintragsdateien(thema))
        antwort += dde_argument(lies_desktop_wert(datei, "Name")) + "," +
                   dde_argument(lies_desktop_wert(datei, "Exec")) + "\r\n";
    return t_ddefehler::keiner;
}
