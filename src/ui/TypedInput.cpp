#include "TypedInput.h"

#include <QHash>

namespace {

QHash<QObject *, TypedInput::Editors> &enrolled()
{
    static QHash<QObject *, TypedInput::Editors> owners;
    return owners;
}

} // namespace

void TypedInput::enrol(QObject *owner, Editors editors)
{
    enrolled().insert(owner, std::move(editors));
    QObject::connect(owner, &QObject::destroyed, [owner] { enrolled().remove(owner); });
}

bool TypedInput::take()
{
    // A refusal stops at once: one message, and the focus stays on the
    // editor that refused.
    const auto owners = enrolled(); // a message box may end an owner meanwhile
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (enrolled().contains(it.key()) && !it.value().take())
            return false;
    }
    return true;
}

void TypedInput::drop()
{
    const auto owners = enrolled();
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (enrolled().contains(it.key()))
            it.value().drop();
    }
}
