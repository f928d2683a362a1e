/*
 * Converts text between code page 1252 and QString character by character, and paths by way of
 * UTF-8.
 */
#include "platform/qt_text.h"

#include "platform/code_page.h"

QString zu_qt(std::string_view text) {
    // Each byte gives exactly one QChar, so the length is final and the transform fills every
    // uninitialized place.
    QString ergebnis(std::ssize(text), Qt::Uninitialized);
    std::ranges::transform(text, ergebnis.data(), [](char zeichen) { return QChar(zu_unicode(zeichen)); });
    return ergebnis;
}

QString zu_qt(const Pfad& pfad) {
    return QString::fromStdString(pfad.utf8());
}

std::string von_qt(const QString& text) {
    // An umlaut may arrive as a letter and a combining mark.
    const QString zusammengesetzt = text.normalized(QString::NormalizationForm_C);
    std::string ergebnis;
    ergebnis.reserve(zusammengesetzt.size());
    // A character stored as a surrogate pair must give one "?", not two, so its low half is
    // skipped.
    for (const QChar zeichen : zusammengesetzt)
        if (!zeichen.isLowSurrogate())
            ergebnis += von_unicode(zeichen.unicode()).value_or('?');
    return ergebnis;
}

Pfad pfad_von_qt(const QString& pfad) {
    return Pfad(pfad.toStdString());
}
