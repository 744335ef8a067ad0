/*
 * Builds one made-up person from the vocabulary lists. Every field is drawn in a fixed order from
 * the same SampleRandom, so adding or moving a draw changes every later person for a seed.
 */
#include "SamplePerson.h"

#include "SampleRandom.h"
#include "SampleVocabulary.h"

using namespace Qt::StringLiterals;

namespace {

QString phoneNumber(SampleRandom &random, const QStringList &prefixes)
{
    const QString digits = random.digits(7);
    // Prefix 532 and digits 1234567 give "(532)123-4567".
    return u'(' + random.pick(prefixes) + u')' + digits.left(3) + u'-' + digits.mid(3);
}

QString houseNumber(SampleRandom &random)
{
    // Gives "NO:12", or with sixty percent chance an added door, as in "NO:12/3".
    QString number = u"NO:"_s + QString::number(random.between(1, 180));
    if (random.chance(60))
        number += u'/' + QString::number(random.between(1, 24));
    return number;
}

} // namespace

SamplePerson SamplePerson::random(SampleRandom &random)
{
    using namespace SampleVocabulary;
    SamplePerson person;
    person.name = random.pick(firstNames());
    // Fifteen percent get a second first name before the surname.
    if (random.chance(15))
        person.name += u' ' + random.pick(firstNames());
    person.name += u' ' + random.pick(surnames());
    person.address1 = random.pick(neighbourhoods()) + u' ' + random.pick(streets()) + u' '
                      + houseNumber(random);
    person.address2 = random.pick(districts());
    person.phone1 = phoneNumber(random, mobilePrefixes());
    if (random.chance(50))
        person.phone2 = phoneNumber(random, landlinePrefixes());
    if (random.chance(10))
        person.phone3 = phoneNumber(random, mobilePrefixes());
    person.tcNo = identityNumber(random);
    person.taxOffice = random.pick(taxOffices());
    person.taxNo = random.digits(10);
    return person;
}

// Turkish identity numbers: first digit non-zero, the tenth and eleventh digits
// are check digits over the ones before them.
QString SamplePerson::identityNumber(SampleRandom &random)
{
    int d[11];
    d[0] = random.between(1, 9);
    for (int i = 1; i < 9; ++i)
        d[i] = random.below(10);
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    // odd * 7 - even can be negative (odd 1, even 36 gives -29), so adding 10 and taking the
    // remainder again keeps the digit in 0 to 9.
    d[9] = ((odd * 7 - even) % 10 + 10) % 10;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i];
    // The last digit is the sum of the first ten digits, taken mod 10.
    d[10] = sum % 10;
    QString text;
    for (int digit : d)
        text += QChar(u'0' + digit);
    return text;
}
