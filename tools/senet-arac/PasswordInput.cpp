/*
 * Returns the password line read from the stream, without a trailing carriage return, and throws
 * UsageError when nothing is left.
 */
#include "PasswordInput.h"

#include "UsageError.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

QString PasswordInput::read(QTextStream &in)
{
    QString line = in.readLine();
    if (line.endsWith(u'\r'))
        line.chop(1);
    // A line made of only "\r" counts as empty here too, because the chop comes first.
    if (line.isEmpty())
        throw UsageError(u"Şifre standart girişten tek satır olarak verilmelidir."_s);
    return line;
}
