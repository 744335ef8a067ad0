#pragma once

#include <QWidget>

class QIcon;

// The coloured strip across the top of a small window: a picture, a bold
// title and one line saying what the window is for.
class WindowHeader : public QWidget
{
    Q_OBJECT
public:
    WindowHeader(const QColor &background, const QIcon &picture, const QString &title, const QString &line,
                 QWidget *parent = nullptr);
};
