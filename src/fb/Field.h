#pragma once

#include <QString>

namespace fb {

// Description of one column of a result set, as the program sees it.
struct Field
{
    enum class Type {
        Integer,   // SMALLINT, INTEGER, BIGINT without scale
        Decimal,   // NUMERIC/DECIMAL with a scale (value() gives double, decimal() exact)
        Float,     // FLOAT, DOUBLE PRECISION
        Date,      // DATE -> QDate
        Time,      // TIME -> QTime
        Timestamp, // TIMESTAMP -> QDateTime
        Text,      // CHAR/VARCHAR -> QString
        TextBlob,  // BLOB SUB_TYPE TEXT -> QString
        Blob,      // other BLOBs -> QByteArray
        Boolean    // BOOLEAN -> bool
    };

    QString name;      // unique within the result: repeated names get 1, 2, ... ("ID1")
    QString relation;  // table the column comes from, empty for expressions
    QString column;    // column name in that table (without the suffix)
    Type type = Type::Text;
    int scale = 0;     // for Decimal: negative power of ten
    int charLength = 0; // for Text: declared length in characters
};

} // namespace fb
