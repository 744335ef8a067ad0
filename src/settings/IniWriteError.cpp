/*
 * Builds the exception from the message "Unable to write to" and the file name, kept both as the
 * std::runtime_error text and as a QString beside the file name.
 */
#include "settings/IniWriteError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString messageFor(const QString &fileName)
{
    return u"Unable to write to %1"_s.arg(fileName);
}

} // namespace

IniWriteError::IniWriteError(const QString &fileName)
    : std::runtime_error(messageFor(fileName).toStdString())
    , m_fileName(fileName)
    , m_message(messageFor(fileName))
{
}
