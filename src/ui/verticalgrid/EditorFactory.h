#pragma once

class EditorMruList;
class EditorWidget;
class QWidget;
struct VerticalGridRow;

// What an editor needs beyond the row's own description: the limits the
// field behind it sets, and the list of a most-recently-used row.
struct EditorLimits
{
    int maxLength = 0; // characters; 0 = no limit
    int decimals = 2;  // Amount
    EditorMruList *mruList = nullptr;
};

// The editor of one row, by the row's editor kind.
namespace EditorFactory {

EditorWidget *create(const VerticalGridRow &row, const EditorLimits &limits, QWidget *parent);

} // namespace EditorFactory
