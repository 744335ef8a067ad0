#pragma once

#include <QFrame>

class QPlainTextEdit;

// The pop-up in which a long text is edited. Ctrl+Enter, "Tamam" and a click
// outside keep what was typed; Escape and "Vazgeç" drop it.
class EditorMemoPopupWindow : public QFrame
{
    Q_OBJECT
public:
    explicit EditorMemoPopupWindow(QWidget *owner);

    // Shows `text` below `owner` (above it when the screen ends first).
    void open(const QString &text);

signals:
    void kept(const QString &text);
    void dropped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void finish(bool keepText);
    void place();

    QWidget *m_owner;
    QPlainTextEdit *m_text;
    bool m_open = false;
};
