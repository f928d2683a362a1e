/*
 * Converts between code page 1252 and UTF-8 by way of Qt's strings.
 */
#include "platform/code_page.h"

#include "platform/qt_text.h"

std::string zu_utf8(std::string_view text) {
    return zu_qt(text).toStdString();
}

std::string von_utf8(std::string_view utf8) {
    return von_qt(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
}
