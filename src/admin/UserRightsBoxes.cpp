/*
 * Shows one check box per user right, bound to the current row of the users dataset. Any cursor,
 * row, field or state change of the dataset redraws every box from the row's flag columns. A click
 * writes that right's flag into the row, putting the row into edit first if needed.
 */
#include "UserRightsBoxes.h"

#include "AdminMessages.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "settings/FlagText.h"

#include <QCheckBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Names the box for each right; a value outside the enum gets an empty caption.
QString caption(UserRights::Right right)
{
    switch (right) {
    case UserRights::Right::Ekle:
        return u"Ekle"_s;
    case UserRights::Right::Degistir:
        return u"Değiştir"_s;
    case UserRights::Right::Sil:
        return u"Sil"_s;
    case UserRights::Right::Incele:
        return u"İncele"_s;
    case UserRights::Right::Yonetici:
        return u"Yönetici"_s;
    }
    return {};
}

} // namespace

UserRightsBoxes::UserRightsBoxes(fb::Dataset &users, QWidget *parent)
    : QGroupBox(u"Yetkiler"_s, parent)
    , m_users(users)
{
    auto *row = new QHBoxLayout(this);
    for (const UserRights::Right right : UserRights::allRights) {
        auto *box = new QCheckBox(caption(right), this);
        // Boxes are stored by the enum's integer value, which is how box(right) finds them again.
        m_boxes[static_cast<int>(right)] = box;
        row->addWidget(box);
        // clicked fires only on user input, not on setChecked, so showRow's redraw never writes
        // back into the row.
        connect(box, &QCheckBox::clicked, this, [this, right](bool checked) { write(right, checked); });
    }
    row->addStretch();
    connect(&m_users, &fb::Dataset::currentChanged, this, &UserRightsBoxes::showRow);
    connect(&m_users, &fb::Dataset::rowsReset, this, &UserRightsBoxes::showRow);
    connect(&m_users, &fb::Dataset::rowChanged, this, &UserRightsBoxes::showRow);
    connect(&m_users, &fb::Dataset::fieldChanged, this, &UserRightsBoxes::showRow);
    connect(&m_users, &fb::Dataset::stateChanged, this, &UserRightsBoxes::showRow);
    showRow();
}

void UserRightsBoxes::showRow()
{
    // A closed dataset or no current row unchecks every box.
    const bool onRow = m_users.isOpen() && m_users.currentRow() >= 0;
    for (const UserRights::Right right : UserRights::allRights)
        box(right)->setChecked(onRow && FlagText::isOn(m_users.text(UserRights::column(right))));
}

void UserRightsBoxes::write(UserRights::Right right, bool granted)
{
    try {
        if (m_users.state() == fb::Dataset::State::Browse)
            m_users.edit();
        m_users.setValue(UserRights::column(right), FlagText::of(granted));
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        // After a failed write the boxes are redrawn from the row, so the one just clicked shows
        // the stored value again.
        showRow();
    }
}
