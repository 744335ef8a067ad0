#pragma once

#include "ui/editors/EditorText.h"

class QToolButton;

// Free text with a "…" button beside it, which asks the grid's owner to
// fill the value some other way (a card window, for example).
class EditorEllipsisText : public EditorText
{
    Q_OBJECT
public:
    explicit EditorEllipsisText(int maxLength, QWidget *parent = nullptr);

    void setButtonEnabled(bool enabled);

signals:
    void ellipsisClicked();

private:
    QToolButton *m_button;
};
