// The Program Manager of a freedesktop desktop: it keeps a group as a directory entry and each item as a launcher.
#pragma once

#include "setup/dde_progman.h"

class Programmmanager final : public DdeServer {
public:
    t_ddefehler verbinde() override;
    t_ddefehler fuehre_aus(std::string_view befehle) override;
    t_ddefehler erfrage(std::string_view thema, std::string& antwort) override;

private:
    bool fuehre_befehl_aus(std::string_view befehl, const std::vector<std::string>& argumente);
    bool lege_eintrag_an(std::vector<std::string> argumente) const;

    std::string m_gruppe;  // where items go: the one last created or shown
};
