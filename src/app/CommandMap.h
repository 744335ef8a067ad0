#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every command of the main window as one action, shared by the menu bar,
// the toolbar and the drop-down buttons, so that each place runs one and the
// same operation. A command is known by its caption; where one command is
// shown under different captions in different places (the İşlemler menu and
// the notes panel), each caption has its own action and connecting any of
// them connects all. A command stays disabled until an operation is
// connected to it: a command whose window is not part of the program yet is
// shown, but cannot be chosen. A command the logged-in user has no right to
// (CommandRights, as SessionRights holds them when the map is built and the
// command connected) stays disabled everywhere, says why, and refuses when
// reached anyway.
class CommandMap : public QObject
{
    Q_OBJECT
public:
    // Marks a separator in a menu's entry list.
    static inline const QString separator = QStringLiteral("|");

    enum class ContextMenu { Notes, Collections };

    explicit CommandMap(QObject *parent = nullptr);

    // The titles of the menu bar, in order.
    static QStringList menuTitles();
    // The captions of a menu's items in order, with `separator` between groups.
    static QStringList menuEntries(const QString &menuTitle);
    static QStringList contextMenuEntries(ContextMenu menu);
    // Every caption under which the command of `caption` is shown.
    static QStringList captionsOf(const QString &caption);

    // Null for a caption that names no command.
    QAction *action(const QString &caption) const;
    QList<QAction *> actions() const;

    // What a command does first with a value still being typed into an
    // editor: stores it (and does not run when the editor refuses it), or
    // forgets it because the command throws pending changes away.
    enum class Typing { Take, Drop };

    // Whether the logged-in user may run the command of `caption`.
    bool allows(const QString &caption) const;

    // Runs `operation` when the command is chosen under any of its captions
    // and enables it in every place the user's rights allow it.
    void connectCommand(const QString &caption, std::function<void()> operation, Typing typing = Typing::Take);

    // A menu of the menu bar built from the shared actions.
    QMenu *createMenu(const QString &menuTitle, QWidget *parent) const;
    QMenu *createContextMenu(ContextMenu menu, QWidget *parent) const;
    void fillMenuBar(QMenuBar *menuBar) const;

private:
    QAction *addCommand(const QString &caption);

    QHash<QString, QAction *> m_actions;
    QList<QAction *> m_order;
};
