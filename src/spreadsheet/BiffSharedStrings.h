#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The workbook's table of shared strings: every text cell refers to its
// string by number, a string repeated down a column is stored once. The
// table is written as one SST record continued by CONTINUE records, a string
// split between two records where it crosses the 8224-byte limit, and an
// EXTSST index over it.
class BiffSharedStrings
{
public:
    // The number of `text` in the table, adding it when new.
    quint32 indexOf(const QString &text);

    qsizetype uniqueCount() const { return m_strings.size(); }

    // Appends SST, its CONTINUE records and EXTSST to `stream`, which holds
    // the workbook stream from its first byte (EXTSST points into it).
    void appendTo(QByteArray &stream) const;

private:
    QHash<QString, quint32> m_indexes;
    QList<QString> m_strings;
    quint32 m_references = 0;
};
