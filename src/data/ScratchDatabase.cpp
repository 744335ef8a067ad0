#include "ScratchDatabase.h"

#include "fb/Database.h"
#include "fb/Error.h"

#include <QFile>

ScratchDatabase::~ScratchDatabase()
{
    if (m_kept)
        return;
    try {
        fb::Database database;
        database.setParams(m_database);
        database.drop();
    } catch (const fb::Error &) {
        // Never created, or too broken to attach to: a local leftover goes as a plain file.
        if (!m_database.isRemote())
            QFile::remove(m_database.path);
    }
}
