/*
 * Declares the one-line free-text editor, whose result is its typed text limited by maxLength.
 */
#pragma once

#include "ui/editors/EditorLine.h"

// Free text of one line.
class EditorText : public EditorLine
{
    Q_OBJECT
public:
    explicit EditorText(int maxLength, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

private:
    int m_maxLength;
};
