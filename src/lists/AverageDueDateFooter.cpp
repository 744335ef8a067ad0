#include "AverageDueDateFooter.h"

#include "AverageDueDateModel.h"

#include "settings/NumberFormat.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <QtNumeric>

using namespace Qt::StringLiterals;

namespace {

// The amounts add up exactly in cents; only a total beyond 64 bits of cents
// falls back to floating point.
QString amountSum(const QList<AverageDueDateModel::Row> &rows)
{
    qint64 cents = 0;
    double approximate = 0;
    bool exact = true;
    for (const AverageDueDateModel::Row &row : rows) {
        const qint64 amount = row.cents.value_or(0);
        approximate += double(amount) / 100.0;
        exact = exact && !qAddOverflow(cents, amount, &cents);
    }
    return exact ? NumberFormat::format(ScaledNumber{cents, -2}, u",0.00")
                 : NumberFormat::format(approximate, u",0.00");
}

} // namespace

AverageDueDateFooter::AverageDueDateFooter(QTableView *view, const AverageDueDateModel *model, QWidget *parent)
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

QString AverageDueDateFooter::text(int column) const
{
    const QList<AverageDueDateModel::Row> &rows = m_model->rows();
    double sum = 0;
    switch (column) {
    case AverageDueDateModel::Vade:
        return NumberFormat::format(double(rows.size()), u" ,0");
    case AverageDueDateModel::Tutar:
        return amountSum(rows);
    case AverageDueDateModel::Gun:
        for (const AverageDueDateModel::Row &row : rows)
            sum += double(row.share.days.value_or(0));
        return NumberFormat::format(sum, u",0");
    case AverageDueDateModel::Valor:
        for (const AverageDueDateModel::Row &row : rows)
            sum += row.share.valor;
        return NumberFormat::format(sum, u",0.00");
    case AverageDueDateModel::ValorTutar:
        for (const AverageDueDateModel::Row &row : rows)
            sum += row.share.valorAmount;
        return NumberFormat::format(sum, u",0.00");
    default:
        return {};
    }
}

QSize AverageDueDateFooter::sizeHint() const
{
    return {m_view->sizeHint().width(), fontMetrics().height() + 10};
}

QRect AverageDueDateFooter::cellRect(int column) const
{
    const QHeaderView *header = m_view->horizontalHeader();
    const QPoint sectionStart(header->sectionViewportPosition(column), 0);
    const int left = mapFromGlobal(m_view->viewport()->mapToGlobal(sectionStart)).x();
    return QRect(left, 0, header->sectionSize(column), height()).adjusted(4, 0, -4, 0);
}

void AverageDueDateFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::Text));
    for (int column = 0; column < AverageDueDateModel::ColumnCount; ++column) {
        const QString shown = text(column);
        if (shown.isEmpty())
            continue;
        const Qt::Alignment side = column == AverageDueDateModel::Vade ? Qt::AlignLeft : Qt::AlignRight;
        painter.drawText(cellRect(column), side | Qt::AlignVCenter, shown);
    }
}
