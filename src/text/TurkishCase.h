#pragma once

#include <QString>

// Case folding by Turkish rules: I pairs with ı and İ with i. The folded text
// has the length of the original, so prefixes fold to prefixes.
namespace TurkishCase {

QChar fold(QChar c);
QString fold(QStringView text);

// Whether `text` folded equals (or, with `prefix`, starts with) `foldedKey`,
// without building the folded text.
bool matches(QStringView text, QStringView foldedKey, bool prefix);

// Whether `text` folded holds `foldedNeedle` anywhere, without building the
// folded text. Fast enough to run over every row of a large list.
bool contains(QStringView text, QStringView foldedNeedle);

} // namespace TurkishCase
