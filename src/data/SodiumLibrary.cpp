/*
 * sodium_init runs once per process and its result is kept.
 */
#include "SodiumLibrary.h"

#include "SetupError.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

void SodiumLibrary::ensureReady()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw SetupError(u"Şifreleme kitaplığı başlatılamadı."_s);
}
