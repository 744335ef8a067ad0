/*
 * Arms the newest guard's ending for one exit handler that is registered once per process, and
 * disarms it when that guard is destroyed.
 */
#include "AbruptExitGuard.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<void()> *armedEnding = nullptr;

} // namespace

AbruptExitGuard::AbruptExitGuard(std::function<void()> ending) : m_ending(std::move(ending))
{
    // Only the first guard calls atexit; if that registration fails, no guard is ever armed.
    static const bool registered = std::atexit(&AbruptExitGuard::runArmedEnding) == 0;
    if (registered)
        armedEnding = &m_ending;
}

AbruptExitGuard::~AbruptExitGuard()
{
    // A guard destroyed after a newer one has armed itself leaves the newer one armed.
    if (armedEnding == &m_ending)
        armedEnding = nullptr;
}

void AbruptExitGuard::runArmedEnding()
{
    // Cleared before the call, so the ending runs at most once even if the handler is reached
    // again.
    if (std::function<void()> *ending = std::exchange(armedEnding, nullptr))
        (*ending)();
}
