#pragma once

#include "ui/editors/EditMask.h"
#include "ui/editors/EditorLine.h"

// Text typed through an edit mask (telephone numbers). Delete empties the
// whole value at once, because a mask leaves no other way to remove it.
class EditorMaskedText : public EditorLine
{
    Q_OBJECT
public:
    EditorMaskedText(const EditMask &mask, int maxLength, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

protected:
    bool keyPressed(QKeyEvent *event) override;

private:
    EditMask m_mask;
    int m_maxLength;
};
