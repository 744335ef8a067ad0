#pragma once

#include <QString>

class QAction;
class QWidget;

// How a command the user has no right to looks and answers: it stays where
// it is, disabled, and says why; reached anyway (a key the disabled state
// did not stop, a path around the button), it refuses with a message.
class RightCheck
{
public:
    static inline const QString refusalText = QStringLiteral("Bu işlem için yetkiniz yok");

    // Disables a refused command and tells why on hover; leaves an allowed
    // one as it is.
    static void present(QAction *command, bool allowed);
    static void present(QWidget *control, bool allowed);

    // True when `allowed`; otherwise shows the refusal over `dialogParent`.
    static bool admits(bool allowed, QWidget *dialogParent);
};
