// Text and paths on their way to and from Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/path.h"

QString zu_qt(std::string_view text);
QString zu_qt(const Pfad& pfad);

// What code page 1252 lacks becomes "?".
std::string von_qt(const QString& text);
Pfad pfad_von_qt(const QString& pfad);
