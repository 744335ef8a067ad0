#pragma once

#include <QString>

// The number after `number` in a document counter: from the last character
// leftwards, a digit or an upper-case Latin letter steps to the next one and
// stops, "9" and "Z" wrap to "0" and "A" and carry on, any other character is
// passed over. The length never changes, so "999999" is followed by "000000"
// and a text without digits or capitals by itself.
QString incrementFisNo(const QString &number);
