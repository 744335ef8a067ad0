/*
 * Builds the Turkish message from the kind, one text for a changed row and one for a deleted row,
 * and keeps the kind for callers that branch on it.
 */
#include "ConcurrentChange.h"

namespace fb {

namespace {

QString describe(ConcurrentChange::Kind kind)
{
    return kind == ConcurrentChange::Kind::Changed
               ? QStringLiteral("Kayıt okunduktan sonra başka bir bağlantıda değiştirildi; güncellenmedi.")
               : QStringLiteral("Kayıt okunduktan sonra başka bir bağlantıda silindi; güncellenmedi.");
}

} // namespace

ConcurrentChange::ConcurrentChange(Kind kind)
    : Error(describe(kind))
    , m_kind(kind)
{
}

} // namespace fb
