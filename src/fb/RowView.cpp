/*
 * Forwards each read to the RowBuffer with the row fixed at construction, so a view costs one
 * pointer and one index and reads the packed bytes where they are.
 */
#include "RowView.h"

#include "RowBuffer.h"

namespace fb {

bool RowView::isNull(int column) const { return m_buffer->isNull(m_row, column); }
QVariant RowView::value(int column) const { return m_buffer->value(m_row, column); }
QString RowView::text(int column) const { return m_buffer->text(m_row, column); }
QStringView RowView::rawText(int column) const { return m_buffer->rawText(m_row, column); }
qint64 RowView::integer(int column) const { return m_buffer->integer(m_row, column); }
double RowView::number(int column) const { return m_buffer->number(m_row, column); }
QDate RowView::date(int column) const { return m_buffer->date(m_row, column); }
Decimal RowView::decimal(int column) const { return m_buffer->decimal(m_row, column); }

} // namespace fb
