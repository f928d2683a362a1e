/*
 * Carries out an installation in one pass: Main either sets up a workstation for a program that is
 * already unpacked or copies from disks, and both ways end with the program group. The steps hand
 * on a bool, and the first one that fails or is cancelled ends the run; nothing done before it is
 * taken back. m_grundpfad starts as the source folder and becomes the target once the user has
 * chosen one, so programm() and ordner() give different answers before and after that point.
 * bereite_zielordner_vor stands outside this sequence and prepares a folder before it is accepted
 * as the target.
 */
#include "setup/installation.h"

#include "base/files.h"
#include "platform/places.h"
#include "setup/copy_list.h"
#include "setup/desktop.h"
#include "setup/messages.h"
#include "setup/profile.h"
#include "setup/program_manager.h"

namespace {

constexpr i64 c_mindestplatz = 6 * 1024 * 1024;
constexpr std::string_view c_gruppe = "Morvek";

// The family name is both what font_ist_vorhanden looks for and the key written to WIN.INI; the
// file is then taken from m_grundpfad.
constexpr std::pair<std::string_view, std::string_view> c_formelfonts[] = {{"Zazir EZ", "MATHE.TTF"},
                                                                           {"Deduz 1 IV", "MATHE1.TTF"}};

bool bejaht(std::string_view frage) {
    return gib_fehler_aus(frage, t_erwarte_fehlerantworten::ja_nein) == t_fehlerantwort::ja;
}

// Gives false in every case, so that a caller can report the file and fail in one return
// statement.
bool melde_auspackfehler(const Pfad& quelle) {
    gib_fehler_aus(insert_string_for_a("Fehler beim Auspacken von\n@", quelle.text()));
    return false;
}

// Without m4.exe in the folder, or without the user's yes, nothing is deleted. Otherwise the
// listed files go, while the folders and whatever else is in them stay.
void loesche_alte_dos_installation(const Pfad& ordner) {
    if (!datei_existiert(datei_im_ordner(ordner, "m4.exe")) ||
        !bejaht("Sollen die alte Morvek IV (DOS) Installation gelöscht werden?"_t))
        return;
    for (const char* const name : {"m4.exe", "morvek.exe", "install.exe", "install.dat"})
        loesche_datei(datei_im_ordner(ordner, name));
    for (const char* const name :
         {"wb.dat", "fast.wb", "hpgl.fnt", "help.txt", "printer.txt", "meldung.dat", "truetype.dat", "main.pcx"})
        loesche_datei(datei_im_ordner(datei_im_ordner(ordner, "sys"), name));
}

class Installation {
public:
    Installation(const Pfad& quellordner, Installationsanzeige& anzeige, const t_zielsystem& zielsystem)
        : m_quellordner(quellordner), m_grundpfad(quellordner), m_anzeige(anzeige), m_system(zielsystem) {}

    bool Main() {
        // m_grundpfad still names the source folder here, so this asks whether the program itself
        // lies there. After installiere_von_disketten the same call would look in the target,
        // hence the result is taken first.
        const bool netzinstallation = ist_normale_datei(programm());
        if (!(netzinstallation ? richte_arbeitsplatz_ein() : installiere_von_disketten()))
            return false;
        m_anzeige.show_text(0, "Ok");
        m_anzeige.show_text(1, "");
        // Comes after the fallible steps, so that a run that broke off leaves SYSTEM.INI
        // untouched.
        if (!m_system.windows_95)
            erzeuge_eintrag_in_system_ini(pfad_private(), ordner(t_zielordner::system));
        CmCreateGroup();
        gib_fehler_aus("Morvek ist nun installiert!");
        // neustart is empty by default, and calling an empty std::function throws: whoever sets
        // windows_95 to false has to supply it.
        if (!m_system.windows_95 && bejaht("Damit die Änderungen der Installation wirksam werden, muß Windows neu "
                                           "gestartet werden.\nSoll Windows jetzt neu gestartet werden?"_t))
            m_system.neustart();
        return true;
    }

private:
    Pfad programm() const { return m_grundpfad / c_programmname; }

    Pfad ordner(t_zielordner art) const {
        switch (art) {
        case t_zielordner::programm:
            return m_grundpfad;
        case t_zielordner::texte:
            return m_grundpfad / "TEXTE";
        case t_zielordner::windows:
            return pfad_private();
        case t_zielordner::system:
            return pfad_private() / "SYSTEM";
        case t_zielordner::win32s:
            return pfad_private() / "SYSTEM/WIN32S";
        }
        return m_grundpfad;
    }

    bool richte_arbeitsplatz_ein() {
        if (!bejaht("Soll von der Netzwerkinstallation von Morvek IV\n"
                    "eine Installation für Ihren Arbeitsplatz durchgeführt werden?"_t))
            return false;
        zeige_beginn();
        return registriere_fonts_und_endung();
    }

    bool installiere_von_disketten() {
        const std::optional<Pfad> ziel = m_anzeige.frage_zielordner();
        if (!ziel)
            return false;
        m_grundpfad = *ziel;
        // A negative number from freier_platz does not stop the installation; 0 to 6,291,455 bytes
        // do.
        if (const i64 frei = m_system.freier_platz(m_grundpfad); frei >= 0 && frei < c_mindestplatz) {
            gib_fehler_aus(Meldung::zu_wenig_platz_fuer_installation);
            return false;
        }
        zeige_beginn();
        // Has to run before the first copy, as it would otherwise delete new files that bear one
        // of the old names.
        loesche_alte_dos_installation(m_grundpfad);
        // The order matters: the registration reads the fonts from the target folder, so they must
        // have been copied by then, and the last two groups wait until the second disk is in. The
        // && chain keeps this order and skips the rest after a failure.
        return kopiere(c_programm_und_fonts) && registriere_fonts_und_endung() && kopiere(c_rest_der_ersten_diskette) &&
               warte_auf_zweite_diskette() && (m_system.windows_95 || kopiere(c_win32s_dateien)) &&
               kopiere(c_zweite_diskette);
    }

    void zeige_beginn() { m_anzeige.show_text(0, "Installation läuft ..."_t); }

    bool warte_auf_zweite_diskette() const {
        // Asks again until the marker file turns up. If it is in the source folder from the start,
        // no question appears.
        while (!datei_existiert(datei_im_ordner(m_quellordner, c_kennung_zweite_diskette)))
            if (gib_fehler_aus("Bitte legen Sie die zweite Diskette ein.", t_erwarte_fehlerantworten::ok_abbruch) !=
                t_fehlerantwort::ok)
                return false;
        return true;
    }

    // Has to add up the same groups that installiere_von_disketten copies, including the condition
    // for Win32s; otherwise the progress bar stops short of its end or is sent past it.
    int anzahl_dateien() const {
        return static_cast<int>(c_programm_und_fonts.size() + c_rest_der_ersten_diskette.size() +
                                (m_system.windows_95 ? 0 : c_win32s_dateien.size()) + c_zweite_diskette.size());
    }

    bool kopiere(std::span<const t_kopiereintrag> eintraege) {
        // all_of stops at the first file that fails, so the rest of the group is not tried.
        return std::ranges::all_of(eintraege, [this](const t_kopiereintrag& eintrag) { return do_it(eintrag); });
    }

    bool do_it(const t_kopiereintrag& eintrag) {
        const Pfad quelle = datei_im_ordner(m_quellordner, eintrag.quelle);
        // A program's name is exact; the program finds its data files in any case.
        const Pfad ziel = eintrag.ausfuehrbar ? ordner(eintrag.ordner) / eintrag.name
                                              : datei_im_ordner(ordner(eintrag.ordner), eintrag.name);
        m_anzeige.show_text(1, quelle.text() + " -> " + ziel.text());
        if (!installiere_datei(eintrag, quelle, ziel))
            return melde_auspackfehler(quelle);
        // m_erledigt runs on across all groups, so the bar does not start again with each of them.
        m_anzeige.zeige_fortschritt(++m_erledigt, anzahl_dateien());
        return true;
    }

    bool registriere_fonts_und_endung() const {
        const Pfad win_ini = datei_im_ordner(pfad_private(), "WIN.INI");
        for (const auto& [familie, name] : c_formelfonts) {
            // A font that is already there is neither copied nor entered in WIN.INI again.
            if (font_ist_vorhanden(familie))
                continue;
            const Pfad datei = datei_im_ordner(m_grundpfad, name);
            const std::optional<Pfad> registriert = registriere_font(datei);
            if (!registriert)
                return melde_auspackfehler(datei);
            schreibe_profil(win_ini, "Fonts", familie, registriert->utf8());
        }
        melde_geaenderte_fonts();
        // In this section the caret stands for the document's name without its extension: a
        // program /opt/morvek gives "MVK=/opt/morvek ^.MVK".
        schreibe_profil(win_ini, "Extensions", "MVK", programm().utf8() + " ^.MVK");
        registriere_dokumenttyp(programm());
        return true;
    }

    // The client reports its own failures; the program works without its group.
    void CmCreateGroup() const {
        Programmmanager server;
        DdeProgMan manager(server);
        // A group from an earlier installation goes first, so that its old items do not stay
        // beside the new one.
        if (manager.RequestGroups() && manager.ergebnis().find(c_gruppe) != std::string::npos)
            manager.DeleteGroup(c_gruppe);
        manager.CreateGroup(c_gruppe);
        manager.ShowGroup(c_gruppe, 1);
        // Comes last because an item goes into the group that was last created or shown.
        manager.AddItem(programm());
    }

    const Pfad m_quellordner;
    Pfad m_grundpfad;
    Installationsanzeige& m_anzeige;
    // A reference is enough even for the default argument of installiere: that temporary lives
    // until the call has returned, and the Installation object is gone by then.
    const t_zielsystem& m_system;
    int m_erledigt = 0;
};

}  // namespace

bool bereite_zielordner_vor(const Pfad& ordner) {
    const Pfad probe = ordner / "$TEST.$";
    // A relative path is refused before anything is created. The empty probe file then shows that
    // the folder can be written to as well, which an existing read-only folder would not reveal.
    // Folders made before a later step fails are left there.
    if (ordner.ist_absolut() && erzeuge_pfad(ordner / "DB") && versuche_datei_zu_schreiben(probe, {})) {
        loesche_datei(probe);
        if (erzeuge_pfad(ordner / "TEXTE"))
            return true;
    }
    gib_fehler_aus(insert_string_for_a(
        "Der Pfad\n\"@\"\nkann nicht angelegt werden.\nMöglicherweise existiert das Laufwerk nicht\n"
        "oder der Pfad entspricht nicht der MS-DOS\nNamenskonvention (max. 8 Zeichen pro Pfadebene)."_t,
        ordner.text()));
    return false;
}

bool installiere(const Pfad& quellordner, Installationsanzeige& anzeige, const t_zielsystem& zielsystem) {
    return Installation(quellordner, anzeige, zielsystem).Main();
}
