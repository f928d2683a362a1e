// SETUP's window: it fills the screen, takes no input itself and shows how far the installation is.
#pragma once

#include <QWidget>
#include <array>

#include "setup/installation.h"

class QLabel;
class QProgressBar;

inline constexpr std::string_view c_setup_titel = "Installation Morvek IV";

class TFirstWindow final : public QWidget, public Installationsanzeige {
public:
    // `Main` is called once, after the window has first been painted.
    explicit TFirstWindow(std::function<void(TFirstWindow&)> Main);

    std::optional<Pfad> frage_zielordner() override;
    void show_text(int zeile, std::string_view text) override;
    void zeige_fortschritt(int erledigt, int gesamt) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(TFirstWindow&)> m_main;
    std::array<QLabel*, 2> m_zeilen;
    QProgressBar* m_fortschritt;
};
