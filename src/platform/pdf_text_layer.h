// The characters that a printed PDF file's text says. Qt tells a PDF reader what each glyph stands for by looking the
// glyph up in its font's character map. The Symbol font's map holds the raw codes of its encoding, and the formula
// fonts' maps hold their codes of code page 1252: their Greek letters and signs would read as Latin letters. This
// rewrites those fonts' character lists afterwards, from the tables of what their codes show; no drawn glyph changes.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// The file with the glyphs of the Symbol and formula fonts standing for the characters that they show, as the pieces
// that follow each other in it: the lists written anew, and between them the file's own bytes, which are not copied
// and are valid as long as `pdf` is. Nothing when no character changes, or when the file is not laid out as Qt writes
// it.
std::optional<std::vector<QByteArray>> symbolzeichen_stuecke(const QByteArray& pdf);

// The same pieces joined.
std::optional<QByteArray> mit_symbolzeichen(const QByteArray& pdf);
