#pragma once

#include <QString>
#include <QStringList>

namespace fb {

// A statement written with named parameters (":NAME") turned into the
// positional form ("?") the client library executes. String literals,
// quoted identifiers and comments are left alone. Names are upper-cased;
// the same name may occur several times.
struct ParamSql
{
    QString positionalSql;
    QStringList names; // one entry per "?", in order

    static ParamSql parse(const QString &sql);
};

} // namespace fb
