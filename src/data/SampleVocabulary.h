#pragma once

#include <QStringList>

// Words the sample data is made of, in upper-case Turkish as the program's
// users type them with Caps Lock on.
namespace SampleVocabulary {

const QStringList &firstNames();
const QStringList &surnames();
const QStringList &neighbourhoods();
const QStringList &streets();
const QStringList &districts();      // "İLÇE / İL"
const QStringList &taxOffices();
const QStringList &specialCodes();
const QStringList &workplaces();
const QStringList &debtorRemarks();
const QStringList &mobilePrefixes(); // operator codes
const QStringList &landlinePrefixes(); // city codes

} // namespace SampleVocabulary
