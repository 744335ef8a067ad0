#pragma once

#include "SetupError.h"

namespace fb { class Error; }

// What a desk says when a server would not open or make a database in a
// database folder it holds. The client's own text, often English, follows
// the Turkish reason.
class ServerFolderError
{
public:
    static SetupError unreachable(const QString &path, const fb::Error &error);
    // The server makes files but never folders, so the folder named must be
    // there already and be the server's to write.
    static SetupError uncreated(const QString &path, const fb::Error &error);
};
