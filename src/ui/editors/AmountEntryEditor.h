#pragma once

#include "ui/editors/EditorAmount.h"

// The amount of an entry window: grouped as it is typed (1.234,56), two
// decimals at most, and Delete empties it at once.
class AmountEntryEditor : public EditorAmount
{
    Q_OBJECT
public:
    explicit AmountEntryEditor(QWidget *parent = nullptr);

protected:
    bool keyPressed(QKeyEvent *event) override;

private:
    void regroup();
};
