#pragma once

#include "data/UserRights.h"

#include <QGroupBox>

#include <array>

namespace fb {
class Dataset;
}
class QCheckBox;

// The five rights of the current user row as check boxes ("Yetkiler"): each
// shows its KULLANICI flag ("True" ticks it, anything else clears it) and a
// click writes "True" or "False" into the row's edit buffer, as the record
// editor writes its values; the row is posted with the rest of the edit.
class UserRightsBoxes : public QGroupBox
{
    Q_OBJECT
public:
    UserRightsBoxes(fb::Dataset &users, QWidget *parent = nullptr);

    QCheckBox *box(UserRights::Right right) const { return m_boxes[static_cast<int>(right)]; }

private:
    void showRow();
    void write(UserRights::Right right, bool granted);

    fb::Dataset &m_users;
    std::array<QCheckBox *, std::size(UserRights::allRights)> m_boxes{};
};
