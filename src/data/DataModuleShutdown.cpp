/*
 * Closes the connection, logging rather than throwing when the close fails.
 */
#include "DataModuleShutdown.h"

#include "fb/Database.h"
#include "fb/Error.h"

#include <QDebug>

void closeOnDestruction(fb::Database &database) noexcept
{
    try {
        database.close();
    } catch (const fb::Error &error) {
        qCritical().noquote() << error.message();
    }
}
