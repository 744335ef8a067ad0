#pragma once

#include "ui/editors/EditorWidget.h"

class QHBoxLayout;
class QLineEdit;

// The frameless one-line entry most editors are made of, filling the cell.
class EditorLine : public EditorWidget
{
    Q_OBJECT
protected:
    explicit EditorLine(QWidget *parent = nullptr);

    QLineEdit *line() const { return m_line; }
    // Room right of the entry, for buttons.
    QHBoxLayout *row() const { return m_row; }

private:
    QLineEdit *m_line;
    QHBoxLayout *m_row;
};
