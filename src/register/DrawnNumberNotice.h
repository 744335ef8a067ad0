#pragma once

#include <QString>

class QWidget;

// Tells the user that the number a new row showed was given to another
// desk's row in the meantime, and which number the row got instead.
namespace DrawnNumberNotice {

// A note (FisNoCounters::TakipNo) or a collection (TahsilatNo).
QString forRow(int selector, const QString &proposed, const QString &drawn);
// The notes of an instalment plan: `taken` is the first number the plan
// expected and did not get; the plan's notes got `first` to `last`.
QString forInstalments(const QString &taken, const QString &first, const QString &last);

void show(QWidget *parent, const QString &text);

} // namespace DrawnNumberNotice
