#pragma once

#include "fb/ConnectionParams.h"

// A database file made for a moment, deleted when this goes out of scope
// unless kept: also when it was only begun by a restore that failed. On a
// server that still holds it, the drop is tried again for a few seconds.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const fb::ConnectionParams &database) : m_database(database) {}
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase &) = delete;
    ScratchDatabase &operator=(const ScratchDatabase &) = delete;

    const fb::ConnectionParams &params() const { return m_database; }
    void keep() { m_kept = true; }

private:
    fb::ConnectionParams m_database;
    bool m_kept = false;
};
