#pragma once

#include "ui/editors/EditorLine.h"

// A password typed hidden. The stored value is never put into the entry:
// it opens empty, and leaving it empty keeps the stored value, so a record
// can be changed without knowing its password; whatever is typed replaces it.
class EditorPassword : public EditorLine
{
    Q_OBJECT
public:
    explicit EditorPassword(int maxLength, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

private:
    int m_maxLength;
    QVariant m_stored;
};
