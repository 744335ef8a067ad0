/*
 * Wraps a Statement behind a name-keyed parameter hash and a forward cursor. setSql only stores
 * the text and drops any prepared statement; exec prepares lazily against the transaction, then
 * looks up each of the statement's parameter names in the hash, so a name never set is sent as a
 * null QVariant. The index-based readers return empty values while there is no statement or
 * current row. When the database closes or its attachment drops, the statement is released.
 */
#include "Query.h"

#include "Database.h"
#include "Error.h"
#include "Statement.h"
#include "Transaction.h"

namespace fb {

Query::Query(Transaction &transaction, QObject *parent)
    : QObject(parent)
    , m_transaction(&transaction)
{
    // On aboutToClose the statement is simply released; on attachmentDropped it is told to
    // forget() first and then released.
    connect(&transaction.database(), &Database::aboutToClose, this, [this] { m_statement.reset(); });
    connect(&transaction.database(), &Database::attachmentDropped, this, [this] {
        if (m_statement)
            m_statement->forget();
        m_statement.reset();
    });
}

Query::~Query() = default;

void Query::setSql(const QString &sql)
{
    m_statement.reset();
    m_params.clear();
    m_rowsAffected = 0;
    m_sql = sql;
}

void Query::setParam(const QString &name, const QVariant &value)
{
    // Upper-casing the key makes lookup case-insensitive against the statement's parameter names.
    m_params.insert(name.toUpper(), value);
}

QVariant Query::param(const QString &name) const
{
    return m_params.value(name.toUpper());
}

void Query::exec()
{
    if (!m_statement) {
        // The statement is stored only after prepare returns, so a failed prepare leaves
        // m_statement empty and the next exec prepares again.
        auto statement = std::make_unique<Statement>();
        statement->prepare(*m_transaction, m_sql);
        m_statement = std::move(statement);
    }
    QVariantList values;
    values.reserve(m_statement->paramNames().size());
    for (const QString &name : m_statement->paramNames())
        values.append(m_params.value(name));
    m_statement->execute(*m_transaction, values);
    m_rowsAffected = m_statement->rowsAffected();
}

bool Query::next()
{
    return m_statement && m_statement->fetch();
}

void Query::close()
{
    if (m_statement)
        m_statement->closeCursor();
}

const QList<Field> &Query::fields() const
{
    // A static empty list keeps the returned reference valid when there is no statement.
    static const QList<Field> none;
    return m_statement ? m_statement->result().fields() : none;
}

int Query::fieldIndex(const QString &name) const
{
    return m_statement ? m_statement->result().fieldIndex(name) : -1;
}

QVariant Query::value(int column) const
{
    // No current row or an out-of-range column yields a null QVariant.
    if (!m_statement || !m_statement->hasRow() || column < 0
        || column >= m_statement->result().columnCount())
        return {};
    return m_statement->value(column);
}

QVariant Query::value(const QString &name) const
{
    const int column = fieldIndex(name);
    if (column < 0)
        throw Error(QStringLiteral("\"%1\" alanı bulunamadı.").arg(name));
    return value(column);
}

Decimal Query::decimal(int column) const
{
    if (!m_statement || !m_statement->hasRow() || column < 0
        || column >= m_statement->result().columnCount())
        return {};
    return m_statement->decimal(column);
}

QVariant Query::scalar(Transaction &transaction, const QString &sql, const QVariantHash &params)
{
    // Only the first row is fetched; the local query and its statement are destroyed on return.
    Query query(transaction);
    query.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.setParam(it.key(), it.value());
    query.exec();
    return query.next() ? query.value(0) : QVariant();
}

} // namespace fb
