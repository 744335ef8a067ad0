#pragma once

#include <functional>

// Qt's X11 platform ends the process with exit(1) when the connection to the
// display breaks (the X server died, the session ended): no event loop
// returns and nothing on the stack is destroyed. While a guard lives, its
// ending runs from the exit handlers instead, before the client library's
// own exit handling shuts its engine down. One guard at a time; its ending
// runs at most once.
class AbruptExitGuard
{
public:
    // Construct it once the databases are open: the client library's exit
    // handling is registered by then, and the exit handlers run in reverse
    // order of registration.
    explicit AbruptExitGuard(std::function<void()> ending);
    ~AbruptExitGuard();

    AbruptExitGuard(const AbruptExitGuard &) = delete;
    AbruptExitGuard &operator=(const AbruptExitGuard &) = delete;

private:
    static void runArmedEnding();

    std::function<void()> m_ending;
};
