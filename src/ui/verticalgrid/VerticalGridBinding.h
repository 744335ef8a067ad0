#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace fb {
class DataSource;
class Dataset;
struct Field;
} // namespace fb
struct VerticalGridRow;

// A vertical grid's link to the current row of the dataset behind a data
// source: reads a row's field in the type of its editor, writes an edited
// value into the edit buffer, and tells when the shown values or the edit
// itself are over.
class VerticalGridBinding : public QObject
{
    Q_OBJECT
public:
    explicit VerticalGridBinding(QObject *parent = nullptr);

    void setDataSource(fb::DataSource *source);
    fb::DataSource *dataSource() const;

    // Null while the dataset shows no row or lacks the field.
    QVariant read(const VerticalGridRow &row) const;
    // Puts a browsing dataset into edit state first, as data-aware editors
    // do. Throws fb::Error with the client's text.
    void write(const QString &fieldName, const QVariant &value);
    // The decimals of an amount row and the length limit of a text row, as
    // the field declares them (the row's own settings when it says more).
    int decimals(const VerticalGridRow &row) const;
    int maxLength(const VerticalGridRow &row) const;

signals:
    void valuesChanged();
    // The current row moved, the rows were reloaded, or the edit was posted
    // or cancelled: what an open editor holds no longer belongs anywhere.
    void editEnded();

private:
    void attach(fb::Dataset *dataset);
    // The field's description while the dataset is open and has it.
    const fb::Field *field(const QString &fieldName) const;
    bool showsRow() const;

    QPointer<fb::DataSource> m_source;
    QPointer<fb::Dataset> m_dataset;
    QMetaObject::Connection m_sourceConnection;
    QList<QMetaObject::Connection> m_datasetConnections;
};
