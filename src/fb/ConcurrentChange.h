#pragma once

#include "Error.h"

namespace fb {

// An update that found its row no longer as the dataset read it: another
// transaction changed or deleted it and committed in between. The dataset
// that throws it keeps its state and edit buffer, so what was typed is not
// lost; the caller decides whether to take the other values or keep trying.
class ConcurrentChange : public Error
{
public:
    enum class Kind { Changed, Deleted };

    explicit ConcurrentChange(Kind kind);

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace fb
