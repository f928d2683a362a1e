// The icons of data/icons, which are compiled into the programs.
#pragma once

#include <QIcon>
#include <string_view>

// By file name without ".svg".
QIcon symbol(std::string_view name);
