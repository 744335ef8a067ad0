#pragma once

#include "Decimal.h"
#include "Field.h"

#include <QObject>
#include <QVariant>
#include <QList>
#include <memory>

namespace fb {

class Transaction;
class Statement;

// A free statement with named parameters in a transaction; for a select,
// a forward cursor over its rows.
class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(Transaction &transaction, QObject *parent = nullptr);
    ~Query() override;

    Transaction &transaction() const { return *m_transaction; }

    void setSql(const QString &sql); // closes a running cursor, forgets params
    QString sql() const { return m_sql; }

    // Parameter values by name (case-insensitive). A parameter never set is NULL.
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;

    // Executes the statement. A select opens its cursor (use next()).
    // Starts the transaction when needed. Throws Error with the client's text.
    void exec();

    // Select only: fetches the next row; false at the end (cursor closed then).
    bool next();
    void close();

    // Rows changed by the last insert/update/delete.
    qint64 rowsAffected() const { return m_rowsAffected; }

    const QList<Field> &fields() const;
    int fieldIndex(const QString &name) const; // -1 when absent
    QVariant value(int column) const;
    QVariant value(const QString &name) const; // throws Error for an unknown name
    Decimal decimal(int column) const; // exact value of an Integer or Decimal column; 0 for null

    // Runs `sql` and returns the first column of its first row (null when no row).
    static QVariant scalar(Transaction &transaction, const QString &sql,
                           const QVariantHash &params = {});

private:
    Transaction *m_transaction;
    QString m_sql;
    QVariantHash m_params;
    std::unique_ptr<Statement> m_statement;
    qint64 m_rowsAffected = 0;
};

} // namespace fb
