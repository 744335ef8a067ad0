/*
 * Puts refusals into effect. present disables an action or widget and puts refusalText in both its
 * tooltip and its status tip. admits shows the same text as a warning box through MessageService.
 */
#include "RightCheck.h"

#include "MessageService.h"

#include <QAction>
#include <QWidget>

using namespace Qt::StringLiterals;

void RightCheck::present(QAction *command, bool allowed)
{
    // An allowed command is not re-enabled, so a control disabled for another reason stays
    // disabled.
    if (allowed)
        return;
    command->setEnabled(false);
    command->setToolTip(refusalText);
    command->setStatusTip(refusalText);
}

void RightCheck::present(QWidget *control, bool allowed)
{
    if (allowed)
        return;
    control->setEnabled(false);
    control->setToolTip(refusalText);
    control->setStatusTip(refusalText);
}

bool RightCheck::admits(bool allowed, QWidget *dialogParent)
{
    // The box has only Ok, so its answer is ignored.
    if (!allowed)
        MessageService::show(dialogParent, refusalText, u"Uyarı"_s, QMessageBox::Warning);
    return allowed;
}
