#pragma once

#include <QStringView>

// Alphabetical order of Turkish text ignoring case: a b c ç d e f g ğ h ı i
// j k l m n o ö p r s ş t u ü v y z, with "I" the capital of "ı" and "İ"
// that of "i". Letters with other marks (â, î, û) sort with their base
// letter. Blanks, digits and punctuation come before letters. Nothing is
// allocated, so a list of a hundred thousand names sorts quickly.
namespace DataGridTurkishOrder {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(QStringView a, QStringView b);

} // namespace DataGridTurkishOrder
