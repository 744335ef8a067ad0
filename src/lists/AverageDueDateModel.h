#pragma once

#include "AverageDueDate.h"

#include "ui/CellTableModel.h"

#include <QDate>
#include <QList>

#include <optional>

// The rows of the average due date calculator, held only while its window
// is open, in the order they were added. The due date, amount, document
// number and debtor are typed; the day count, share and interest-adjusted
// amount come from the last calculation and cannot be edited or focused.
class AverageDueDateModel : public CellTableModel
{
    Q_OBJECT
public:
    enum Column { Vade, Tutar, BelgeNo, Borclu, Gun, Valor, ValorTutar, ColumnCount };

    static inline const QString amountPattern = QStringLiteral(",0.00 ;-,0.00 ");
    static constexpr int belgeNoLength = 30;
    static constexpr int borcluLength = 150;

    struct Row
    {
        QDate due;
        std::optional<qint64> cents;
        QString belgeNo;
        QString borclu;
        AverageDueDate::Share share;
        bool calculated = false; // whether `share` holds a calculation's result
    };

    explicit AverageDueDateModel(QObject *parent = nullptr);

    const QList<Row> &rows() const { return m_rows; }
    void appendRow(); // an empty row at the end
    void removeRowAt(int row);

    QList<AverageDueDate::Entry> entries() const;
    void setShares(const QList<AverageDueDate::Share> &shares);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Edit role: a QDate for the due date, an fb::Decimal for the amount,
    // text for the others; a null value empties the cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    static bool isTyped(int column) { return column < Gun; }

protected:
    int rowTotal() const override { return int(m_rows.size()); }
    QVariant displayed(int row, int column) const override;
    QVariant edited(int row, int column) const override;
    Qt::Alignment alignment(int column) const override;

private:

    QList<Row> m_rows;
};
