#pragma once

#include "DesignerDictionary.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Edits a memo's text. Beside the text, the bound datasets with their fields
// and the variables; a double-click writes the field as
// [Fr_Senet_Tutar."TUTAR"] or the variable as [Senet_Yazi] at the cursor.
class MemoEditorDialog : public QDialog
{
    Q_OBJECT

public:
    MemoEditorDialog(const QString &text, const DesignerDictionary &dictionary, QWidget *parent = nullptr);

    QString text() const;

private:
    static QString fieldExpression(const QString &dataset, const QString &field);
    static QString variableExpression(const QString &variable);
    void insertField(QTreeWidgetItem *item);
    void insertVariable(QListWidgetItem *item);
    void insertAtCursor(const QString &expression);

    QPlainTextEdit *m_text = nullptr;
    QTreeWidget *m_datasets = nullptr;
    QListWidget *m_variables = nullptr;
};
