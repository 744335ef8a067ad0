#include "ScratchDatabase.h"

#include "fb/Database.h"
#include "fb/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <chrono>

namespace {

// A server may still hold a database for a moment after it has refused the
// restore that began it: the desk hears of the failure first.
constexpr std::chrono::seconds kServerLetGo(5);
constexpr std::chrono::milliseconds kRetryPause(100);

} // namespace

ScratchDatabase::~ScratchDatabase()
{
    if (m_kept)
        return;
    const QDeadlineTimer deadline(kServerLetGo);
    for (;;) {
        try {
            fb::Database database;
            database.setParams(m_database);
            database.drop();
            return;
        } catch (const fb::Error &error) {
            // Never created, or too broken to attach to.
            if (!m_database.isRemote() || error.isUnopenedFile() || deadline.hasExpired())
                break;
        }
        QThread::msleep(kRetryPause.count());
    }
    // A local leftover goes as a plain file.
    if (!m_database.isRemote())
        QFile::remove(m_database.path);
}
