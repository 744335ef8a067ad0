#pragma once

#include <QVariant>
#include <QWidget>

class QKeyEvent;

// What a vertical grid needs of a row's editor: it shows a value, hands back
// what the user made of it (or a sentence saying why that cannot be stored),
// and asks the grid to commit, move on or put the stored value back.
class EditorWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Move { Stay, Next, Previous };

    struct Result
    {
        QVariant value;
        QString refusal; // for the user; empty when the value can be stored
        bool isAccepted() const { return refusal.isEmpty(); }
    };

    explicit EditorWidget(QWidget *parent = nullptr);

    virtual void setValue(const QVariant &value) = 0;
    virtual Result result() const = 0;

    // True for the editor itself, its children and the pop-ups it opened:
    // focus moving among them does not end the edit.
    bool owns(const QWidget *widget) const;

signals:
    void commitRequested(EditorWidget::Move move);
    void revertRequested();

protected:
    // Sends the grid's keys (Enter, Tab, Shift+Tab, Up, Down, Escape) typed
    // into `input` to keyPressed() before `input` sees them.
    void watchKeys(QWidget *input);
    // Returns true when the key was used; editors with keys of their own
    // override this and fall back to it.
    virtual bool keyPressed(QKeyEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The value of a free-text entry: no text is no value, and text longer
    // than `maxLength` (when positive) is refused rather than cut.
    static Result textResult(const QString &text, int maxLength);
};
