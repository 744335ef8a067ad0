#pragma once

#include "ui/editors/EditorLine.h"

class EditorMemoPopupWindow;

// A long text of several lines: the cell shows its first line, the text
// itself is edited in a pop-up (its button, F4, Alt+Down, or simply typing).
class EditorMemoPopup : public EditorLine
{
    Q_OBJECT
public:
    explicit EditorMemoPopup(int maxLength, QWidget *parent = nullptr);

    void setValue(const QVariant &value) override;
    Result result() const override;

    void openPopup(const QString &typed = {});
    bool isPopupOpen() const;

    // How a long text is shown in one line.
    static QString summary(const QString &text);

protected:
    bool keyPressed(QKeyEvent *event) override;

private:
    void keep(const QString &text);

    EditorMemoPopupWindow *m_popup;
    QString m_text;
    int m_maxLength;
};
