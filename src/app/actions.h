// One QAction for each menu item and button, shared by the menus and the bars; and the accelerators.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "app/menu_id.h"

class QAction;
class QKeyEvent;
class QObject;
class QWidget;

class Aktionen {
public:
    Aktionen(QObject* besitzer, const std::function<void(t_menue_id)>& gewaehlt);

    QAction* operator[](t_menue_id id) const { return aktionen_.at(id); }

    // Enables or disables the items of a menu or bar for the present state.
    static void pruefe(const QWidget& menue_oder_leiste);
    static std::optional<t_menue_id> id_von(const QAction& aktion);

private:
    std::map<t_menue_id, QAction*> aktionen_;
};

std::optional<t_menue_id> beschleuniger(const QKeyEvent& taste);
