#pragma once

#include "ui/editors/EditorLine.h"

// An amount as a Turkish user types it ("1.234,56"), shown while editing with
// thousands separators and the column's decimals.
class EditorAmount : public EditorLine
{
    Q_OBJECT
public:
    EditorAmount(int decimals, bool zeroWhenEmpty, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

private:
    int m_decimals;
    bool m_zeroWhenEmpty;
};
