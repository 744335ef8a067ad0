#pragma once

#include "ui/editors/EditorWidget.h"

class QPlainTextEdit;

// Remarks of several lines in an entry window. Enter moves on to the next
// field like everywhere else in these windows, so lines are broken by the
// text's own wrapping rather than typed.
class MemoEntryEditor : public EditorWidget
{
    Q_OBJECT
public:
    explicit MemoEntryEditor(QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

protected:
    bool keyPressed(QKeyEvent *event) override;

private:
    QPlainTextEdit *m_text;
};
