/*
 * The message is stored twice: converted for what() and as the QString that message() returns.
 */
#include "ReportExpressionError.h"

ReportExpressionError::ReportExpressionError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
