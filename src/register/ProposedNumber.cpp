/*
 * Puts a browsing row into edit when needed, then writes the proposed number into its buffer.
 */
#include "ProposedNumber.h"

#include "fb/Dataset.h"

namespace ProposedNumber {

void offer(fb::Dataset &rows, const QString &field, const QString &proposal)
{
    if (rows.state() == fb::Dataset::State::Browse)
        rows.edit();
    rows.setValue(field, proposal);
}

} // namespace ProposedNumber
