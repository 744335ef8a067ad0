#pragma once

#include <QObject>
#include <QStringList>

// The entries a most-recently-used drop-down offers, kept for as long as the
// program runs: an entry the user stores moves to the top, a new one joins
// there.
class EditorMruList : public QObject
{
    Q_OBJECT
public:
    explicit EditorMruList(QStringList items = {}, QObject *parent = nullptr);

    const QStringList &items() const { return m_items; }
    void setItems(const QStringList &items);
    void use(const QString &entry);

signals:
    void changed();

private:
    QStringList m_items;
};
