#pragma once

#include <QFrame>

class QPlainTextEdit;

// The whole of a long text that a read-only grid shows cut to its first
// line, in a pop-up under the cell. It changes nothing; Escape, "Kapat" or
// a click elsewhere close it.
class DataGridMemoPopup : public QFrame
{
    Q_OBJECT
public:
    explicit DataGridMemoPopup(QWidget *owner);

    // Shows `text` below `cell` (global coordinates), or above it when the
    // screen ends first.
    void open(const QString &text, const QRect &cell);
    QString text() const;

private:
    QPlainTextEdit *m_text;
};
