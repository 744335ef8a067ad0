#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;

// The row of push buttons along the foot of a list window, laid out left to
// right. Its buttons never act on Enter by themselves: a window chooses its
// default button, if any.
class WindowButtonRow : public QWidget
{
    Q_OBJECT
public:
    explicit WindowButtonRow(QWidget *parent = nullptr);

    QPushButton *add(const QString &caption);
    // Space that pushes the buttons added after it to the right.
    void addStretch();
    void addWidget(QWidget *widget);
    // Null for a caption the row does not show.
    QPushButton *button(const QString &caption) const;

private:
    QHBoxLayout *m_row;
};
