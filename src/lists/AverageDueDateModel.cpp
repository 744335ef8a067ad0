/*
 * Holds the calculator's rows in a list: four typed columns (Vade, Tutar, Belge No, Borçlu) and
 * three computed ones that setShares fills. entries() hands the typed dates and cents to
 * AverageDueDate::calculate, and its shares come back through setShares in the same row order. The
 * display role gives formatted strings and the edit role raw values; an empty amount or an unset
 * share reads back as an invalid QVariant. alignment right-aligns every column from Gun onward, so
 * the computed columns must stay last.
 */
#include "AverageDueDateModel.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"

using namespace Qt::StringLiterals;

AverageDueDateModel::AverageDueDateModel(QObject *parent)
    : CellTableModel(ColumnCount, parent)
{
}

void AverageDueDateModel::appendRow()
{
    // A new row always goes at the end, so its index is the size before the append.
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.append(Row{});
    endInsertRows();
}

void AverageDueDateModel::removeRowAt(int row)
{
    // An out-of-range row is ignored, not reported.
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QList<AverageDueDate::Entry> AverageDueDateModel::entries() const
{
    QList<AverageDueDate::Entry> made;
    made.reserve(m_rows.size());
    for (const Row &row : m_rows)
        made.append({row.due, row.cents.value_or(0)});
    return made;
}

void AverageDueDateModel::setShares(const QList<AverageDueDate::Share> &shares)
{
    // The shares must match the rows one to one; every row is marked calculated, so Valör and
    // Valör Tutar show even when they are 0.
    Q_ASSERT(shares.size() == m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        m_rows[i].share = shares.at(i);
        m_rows[i].calculated = true;
    }
    // One signal covers Gun through ValorTutar; it is skipped on an empty model, where index(-1,
    // …) would be invalid.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, Gun), index(rowCount() - 1, ValorTutar));
}

QVariant AverageDueDateModel::displayed(int rowIndex, int column) const
{
    const Row &row = m_rows.at(rowIndex);
    switch (column) {
    case Vade:
        return DateFormat::format(row.due);
    case Tutar:
        // The cents become a scaled number of scale -2, e.g. 12345 is 123.45 before the pattern
        // formats it.
        return row.cents ? NumberFormat::format(ScaledNumber{*row.cents, -2}, amountPattern) : QString();
    case BelgeNo:
        return row.belgeNo;
    case Borclu:
        return row.borclu;
    case Gun:
        // days is set only by setShares and only for rows with a due date, so Gün stays empty for
        // the others.
        return row.share.days ? QString::number(*row.share.days) : QString();
    case Valor:
        return row.calculated ? NumberFormat::format(row.share.valor, amountPattern) : QString();
    case ValorTutar:
        return row.calculated ? NumberFormat::format(row.share.valorAmount, amountPattern) : QString();
    default:
        return {};
    }
}

QVariant AverageDueDateModel::edited(int rowIndex, int column) const
{
    const Row &row = m_rows.at(rowIndex);
    switch (column) {
    case Vade:
        return row.due.isValid() ? QVariant(row.due) : QVariant();
    case Tutar:
        return row.cents ? QVariant::fromValue(fb::Decimal{*row.cents, -2}) : QVariant();
    case BelgeNo:
        return row.belgeNo;
    case Borclu:
        return row.borclu;
    case Gun:
        return row.share.days ? QVariant(*row.share.days) : QVariant();
    case Valor:
        return row.calculated ? QVariant(row.share.valor) : QVariant();
    case ValorTutar:
        return row.calculated ? QVariant(row.share.valorAmount) : QVariant();
    default:
        return {};
    }
}

Qt::Alignment AverageDueDateModel::alignment(int column) const
{
    return column == Tutar || column >= Gun ? Qt::AlignRight : Qt::AlignLeft;
}

QVariant AverageDueDateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return CellTableModel::headerData(section, orientation, role);
    static const QStringList captions = {u"Vade"_s,  u"Tutar"_s, u"Belge No"_s,   u"Borçlu"_s,
                                         u"Gün"_s,   u"Valör"_s, u"Valör Tutar"_s};
    // value() yields an empty QVariant for a section beyond the captions.
    return captions.value(section);
}

Qt::ItemFlags AverageDueDateModel::flags(const QModelIndex &index) const
{
    // A computed cell is not enabled, so the keyboard and Enter pass over it.
    if (!index.isValid() || !isTyped(index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool AverageDueDateModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only typed columns take edits, and only through the edit role.
    if (role != Qt::EditRole || !index.isValid() || !isTyped(index.column()))
        return false;
    Row &row = m_rows[index.row()];
    const bool empty = fb::ValueConvert::isNull(value);
    switch (index.column()) {
    case Vade:
        row.due = empty ? QDate() : value.toDate();
        break;
    case Tutar:
        if (empty)
            row.cents.reset();
        else
            row.cents = fb::ValueConvert::decimalOf(value, -2).units;
        break;
    case BelgeNo:
        row.belgeNo = empty ? QString() : value.toString();
        break;
    case Borclu:
        row.borclu = empty ? QString() : value.toString();
        break;
    default:
        return false;
    }
    // Editing a typed cell leaves the earlier shares in place; the computed columns change only on
    // the next setShares.
    emit dataChanged(index, index);
    return true;
}
