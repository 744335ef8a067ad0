#pragma once

#include "Error.h"

#include <firebird/Interface.h>

namespace fb {

// A status vector for calls into the Firebird client. Calls made through
// `wrapper()` throw Firebird::FbException; `call()` turns that into Error with
// the client's formatted text.
class ClientStatus
{
public:
    ClientStatus();
    ~ClientStatus();
    ClientStatus(const ClientStatus &) = delete;
    ClientStatus &operator=(const ClientStatus &) = delete;

    Firebird::ThrowStatusWrapper *wrapper() { return &m_wrapper; }

    template<typename F>
    auto call(F &&f)
    {
        try {
            return f(&m_wrapper);
        } catch (const Firebird::FbException &e) {
            throw toError(e.getStatus());
        }
    }

    static Firebird::IMaster *master();
    static Firebird::IUtil *util();
    static Error toError(Firebird::IStatus *status);

private:
    Firebird::ThrowStatusWrapper m_wrapper;
};

} // namespace fb
