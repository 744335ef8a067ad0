#pragma once

// libsodium must be initialised once per process before its first use.
class SodiumLibrary
{
public:
    // Throws SetupError when the library cannot start.
    static void ensureReady();
};
