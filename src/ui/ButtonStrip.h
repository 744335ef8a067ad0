#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;

// A coloured band of buttons above a list, laid out left to right.
class ButtonStrip : public QWidget
{
    Q_OBJECT
public:
    ButtonStrip(const QColor &background, QWidget *parent = nullptr);

    QHBoxLayout *row() const { return m_row; }

private:
    QHBoxLayout *m_row;
};
