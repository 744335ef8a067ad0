#pragma once

#include "ui/editors/EditorWidget.h"

#include <QPointer>

class EditorMruList;
class QComboBox;

// An editable drop-down over a most-recently-used list: the user picks an
// entry or types any other text.
class EditorMruCombo : public EditorWidget
{
    Q_OBJECT
public:
    EditorMruCombo(EditorMruList *list, int maxLength, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

private:
    void fillItems();

    QComboBox *m_combo;
    QPointer<EditorMruList> m_list;
    int m_maxLength;
};
