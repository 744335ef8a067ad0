/*
 * Turns a database refusal into a Turkish sentence by matching it against a fixed table. Each
 * entry pairs a constraint or index name with the kind of refusal it stands for and the text to
 * show. of() walks the table in order and returns the first entry whose kind the error reports and
 * whose name appears quoted in the message; otherwise it returns an empty string.
 */
#include "ConstraintExplanation.h"

#include "fb/Error.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace ConstraintExplanation {

namespace {

enum class Refusal { MissingReference, StillReferenced, Duplicate };

struct Explanation
{
    QString constraint;
    Refusal refusal;
    QString text;
};

const QList<Explanation> &explanations()
{
    // The two foreign keys to SENET_BORCLU each appear twice. MissingReference covers saving a
    // child whose debtor is gone, and StillReferenced covers deleting a debtor that gained a
    // child; the error's kind picks the text.
    static const QList<Explanation> list = {
        {u"FK_SENET_TUTAR_SENET_BORCLU"_s, Refusal::MissingReference,
         u"Bu senedin borçlusu başka bir masada silinmiş; senet kaydedilemedi."_s},
        {u"FK_SENET_TAHSILAT_SENET_BORCLU"_s, Refusal::MissingReference,
         u"Bu tahsilatın borçlusu başka bir masada silinmiş; tahsilat kaydedilemedi."_s},
        {u"FK_SENET_TUTAR_SENET_BORCLU"_s, Refusal::StillReferenced,
         u"Bu borçluya başka bir masada senet eklenmiş; borçlu silinemedi."_s},
        {u"FK_SENET_TAHSILAT_SENET_BORCLU"_s, Refusal::StillReferenced,
         u"Bu borçluya başka bir masada tahsilat eklenmiş; borçlu silinemedi."_s},
        {u"FK_SENET_BORCLU_BORCLU"_s, Refusal::MissingReference,
         u"Bu borçlu kartı başka bir masada silinmiş; kart borçluya bağlanamadı."_s},
        {u"UX_SENET_TUTAR_TAKIP_NO"_s, Refusal::Duplicate, u"Bu Takip No başka bir senette kullanılıyor."_s},
        {u"UX_SENET_TAHSILAT_NO"_s, Refusal::Duplicate, u"Bu Tahsilat No başka bir tahsilatta kullanılıyor."_s},
    };
    return list;
}

bool isRefusal(const fb::Error &error, Refusal refusal)
{
    switch (refusal) {
    case Refusal::MissingReference:
        return error.isMissingReference();
    case Refusal::StillReferenced:
        return error.isStillReferenced();
    case Refusal::Duplicate:
        return error.isDuplicateKey();
    }
    return false;
}

} // namespace

QString of(const fb::Error &error)
{
    // The client names the constraint or index in double quotes.
    for (const Explanation &explanation : explanations()) {
        if (isRefusal(error, explanation.refusal)
            && error.message().contains(u'"' + explanation.constraint + u'"'))
            return explanation.text;
    }
    return {};
}

} // namespace ConstraintExplanation
