/*
 * Checks PasswordHash and PasswordGenerator. Hashes must be argon2id strings that fit the stored
 * column and verify only their own password. Two hashes of one password must differ, and other
 * text must be told apart from a hash and never match. Generated passwords must have the asked
 * length, use only characters from the alphabet, and leave out look-alike characters.
 */
#include "data/PasswordGenerator.h"
#include "data/PasswordHash.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPasswordHash : public QObject
{
    Q_OBJECT
private slots:
    void hashVerifiesItsPasswordOnly_data();
    void hashVerifiesItsPasswordOnly();
    void hashesOfOnePasswordDiffer();
    void recognisesOnlyArgon2idHashes_data();
    void recognisesOnlyArgon2idHashes();
    void textThatIsNotAHashNeverMatches();
    void generatedPasswordsUseTheAlphabet();
};

void TestPasswordHash::hashVerifiesItsPasswordOnly_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("other");
    QTest::newRow("ascii") << u"gizli123"_s << u"gizli124"_s;
    // Turkish letters set against their ASCII look-alikes check that the hash covers the full
    // text, not a folded form of it.
    QTest::newRow("turkish letters") << u"şİfre-ĞÜÇ"_s << u"sIfre-GUC"_s;
    QTest::newRow("case matters") << u"ABC"_s << u"abc"_s;
    QTest::newRow("single character") << u"x"_s << u"y"_s;
}

void TestPasswordHash::hashVerifiesItsPasswordOnly()
{
    QFETCH(QString, password);
    QFETCH(QString, other);
    const QString stored = PasswordHash::hash(password);
    QVERIFY(stored.startsWith("$argon2id$"_L1));
    QVERIFY(stored.size() <= 255); // the width of KULLANICI.SIFRE
    QVERIFY(PasswordHash::verify(password, stored));
    QVERIFY(!PasswordHash::verify(other, stored));
}

void TestPasswordHash::hashesOfOnePasswordDiffer()
{
    const QString first = PasswordHash::hash(u"aynı"_s);
    const QString second = PasswordHash::hash(u"aynı"_s);
    // Equal passwords must not give equal stored strings, yet each of the strings still verifies
    // the password.
    QVERIFY(first != second);
    QVERIFY(PasswordHash::verify(u"aynı"_s, second));
}

void TestPasswordHash::recognisesOnlyArgon2idHashes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hash");
    QTest::newRow("argon2id") << u"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"_s << true;
    // Only the argon2id prefix counts; an argon2i string with the same layout is refused.
    QTest::newRow("argon2i") << u"$argon2i$v=19$m=32768,t=4,p=1$c2FsdA$aGFzaA"_s << false;
    QTest::newRow("plain text") << u"1234"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestPasswordHash::recognisesOnlyArgon2idHashes()
{
    QFETCH(QString, stored);
    QFETCH(bool, hash);
    QCOMPARE(PasswordHash::isHash(stored), hash);
}

// A password column that still holds clear text must not let that text in.
void TestPasswordHash::textThatIsNotAHashNeverMatches()
{
    QVERIFY(!PasswordHash::verify(u"1234"_s, u"1234"_s));
    QVERIFY(!PasswordHash::verify(QString(), QString()));
    // A string with the argon2id prefix but a malformed body must fail to verify instead of
    // matching.
    QVERIFY(!PasswordHash::verify(u"x"_s, u"$argon2id$bozuk"_s));
}

void TestPasswordHash::generatedPasswordsUseTheAlphabet()
{
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString password = PasswordGenerator::generate(12);
        QCOMPARE(password.size(), 12);
        for (QChar c : password)
            QVERIFY(PasswordGenerator::alphabet().contains(c));
        seen.insert(password);
    }
    // Twenty calls must give twenty different passwords.
    QCOMPARE(seen.size(), 20);
    // None of these look-alike characters may appear in the alphabet.
    for (QChar ambiguous : u"0O1lIi"_s)
        QVERIFY(!PasswordGenerator::alphabet().contains(ambiguous));
}

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_installation_passwordhash.moc"
