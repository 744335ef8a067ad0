#include "InstalmentPreviewFooter.h"

#include "InstalmentPreviewModel.h"

#include "settings/NumberFormat.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

InstalmentPreviewFooter::InstalmentPreviewFooter(QTableView *view, const InstalmentPreviewModel *model,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_model(model)
{
    const auto repaint = [this] { update(); };
    connect(model, &QAbstractItemModel::modelReset, this, repaint);
    connect(model, &QAbstractItemModel::dataChanged, this, repaint);
    connect(model, &QAbstractItemModel::rowsInserted, this, repaint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, repaint);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(view->horizontalHeader(), &QHeaderView::geometriesChanged, this, repaint);
}

QString InstalmentPreviewFooter::countText() const
{
    return NumberFormat::format(double(m_model->rowCount()), countPattern);
}

QString InstalmentPreviewFooter::sumText() const
{
    const std::optional<qint64> total = m_model->totalCents();
    if (total)
        return NumberFormat::format(ScaledNumber{*total, -2}, InstalmentPreviewModel::amountPattern);
    return NumberFormat::format(m_model->approximateTotal(), InstalmentPreviewModel::amountPattern);
}

QSize InstalmentPreviewFooter::sizeHint() const
{
    return {m_view->sizeHint().width(), fontMetrics().height() + 10};
}

QRect InstalmentPreviewFooter::cellRect(int column) const
{
    const QHeaderView *header = m_view->horizontalHeader();
    const QPoint sectionStart(header->sectionViewportPosition(column), 0);
    const int left = mapFromGlobal(m_view->viewport()->mapToGlobal(sectionStart)).x();
    return QRect(left, 0, header->sectionSize(column), height()).adjusted(4, 0, -4, 0);
}

void InstalmentPreviewFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(cellRect(InstalmentPreviewModel::DueDateColumn), Qt::AlignLeft | Qt::AlignVCenter,
                     countText());
    painter.drawText(cellRect(InstalmentPreviewModel::AmountColumn), Qt::AlignRight | Qt::AlignVCenter,
                     sumText());
}
