#pragma once

#include <QStringView>

// Alphabetical order of Turkish text ignoring case, the way the company
// database orders debtor names (its Turkish collation PXW_TURK), so that a
// list the database hands over in name order needs no sorting of its own:
// a b c ç d e f g ğ h ı i j k l m n o ö p q r s ş t u ü v w x y z, with "I"
// the capital of "ı" and "İ" that of "i". Some letters with marks sort with
// a base letter as the collation has them: â å æ with a, é ê ë è with e,
// î í ì ï with ı, ñ with n, ó ò ô õ with o, û ù ú with u, ÿ with y; "ä"
// sorts as "ae" and "ß" as "ss".
// Blanks, digits and the punctuation up to "@" come before letters; "[" to
// "~" and the other characters of the Turkish Windows code page after
// them, in code page order; characters outside the code page last. Trailing
// blanks count for nothing, as in the database. Nothing is allocated, so a
// list of a hundred thousand names sorts quickly.
namespace DataGridTurkishOrder {

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compare(QStringView a, QStringView b);

} // namespace DataGridTurkishOrder
