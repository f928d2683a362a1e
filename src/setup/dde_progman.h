// The client of the Program Manager: it sends commands in the bracket syntax and asks for groups and their items.
// It connects on first use, and shows every failure in a box of its own. Commands, names and answers are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "platform/path.h"

// What a call to the server ends with. A server may also give codes that are not listed.
enum class t_ddefehler {
    keiner = 0,
    advise_timeout = 0x4000,
    nicht_initialisiert = 0x4003,
    falsche_benutzung = 0x4004,
    execute_timeout = 0x4005,
    ungueltiger_parameter = 0x4006,
    wenig_speicher = 0x4007,
    nicht_ausgefuehrt = 0x4009,
    keine_verbindung = 0x400A,
    systemfehler = 0x400F,
    unadvise_timeout = 0x4010,
};

class DdeServer {
public:
    virtual ~DdeServer() = default;
    virtual t_ddefehler verbinde() = 0;
    virtual t_ddefehler fuehre_aus(std::string_view befehle) = 0;
    virtual t_ddefehler erfrage(std::string_view thema, std::string& antwort) = 0;
};

// In quotation marks, with those inside doubled: no name or path can end the argument.
std::string dde_argument(std::string_view text);
std::string dde_argument(const Pfad& pfad);
std::string dde_argument(int zahl);

class DdeProgMan {
public:
    explicit DdeProgMan(DdeServer& server) : m_server(server) {}

    bool CreateGroup(std::string_view name) { return sende("CreateGroup", name); }
    bool CreateGroup(std::string_view name, const Pfad& datei) { return sende("CreateGroup", name, datei); }
    // `anzeige` is a show command from 1 to 8.
    bool ShowGroup(std::string_view name, int anzeige);
    bool DeleteGroup(std::string_view name) { return sende("DeleteGroup", name); }
    bool ReloadGroup(std::string_view name) { return sende("Reload", name); }
    // As many as wanted of: name, icon path, icon index, x, y, directory, hot key, minimize.
    bool AddItem(const Pfad& programm, const auto&... weitere) { return sende("AddItem", programm, weitere...); }
    bool ReplaceItem(std::string_view name) { return sende("ReplaceItem", name); }
    bool DeleteItem(std::string_view name) { return sende("DeleteItem", name); }
    bool ExitProgman(bool speichern) { return sende("ExitProgman", int{speichern}); }
    bool FreeForm(std::string_view befehle);

    // The answer is left in ergebnis(), as lines that end in CR LF.
    bool RequestGroups() { return erfrage("Groups"); }
    bool RequestGroup(std::string_view name);
    bool RequestItems(std::string_view name);
    const std::string& ergebnis() const { return m_ergebnis; }

private:
    bool sende(std::string_view befehl, const auto& erstes, const auto&... weitere) {
        std::string text = "[" + std::string(befehl) + "(" + dde_argument(erstes);
        ((text += "," + dde_argument(weitere)), ...);
        return FreeForm(text + ")]");
    }
    bool DdeConnect();
    bool erfrage(std::string_view thema);

    DdeServer& m_server;
    bool m_verbunden = false;
    std::string m_ergebnis;
};

// The arguments of a command or of a line of a group's description, from the front of `text` up to `ende` or the end
// of the text. What was read is removed from `text`.
std::vector<std::string> lies_dde_argumente(std::string_view& text, char ende);
