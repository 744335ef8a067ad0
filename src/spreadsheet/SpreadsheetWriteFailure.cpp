/*
 * Carries a writer's system error number next to its own text; the text is also what().
 */
#include "SpreadsheetWriteFailure.h"

SpreadsheetWriteFailure::SpreadsheetWriteFailure(int systemError, const QString &detail)
    : std::runtime_error(detail.toStdString())
    , m_systemError(systemError)
    , m_detail(detail)
{
}
