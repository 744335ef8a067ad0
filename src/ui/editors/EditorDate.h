#pragma once

#include "ui/editors/EditorLine.h"

// A date typed as day.month.year into a mask; a day that does not exist is
// refused rather than stored.
class EditorDate : public EditorLine
{
    Q_OBJECT
public:
    explicit EditorDate(QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;
};
