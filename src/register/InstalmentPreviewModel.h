#pragma once

#include "ui/CellTableModel.h"

#include <QDate>
#include <QList>

#include <optional>

// The instalment window's preview: one row per note to be stored, its due
// date and amount, both editable and both allowed to be emptied. Rows
// already stored by an interrupted save are kept, but no longer editable.
class InstalmentPreviewModel : public CellTableModel
{
    Q_OBJECT
public:
    enum Column { DueDateColumn, AmountColumn, ColumnCount };

    struct Row
    {
        QDate dueDate;               // invalid when emptied
        std::optional<qint64> cents; // none when emptied
    };

    static inline const QString amountPattern = QStringLiteral(",0.00 ;-,0.00 ");

    explicit InstalmentPreviewModel(QObject *parent = nullptr);

    void setRows(QList<Row> rows); // also makes every row editable again
    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(row); }

    // The first `count` rows are stored: shown dimmed, never edited.
    void setStoredRows(int count);
    int storedRows() const { return m_storedRows; }

    // The sum of the amounts given, in cents; none when it does not fit in
    // 64 bits (each amount fits, but hundreds of the largest do not).
    std::optional<qint64> totalCents() const;
    double approximateTotal() const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Edit role: a QDate for the date, an fb::Decimal for the amount; a
    // null value empties the cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

protected:
    int rowTotal() const override { return int(m_rows.size()); }
    QVariant displayed(int row, int column) const override;
    QVariant edited(int row, int column) const override;
    Qt::Alignment alignment(int column) const override;
    // Stored rows are dimmed and say why they cannot be edited.
    QVariant otherRole(const QModelIndex &index, int role) const override;

private:

    QList<Row> m_rows;
    int m_storedRows = 0;
};
