#pragma once

#include "Field.h"
#include "Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace fb {

class RowBuffer;

// Read access to one stored row of a dataset without copying it. Valid until
// the dataset changes. Column indexes are those of Dataset::fields().
class RowView
{
public:
    RowView(const RowBuffer &buffer, int storedRow) : m_buffer(&buffer), m_row(storedRow) {}

    bool isNull(int column) const;
    QVariant value(int column) const;   // as Dataset::value
    QString text(int column) const;     // display text: numbers plain, dates dd.MM.yyyy; "" for null
    QStringView rawText(int column) const; // UTF-16 of a Text column without copying; empty for others
    qint64 integer(int column) const;   // 0 for null
    double number(int column) const;    // 0 for null
    QDate date(int column) const;       // invalid for null
    Decimal decimal(int column) const;

private:
    const RowBuffer *m_buffer;
    int m_row;
};

} // namespace fb
