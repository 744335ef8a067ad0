#pragma once

#include <QString>
#include <QStringList>

namespace fb { class Database; }

// The events that tell the desks of a company that its records changed: one
// trigger per watched table posts the table's event with every row written,
// and the engine hands it to the listening desks when the writing
// transaction commits. The same trigger posts a second event whose name
// carries the writing connection, so a desk can tell its own commits from
// the others' (ownEventName).
//
// install() brings a file to the triggers this version writes: a missing,
// inactive or differing trigger is (re)created, one that matches is left
// untouched. Each change is committed on its own. Throws fb::Error with the
// client's text.
class ChangeEventSchema
{
public:
    // SENET_BORCLU, SENET_TUTAR, SENET_TAHSILAT and BORCLU.
    static const QStringList &watchedTables();

    // "SENET_TUTAR" -> "SENET_TUTAR_DEGISTI".
    static QString eventName(const QString &table);
    // The event posted along with eventName(table) by connection `connectionId`
    // (CURRENT_CONNECTION) alone.
    static QString ownEventName(const QString &table, qint64 connectionId);

    static QString triggerName(const QString &table);
    // The text after the trigger's header, as the catalogue keeps it.
    static QString triggerBody(const QString &table);

    static void installCompany(fb::Database &database);
};
