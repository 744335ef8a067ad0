#pragma once

#include <QToolBar>

class CommandMap;

// The main window's row of large buttons with caption and picture. The
// drop-down buttons open their menu wherever they are clicked; the exit
// button sits at the right end. Neither movable nor closable.
class MainWindowToolBar : public QToolBar
{
    Q_OBJECT
public:
    MainWindowToolBar(const CommandMap &commands, QWidget *parent = nullptr);

private:
    void addCommand(const CommandMap &commands, const QString &caption);
    void addDropDown(const CommandMap &commands, const QString &menuTitle);
};
