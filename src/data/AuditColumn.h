#pragma once

#include <QString>

// One column of an audited table as the trail's trigger writes it down.
struct AuditColumn
{
    enum class Kind { Text, Number, Date, Time, Timestamp, Boolean, TextBlob, BinaryBlob };

    QString name;
    Kind kind = Kind::Text;
    int characterLength = 0; // of Text columns
};
