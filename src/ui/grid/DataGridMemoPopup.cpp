/*
 * Shows a long text in a frame with the Qt::Popup flag, placed against a grid cell. The
 * constructor builds a text view that can be selected but not edited, and one button that closes
 * the frame. open() loads the text, sizes and places the frame, shows it and gives the text view
 * focus.
 */
#include "DataGridMemoPopup.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinimumWidth = 320;
constexpr int kHeight = 180;

} // namespace

DataGridMemoPopup::DataGridMemoPopup(QWidget *owner)
    : QFrame(owner, Qt::Popup)
    , m_text(new QPlainTextEdit(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(u"Kapat"_s, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
}

void DataGridMemoPopup::open(const QString &text, const QRect &cell)
{
    m_text->setPlainText(text);
    // At least kMinimumWidth wide, or wider if the cell is, and always kHeight tall: a 200-pixel
    // cell gives 320 by 180, a 500-pixel cell gives 500 by 180.
    const QSize size(qMax(kMinimumWidth, cell.width()), kHeight);
    QPoint at = cell.bottomLeft() + QPoint(0, 1);
    if (const QScreen *screen = parentWidget()->screen()) {
        const QRect room = screen->availableGeometry();
        // If the pop-up would pass the bottom of the screen's usable area, it moves above the
        // cell.
        if (at.y() + size.height() > room.bottom())
            at.setY(cell.top() - size.height());
        // Kept inside the screen horizontally; the inner qMax stops the upper bound falling below
        // the left edge when the pop-up is wider than the screen.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
    }
    setGeometry(QRect(at, size));
    show();
    m_text->setFocus();
}

QString DataGridMemoPopup::text() const
{
    return m_text->toPlainText();
}
