#pragma once

#include <QString>

namespace fb { class Error; }

// What a refusal by one of the company data's keys and unique indexes means
// to the user, in Turkish: mostly another desk's work that the row being
// saved ran into (a debtor deleted meanwhile, a number taken meanwhile).
// Empty for any other error.
namespace ConstraintExplanation {

QString of(const fb::Error &error);

} // namespace ConstraintExplanation
