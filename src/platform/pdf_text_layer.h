// The characters that a printed PDF file's text says. Qt tells a PDF reader what each glyph stands for by looking the
// glyph up in its font's character map, and the Symbol font's map holds the raw codes of its encoding: its Greek
// letters would read as Latin ones. This rewrites those fonts' character lists afterwards; no drawn glyph changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The file with the Symbol fonts' glyphs standing for the characters that they show; nothing when it has no such font
// or is not laid out as Qt writes it.
std::optional<QByteArray> mit_symbolzeichen(const QByteArray& pdf);

// The same for a file, which is replaced only when something changed.
void berichtige_symbolzeichen(const QString& pdf);
