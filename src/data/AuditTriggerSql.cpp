/*
 * Generates the PSQL text of one table's trail trigger from the table's rules and its stored
 * columns. body() builds three blocks of lines, one line per column, for insert, delete and
 * update. They sit inside a fixed frame that declares two text accumulators, branches on the
 * operation and ends by inserting one ISLEM_GECMISI row. valueText() decides how a value reads and
 * longestValue() how long it can get; textVariableType() adds these up to size the accumulators.
 * createStatement() puts the trigger header in front of body(), and body() alone is what the
 * schema compares with the catalogue.
 */
#include "AuditTriggerSql.h"

using namespace Qt::StringLiterals;

namespace {

// The longest text a PSQL variable of character set UTF8 may hold; a table
// whose lines may be longer collects them in text blobs instead.
constexpr int LongestTextVariable = 8191;

// Puts double quotes around the name and doubles any inside it, so the name matches the stored one
// exactly, including its case.
QString quotedIdentifier(const QString &name)
{
    return u"\""_s + QString(name).replace(u"\""_s, u"\"\""_s) + u"\""_s;
}

QString quotedLiteral(const QString &text)
{
    return u"'"_s + QString(text).replace(u"'"_s, u"''"_s) + u"'"_s;
}

// Builds day.month.year, padding day and month to two digits. Day 5 of month 3 reads "05.03."
// followed by the year.
QString dateText(const QString &value)
{
    return u"LPAD(EXTRACT(DAY FROM %1), 2, '0') || '.' || LPAD(EXTRACT(MONTH FROM %1), 2, '0') || '.' || "
           "EXTRACT(YEAR FROM %1)"_s.arg(value);
}

QString oneLine(const QString &text)
{
    // Drops each CR and writes each LF as the two characters \n, so a value stays on one line of
    // the text. A CR LF pair therefore becomes \n.
    return u"REPLACE(REPLACE(%1, CR, ''), LF, '\\n')"_s.arg(text);
}

} // namespace

AuditTriggerSql::AuditTriggerSql(AuditedTable table, QList<AuditColumn> columns)
    : m_table(std::move(table))
    , m_columns(std::move(columns))
{
}

QString AuditTriggerSql::triggerName(const QString &table)
{
    return table + u"_ISLEM_GECMISI"_s;
}

QString AuditTriggerSql::valueText(const AuditColumn &column, const QString &row) const
{
    const QString value = row + u"."_s + quotedIdentifier(column.name);
    switch (column.kind) {
    case AuditColumn::Kind::Text:
        return oneLine(value);
    case AuditColumn::Kind::Number:
        return value;
    case AuditColumn::Kind::Date:
        return dateText(value);
    case AuditColumn::Kind::Time:
        // Casts the time to text and keeps its first eight characters, hours to seconds, without
        // fractions.
        return u"SUBSTRING(CAST(%1 AS VARCHAR(13)) FROM 1 FOR 8)"_s.arg(value);
    case AuditColumn::Kind::Timestamp:
        return dateText(value) + u" || ' ' || SUBSTRING(CAST(CAST(%1 AS TIME) AS VARCHAR(13)) FROM 1 FOR 8)"_s.arg(value);
    case AuditColumn::Kind::Boolean:
        return u"CASE WHEN %1 THEN CAST('TRUE' AS VARCHAR(5)) ELSE 'FALSE' END"_s.arg(value);
    case AuditColumn::Kind::TextBlob:
        // Copies at most BlobExcerptLength characters of the blob, made one line, and appends …
        // when the blob is longer.
        return oneLine(u"CAST(SUBSTRING(%1 FROM 1 FOR %2) AS VARCHAR(%2))"_s.arg(value).arg(BlobExcerptLength))
               + u" || CASE WHEN CHAR_LENGTH(%1) > %2 THEN CAST('…' AS VARCHAR(1)) ELSE '' END"_s.arg(value).arg(BlobExcerptLength);
    case AuditColumn::Kind::BinaryBlob:
        return u"'(ikili veri, ' || OCTET_LENGTH(%1) || ' bayt)'"_s.arg(value);
    }
    return value;
}

int AuditTriggerSql::longestValue(const AuditColumn &column) const
{
    // A secret column's length is that of its replacement line, because its value is never
    // written.
    if (const auto secret = m_table.secretColumns.constFind(column.name); secret != m_table.secretColumns.cend())
        return int(secret->size());
    switch (column.kind) {
    case AuditColumn::Kind::Text:
        return 2 * column.characterLength; // every character may be a line break written as "\n"
    case AuditColumn::Kind::Number:
    case AuditColumn::Kind::BinaryBlob:
        return 40;
    case AuditColumn::Kind::Date:
        return 10;
    case AuditColumn::Kind::Time:
        return 8;
    case AuditColumn::Kind::Timestamp:
        return 19;
    case AuditColumn::Kind::Boolean:
        return 5;
    case AuditColumn::Kind::TextBlob:
        // Each excerpt character can double through \n, plus one for the ellipsis: 2 × 200 + 1 =
        // 401.
        return 2 * BlobExcerptLength + 1;
    }
    return 0;
}

QString AuditTriggerSql::textVariableType() const
{
    int longest = 1;
    for (const AuditColumn &column : m_columns)
        longest += int(column.name.size()) + 2 + longestValue(column);
    return longest <= LongestTextVariable ? u"VARCHAR(%1)"_s.arg(longest) : u"BLOB SUB_TYPE TEXT"_s;
}

bool AuditTriggerSql::isSecret(const AuditColumn &column) const
{
    return m_table.secretColumns.contains(column.name);
}

bool AuditTriggerSql::isUntracked(const AuditColumn &column) const
{
    return m_table.untrackedColumns.contains(column.name);
}

QString AuditTriggerSql::insertingLines() const
{
    QString lines;
    for (const AuditColumn &column : m_columns) {
        const QString test = u"    IF (NEW.%1 IS NOT NULL) THEN YENI_METIN = YENI_METIN || "_s.arg(quotedIdentifier(column.name));
        // On insert, a secret column that is not null adds only its fixed line, with no "name="
        // and no value.
        if (isSecret(column))
            lines += test + quotedLiteral(m_table.secretColumns.value(column.name)) + u" || LF;\n"_s;
        else
            lines += test + quotedLiteral(column.name + u"="_s) + u" || "_s + valueText(column, u"NEW"_s) + u" || LF;\n"_s;
    }
    return lines;
}

QString AuditTriggerSql::deletingLines() const
{
    QString lines;
    for (const AuditColumn &column : m_columns) {
        // A delete leaves secret columns out of ESKI altogether.
        if (isSecret(column))
            continue;
        lines += u"    IF (OLD.%1 IS NOT NULL) THEN ESKI_METIN = ESKI_METIN || "_s.arg(quotedIdentifier(column.name))
                 + quotedLiteral(column.name + u"="_s) + u" || "_s + valueText(column, u"OLD"_s) + u" || LF;\n"_s;
    }
    return lines;
}

QString AuditTriggerSql::updatingLines() const
{
    QString lines;
    for (const AuditColumn &column : m_columns) {
        if (isUntracked(column))
            continue;
        const QString name = quotedIdentifier(column.name);
        // A change to a numbering column counts only while the transaction variable named by
        // numberingMark is unset, so the numbering's own steps are not written.
        const QString byNumbering = m_table.numberingColumns.contains(column.name)
                                        ? u" AND RDB$GET_CONTEXT('USER_TRANSACTION', %1) IS NULL"_s.arg(
                                              quotedLiteral(AuditedTable::numberingMark))
                                        : QString();
        // IS DISTINCT FROM treats NULL as a value, so a change to or from NULL is caught.
        const QString changed = u"    IF (NEW.%1 IS DISTINCT FROM OLD.%1%2) THEN"_s.arg(name, byNumbering);
        if (isSecret(column)) {
            lines += changed + u" YENI_METIN = YENI_METIN || "_s + quotedLiteral(m_table.secretColumns.value(column.name))
                     + u" || LF;\n"_s;
            continue;
        }
        const QString label = quotedLiteral(column.name + u"="_s);
        lines += changed + u"\n    BEGIN\n"_s;
        // COALESCE stops a NULL value from turning the whole text NULL in the concatenation; such
        // a side then reads "NAME=" with nothing after it.
        lines += u"        ESKI_METIN = ESKI_METIN || %1 || COALESCE(%2, '') || LF;\n"_s.arg(label, valueText(column, u"OLD"_s));
        lines += u"        YENI_METIN = YENI_METIN || %1 || COALESCE(%2, '') || LF;\n"_s.arg(label, valueText(column, u"NEW"_s));
        lines += u"    END\n"_s;
    }
    return lines;
}

QString AuditTriggerSql::body() const
{
    // On delete the debtor is taken from OLD, because NEW holds nothing then. Tables without a
    // debtor column write NULL.
    const QString debtor = m_table.debtorColumn.isEmpty()
                               ? u"NULL"_s
                               : u"CASE WHEN DELETING THEN OLD.%1 ELSE NEW.%1 END"_s.arg(quotedIdentifier(m_table.debtorColumn));
    const QString type = textVariableType();
    // An update that leaves both texts empty, such as one that only touched untracked columns,
    // exits before writing a row. The user is cut to 63 characters to fit KULLANICI, and empty
    // texts are stored as NULL.
    return u"AS\n"
           "DECLARE ESKI_METIN %1 = '';\n"
           "DECLARE YENI_METIN %1 = '';\n"
           "DECLARE CR CHAR(1);\n"
           "DECLARE LF CHAR(1);\n"
           "DECLARE ISLEM_TURU VARCHAR(8);\n"
           "BEGIN\n"
           "    CR = ASCII_CHAR(13);\n"
           "    LF = ASCII_CHAR(10);\n"
           "    IF (INSERTING) THEN\n"
           "    BEGIN\n"
           "        ISLEM_TURU = 'EKLE';\n%2"
           "    END\n"
           "    ELSE IF (DELETING) THEN\n"
           "    BEGIN\n"
           "        ISLEM_TURU = 'SIL';\n%3"
           "    END\n"
           "    ELSE\n"
           "    BEGIN\n"
           "        ISLEM_TURU = 'DEGISTIR';\n%4"
           "        IF (ESKI_METIN = '' AND YENI_METIN = '') THEN\n"
           "            EXIT;\n"
           "    END\n"
           "    INSERT INTO ISLEM_GECMISI (ID, TARIH, KULLANICI, MASA, TABLO, KAYIT_ID, SENET_BORCLU_ID, ISLEM, ESKI, YENI)\n"
           "    VALUES (NEXT VALUE FOR GEN_ISLEM_GECMISI_ID, CURRENT_TIMESTAMP,\n"
           "        SUBSTRING(COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'KULLANICI'), CURRENT_USER) FROM 1 FOR 63),\n"
           "        COALESCE(RDB$GET_CONTEXT('USER_SESSION', 'MASA'), RDB$GET_CONTEXT('SYSTEM', 'CLIENT_HOST')),\n"
           "        %5, CASE WHEN DELETING THEN OLD.ID ELSE NEW.ID END, %6,\n"
           "        :ISLEM_TURU, NULLIF(:ESKI_METIN, ''), NULLIF(:YENI_METIN, ''));\n"
           "END"_s.arg(type, insertingLines(), deletingLines(), updatingLines(), quotedLiteral(m_table.name), debtor);
}

QString AuditTriggerSql::createStatement() const
{
    // The trigger and table names are quoted here, so they must match the catalogue's spelling and
    // case exactly.
    return u"CREATE OR ALTER TRIGGER %1 FOR %2 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100\n"_s.arg(
               quotedIdentifier(triggerName(m_table.name)), quotedIdentifier(m_table.name))
           + body();
}
