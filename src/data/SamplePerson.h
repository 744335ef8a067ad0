#pragma once

#include <QString>

class SampleRandom;

// A made-up person with the contact and identity data a debtor, a guarantor
// or a debtor card carries.
struct SamplePerson
{
    QString name;
    QString address1;  // neighbourhood, street, number
    QString address2;  // district / province
    QString phone1;    // mobile, "(532)123-4567"
    QString phone2;    // landline or empty
    QString phone3;    // rarely filled
    QString tcNo;      // 11 digits with valid check digits
    QString taxOffice;
    QString taxNo;     // 10 digits

    static SamplePerson random(SampleRandom &random);
    static QString identityNumber(SampleRandom &random);
};
