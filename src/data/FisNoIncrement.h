#pragma once

#include <QString>

// The number after `number` in a document counter: from the last character
// leftwards, a digit or an upper-case Latin letter steps to the next one and
// stops, "9" and "Z" wrap to "0" and "A" and carry on, any other character is
// passed over. The length never changes, so "999999" is followed by "000000"
// and a text without digits or capitals by itself.
QString incrementFisNo(const QString &number);

// Whether `candidate` lies after `stored` in the order the increment walks:
// both have the same length and the same characters where the increment
// passes over them, and at the first counting position where they differ
// (digits against digits, capitals against capitals) `candidate` is the
// higher. Texts of different patterns are not ordered: false.
bool isFisNoBeyond(const QString &candidate, const QString &stored);
