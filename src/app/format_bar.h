// The format bar: shows the layout at the cursor, and applies what the user picks.
#pragma once

#include <QToolBar>
#include <array>
#include <functional>

#include "app/menu_id.h"

class Aktionen;
class TComboBox_ZQ;

class Formatleiste : public QToolBar {
public:
    Formatleiste(const Aktionen& aktionen, const std::function<void()>& fokus_zum_text);

    void Zeige_aktuellen_zustand_in_control_zeile();
    void naechste_tabart();

    // Alt+V, Alt+Y and Alt+J open the boxes; false for any other key.
    bool oeffne_box(const QKeyEvent& taste);

private:
    void fuege_knoepfe_an(std::initializer_list<t_menue_id> knoepfe);

    const Aktionen& aktionen_;
    std::array<TComboBox_ZQ*, 3> m_Combo{};  // layout, font, size
};
