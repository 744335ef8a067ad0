#pragma once

#include <QDialog>
#include <QList>
#include <QString>

namespace fb {
class ConcurrentChange;
class Dataset;
} // namespace fb
class EditorWidget;
class QGridLayout;
class QPushButton;
class TFrm_DataModule;

// A small modal entry window over the current row of one register dataset:
// labelled editors in focus order, Enter moving on like Tab, and "Kaydet" /
// "Kapat" at the bottom right outside the focus order.
//
// The row is either one the calling command has just created and stored,
// with a proposed document number waiting in its edit buffer (a new row), or
// an existing one. Kaydet draws the row's number from the counter, then
// stores the row: a proposal left as shown gives way to the number drawn,
// and the user is told when the two differ; a number the user typed is kept.
// Kapat leaves the row as it is, with what was typed pending in its edit
// buffer as a bound window leaves it; it consumes no number, and an untouched
// proposal does not stay in the row. A value that cannot be stored (no date,
// no amount) is refused with the reason and the window stays open.
// A row another desk changed since it was read is not written over: the
// user sees the other desk's values or keeps typing (ConcurrentEdit).
class BoundEntryWindow : public QDialog
{
    Q_OBJECT
public:
    // The column that carries the row's document number and the counter
    // (FisNoCounters selector) it was drawn from.
    struct Numbering
    {
        QString field;
        int selector = 0;
    };

    bool isNewRow() const { return m_isNew; }
    EditorWidget *editor(const QString &field) const; // null for a field not shown
    QPushButton *kaydetButton() const { return m_kaydet; }
    QPushButton *kapatButton() const { return m_kapat; }

    void kaydet();
    void kapat();

protected:
    BoundEntryWindow(TFrm_DataModule &data, fb::Dataset &dataset, Numbering numbering, bool isNew,
                     const QString &caption, QWidget *parent);

    // Adds `editor` under `label` as the next field of the focus order,
    // showing the row's value of `field`; returns the editor.
    EditorWidget *addField(const QString &label, const QString &field, EditorWidget *editor, int height = 0);
    // The declared length of a text column, for its editor's limit.
    int lengthOf(const QString &field) const;

    void showEvent(QShowEvent *event) override;
    // Escape closes nothing: the window ends only through its two buttons.
    void reject() override {}

private:
    struct Binding
    {
        QString field;
        EditorWidget *editor;
    };

    void moveFocus(const Binding &from, bool forward);
    bool commitField(const Binding &binding);
    bool refuse(const Binding &binding, const QString &refusal);
    void write(const QString &field, const QVariant &value);
    QString drawNumber(QList<QVariant> &values);
    qsizetype bindingOf(const QString &field) const;
    void meetOtherDesk(const fb::ConcurrentChange &change);
    void finish(int result);

    TFrm_DataModule &m_data;
    fb::Dataset &m_dataset;
    Numbering m_numbering;
    bool m_isNew;
    QString m_proposal;         // the number a new row was shown with
    bool m_numberDrawn = false; // a failed post keeps the number drawn for it
    QList<Binding> m_bindings;
    QGridLayout *m_fields;
    QPushButton *m_kaydet;
    QPushButton *m_kapat;
    bool m_placed = false;
};
