#pragma once

#include "ui/editors/EditorLine.h"

// A whole number as a Turkish user types it ("1.250" or "1250").
class EditorInteger : public EditorLine
{
    Q_OBJECT
public:
    explicit EditorInteger(bool zeroWhenEmpty, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

private:
    bool m_zeroWhenEmpty;
};
