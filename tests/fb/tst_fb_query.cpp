/*
 * Tests the fb query layer in two groups. Data-driven cases with no database check named-parameter
 * parsing, Decimal text and rounding, generated modify SQL and remote-path detection. A second
 * group shares one database created in initTestCase with the all-types table T and one
 * transaction; it inserts each row under a fresh ID from m_nextId and reads it back to check
 * conversions, exact decimals and errors. The last tests each build their own TestDatabase to
 * check transaction, attachment and cursor lifecycles apart from the shared one.
 */
#include "TestDatabase.h"

#include "fb/Decimal.h"
#include "fb/Error.h"
#include "fb/ModifySql.h"
#include "fb/ParamSql.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One table T with a column for each type and character set under test, plus an ID primary key
// that every row test fills from m_nextId.
const QStringList kTypesSchema = {
    u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, I INTEGER, BI BIGINT, SI SMALLINT,"
    " N18 NUMERIC(18,2), N9 NUMERIC(9,2), N4 NUMERIC(4,2), D DOUBLE PRECISION,"
    " DT DATE, TM TIME, TS TIMESTAMP,"
    " VU VARCHAR(20) CHARACTER SET UTF8, VW VARCHAR(20) CHARACTER SET WIN1254,"
    " CW CHAR(10) CHARACTER SET WIN1254,"
    " BT BLOB SUB_TYPE TEXT CHARACTER SET UTF8, BW BLOB SUB_TYPE TEXT CHARACTER SET WIN1254,"
    " BB BLOB SUB_TYPE BINARY, B BOOLEAN)"_s,
};

// Turkish letters that both UTF8 and WIN1254 columns must carry through a round trip unchanged.
const QString kTurkish = u"Çığ öğüş İı ĞÜŞÖÇ"_s;

// Every byte value from 0 to 255 in order, repeated, so a binary blob round trip covers each byte
// including zero; 300 repeats give 76800 bytes.
QByteArray allBytes(int repeat)
{
    QByteArray bytes;
    for (int r = 0; r < repeat; ++r)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    return bytes;
}

// Used before and after a write to show that a failed statement added no row, and to see what
// another transaction can read.
int count(fb::Transaction &transaction, const QString &table)
{
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM "_s + table).toInt();
}

} // namespace

class TstFbQuery : public QObject
{
    Q_OBJECT

private slots:
    void paramSql_data();
    void paramSql();
    void decimalText_data();
    void decimalText();
    void decimalFromDouble_data();
    void decimalFromDouble();
    void modifySql_data();
    void modifySql();
    void modifySqlWithVersion();
    void remotePath_data();
    void remotePath();

    void initTestCase();
    void cleanupTestCase();
    void roundTrip_data();
    void roundTrip();
    void exactDecimal_data();
    void exactDecimal();
    void failingWrite_data();
    void failingWrite();
    void lockConflictUnderNowait();
    void unknownFieldThrows();
    void untypedParameter_data();
    void untypedParameter();

    void retainingKeepsTransactionAndVisibility();
    void closeCommitsEveryTransaction();
    void createRefusesExistingFile();
    void openMissingFileReportsClientText();
    void repeatedNamesGetSuffixes();
    void rowsAffectedAndReturning();
    void destroyInAnyOrder();

private:
    // Declared before m_db and m_tr, so it also outlives them when they are destroyed in reverse
    // order.
    TestDatabase m_files;
    std::unique_ptr<fb::Database> m_db;
    std::unique_ptr<fb::Transaction> m_tr;
    // Supplies primary keys across all row tests, since every row they insert stays in the shared
    // table T.
    int m_nextId = 1;
};

// Names come back uppercased in order of appearance, one entry per placeholder even when a name
// repeats, and each placeholder becomes ?. Colons inside string literals, quoted identifiers,
// comments, q-literals and a double colon are left alone.
void TstFbQuery::paramSql_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("positional");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("plain") << u"SELECT * FROM T WHERE ID = :id"_s
                           << u"SELECT * FROM T WHERE ID = ?"_s << QStringList{u"ID"_s};
    QTest::newRow("repeated name") << u"UPDATE T SET A = :a WHERE A <> :A OR ID = :OLD_ID"_s
                                   << u"UPDATE T SET A = ? WHERE A <> ? OR ID = ?"_s
                                   << QStringList{u"A"_s, u"A"_s, u"OLD_ID"_s};
    QTest::newRow("string literal") << u"SELECT ':x' || :y FROM T"_s
                                    << u"SELECT ':x' || ? FROM T"_s << QStringList{u"Y"_s};
    QTest::newRow("doubled quote in literal") << u"SELECT 'it''s :x' FROM T WHERE A=:b"_s
                                              << u"SELECT 'it''s :x' FROM T WHERE A=?"_s
                                              << QStringList{u"B"_s};
    QTest::newRow("quoted identifier") << u"SELECT \"A:B\" FROM T WHERE X=:p"_s
                                       << u"SELECT \"A:B\" FROM T WHERE X=?"_s << QStringList{u"P"_s};
    QTest::newRow("line comment") << u"SELECT 1 -- :no\nFROM T WHERE X=:p"_s
                                  << u"SELECT 1 -- :no\nFROM T WHERE X=?"_s << QStringList{u"P"_s};
    QTest::newRow("block comment") << u"SELECT /* :no */ :p FROM T"_s
                                   << u"SELECT /* :no */ ? FROM T"_s << QStringList{u"P"_s};
    QTest::newRow("double colon") << u"SELECT a::b, :c FROM T"_s << u"SELECT a::b, ? FROM T"_s
                                  << QStringList{u"C"_s};
    QTest::newRow("q literal") << u"SELECT q'{:no}' FROM T WHERE X=:p"_s
                               << u"SELECT q'{:no}' FROM T WHERE X=?"_s << QStringList{u"P"_s};
    // The name stops at the closing bracket, so the following "and" is not taken as part of it.
    QTest::newRow("name ends at bracket") << u"WHERE (SENET_BORCLU_ID=:id)and(yazdir='True')"_s
                                          << u"WHERE (SENET_BORCLU_ID=?)and(yazdir='True')"_s
                                          << QStringList{u"ID"_s};
    // An unclosed literal runs to the end of the text, so no placeholder is found after its quote.
    QTest::newRow("unclosed literal") << u"SELECT ':x"_s << u"SELECT ':x"_s << QStringList{};
}

void TstFbQuery::paramSql()
{
    QFETCH(QString, sql);
    QFETCH(QString, positional);
    QFETCH(QStringList, names);
    const fb::ParamSql parsed = fb::ParamSql::parse(sql);
    QCOMPARE(parsed.positionalSql, positional);
    QCOMPARE(parsed.names, names);
}

// Decimal holds integer units and a power-of-ten scale, so {123456, -2} reads 1234.56. The two
// extreme int64 rows check the text comes out right at both ends, including the minimum.
void TstFbQuery::decimalText_data()
{
    QTest::addColumn<qlonglong>("units");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("text");
    QTest::newRow("amount") << 123456LL << -2 << u"1234.56"_s;
    QTest::newRow("small negative") << -5LL << -2 << u"-0.05"_s;
    QTest::newRow("integer") << 7LL << 0 << u"7"_s;
    QTest::newRow("zero") << 0LL << -2 << u"0.00"_s;
    QTest::newRow("largest") << 9223372036854775807LL << -2 << u"92233720368547758.07"_s;
    QTest::newRow("smallest") << (-9223372036854775807LL - 1) << -2 << u"-92233720368547758.08"_s;
}

void TstFbQuery::decimalText()
{
    QFETCH(qlonglong, units);
    QFETCH(int, scale);
    QFETCH(QString, text);
    QCOMPARE((fb::Decimal{units, scale}.toString()), text);
}

// fromDouble rounds half away from zero at the scale: 0.125 at -2 gives 13, and -0.125 gives -13.
// 1.005 gives 101 even though its binary value is just below the half, so rounding follows its
// decimal digits.
void TstFbQuery::decimalFromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<qlonglong>("units");
    QTest::newRow("exact") << 1234.56 << -2 << 123456LL;
    QTest::newRow("half up") << 0.125 << -2 << 13LL;
    QTest::newRow("half away from zero, negative") << -0.125 << -2 << -13LL;
    QTest::newRow("binary below half") << 1.005 << -2 << 101LL;
    QTest::newRow("below half") << 2.344 << -2 << 234LL;
    QTest::newRow("integer scale") << 2.5 << 0 << 3LL;
    QTest::newRow("tiny") << 0.001 << -2 << 0LL;
    QTest::newRow("large amount") << 12345678901234.56 << -2 << 1234567890123456LL;
}

void TstFbQuery::decimalFromDouble()
{
    QFETCH(double, value);
    QFETCH(int, scale);
    QFETCH(qlonglong, units);
    QCOMPARE(fb::Decimal::fromDouble(value, scale), (fb::Decimal{units, scale}));
}

// forTable builds insert, update, delete and refresh statements from a table, its columns with the
// key first, and an optional select. Update and delete match on :OLD_ID. With a select, the
// refresh keeps its WHERE, drops the ORDER BY and adds the key match.
void TstFbQuery::modifySql_data()
{
    QTest::addColumn<QString>("refreshSelect");
    QTest::addColumn<QString>("refresh");
    QTest::newRow("default") << QString() << u"SELECT * FROM T WHERE T.ID = :OLD_ID"_s;
    QTest::newRow("with where and order")
        << u"select * from T where senet_borclu_id=:id ORDER BY VADE_TARIHI"_s
        << u"select * from T where senet_borclu_id=:id AND T.ID = :OLD_ID"_s;
    // A WHERE containing OR is bracketed, so the added AND applies to the whole condition rather
    // than to one side.
    QTest::newRow("where with OR is bracketed")
        << u"SELECT * FROM T WHERE A = 1 OR B = 2"_s
        << u"SELECT * FROM T WHERE (A = 1 OR B = 2) AND T.ID = :OLD_ID"_s;
}

void TstFbQuery::modifySql()
{
    QFETCH(QString, refreshSelect);
    QFETCH(QString, refresh);
    const fb::ModifySql sql =
        fb::ModifySql::forTable(u"T"_s, {u"ID"_s, u"A"_s, u"B"_s}, refreshSelect);
    QCOMPARE(sql.insertSql, u"INSERT INTO T (ID, A, B) VALUES (:ID, :A, :B)"_s);
    QCOMPARE(sql.updateSql, u"UPDATE T SET A = :A, B = :B WHERE ID = :OLD_ID"_s);
    QCOMPARE(sql.deleteSql, u"DELETE FROM T WHERE ID = :OLD_ID"_s);
    QCOMPARE(sql.refreshSql, refresh);
    QVERIFY(sql.versionColumn.isEmpty());
}

// The version column is the trigger's to step: the update never sets it and
// changes the row only while it has the version it was read with.
void TstFbQuery::modifySqlWithVersion()
{
    const fb::ModifySql sql = fb::ModifySql::forTable(u"T"_s, {u"ID"_s, u"A"_s, u"V"_s}, {}, u"V"_s);
    QCOMPARE(sql.insertSql, u"INSERT INTO T (ID, A, V) VALUES (:ID, :A, :V)"_s);
    QCOMPARE(sql.updateSql, u"UPDATE T SET A = :A WHERE ID = :OLD_ID AND V IS NOT DISTINCT FROM :OLD_V"_s);
    QCOMPARE(sql.deleteSql, u"DELETE FROM T WHERE ID = :OLD_ID"_s);
    QCOMPARE(sql.refreshSql, u"SELECT * FROM T WHERE T.ID = :OLD_ID"_s);
    QCOMPARE(sql.versionColumn, u"V"_s);
}

// A path counts as remote when a host, optionally with /port, comes before the colon. A drive
// letter, or a colon after a folder separator, leaves it local.
void TstFbQuery::remotePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("remote");
    QTest::newRow("absolute file") << u"/var/lib/senet/FIRMA.FDB"_s << false;
    QTest::newRow("windows drive") << u"C:\\Senet\\FIRMA.FDB"_s << false;
    QTest::newRow("relative file") << u"data/FIRMA.FDB"_s << false;
    QTest::newRow("file with a colon in its folder") << u"/srv/a:b/FIRMA.FDB"_s << false;
    QTest::newRow("host") << u"sunucu:/var/lib/senet/FIRMA.FDB"_s << true;
    QTest::newRow("host and port") << u"sunucu/3051:/var/lib/senet/FIRMA.FDB"_s << true;
    QTest::newRow("host with windows path") << u"192.168.1.5:C:\\Senet\\FIRMA.FDB"_s << true;
}

void TstFbQuery::remotePath()
{
    QFETCH(QString, path);
    QFETCH(bool, remote);
    fb::ConnectionParams params;
    params.path = path;
    QCOMPARE(params.isRemote(), remote);
}

// Creates the shared database once; every row test writes through m_tr, which is only committed
// with retaining until cleanupTestCase.
void TstFbQuery::initTestCase()
{
    m_db = m_files.create(kTypesSchema);
    m_tr = std::make_unique<fb::Transaction>(*m_db);
}

// The transaction is released before the database it was opened on.
void TstFbQuery::cleanupTestCase()
{
    m_tr.reset();
    m_db.reset();
}

// Each row gives the column, the value to write and what value(0) must return, type included.
// Integer columns of any width read back as qlonglong and NUMERIC as double. Empty text into an
// integer becomes null, while empty text into a VARCHAR stays empty.
void TstFbQuery::roundTrip_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("expected");

    // 18 characters repeated 4000 times give 72000 characters, far longer than any VARCHAR column
    // here.
    const QString longText = QString(kTurkish + u' ').repeated(4000);
    QTest::newRow("null integer") << u"I"_s << QVariant() << QVariant();
    QTest::newRow("integer") << u"I"_s << QVariant(42) << QVariant(42LL);
    QTest::newRow("integer from text") << u"I"_s << QVariant(u"1234"_s) << QVariant(1234LL);
    QTest::newRow("empty text into integer is null") << u"I"_s << QVariant(u""_s) << QVariant();
    // -2.5 becomes -3, so halves round away from zero rather than to even.
    QTest::newRow("integer from double rounds away from zero") << u"I"_s << QVariant(-2.5) << QVariant(-3LL);
    QTest::newRow("bigint extreme") << u"BI"_s << QVariant(9223372036854775807LL)
                                    << QVariant(9223372036854775807LL);
    QTest::newRow("smallint") << u"SI"_s << QVariant(-32768) << QVariant(-32768LL);
    QTest::newRow("numeric(9,2) negative cents") << u"N9"_s << QVariant::fromValue(fb::Decimal{-5, -2})
                                                 << QVariant(-0.05);
    QTest::newRow("numeric(4,2) from bool") << u"N4"_s << QVariant(true) << QVariant(1.0);
    QTest::newRow("double") << u"D"_s << QVariant(3.25) << QVariant(3.25);
    QTest::newRow("double from decimal") << u"D"_s << QVariant::fromValue(fb::Decimal{-125, -1})
                                         << QVariant(-12.5);
    QTest::newRow("date") << u"DT"_s << QVariant(QDate(2024, 12, 31)) << QVariant(QDate(2024, 12, 31));
    QTest::newRow("date at the epoch") << u"DT"_s << QVariant(QDate(1858, 11, 17))
                                       << QVariant(QDate(1858, 11, 17));
    QTest::newRow("date before the epoch") << u"DT"_s << QVariant(QDate(1800, 1, 1))
                                           << QVariant(QDate(1800, 1, 1));
    QTest::newRow("date from day.month.year text") << u"DT"_s << QVariant(u"31.12.2024"_s)
                                                   << QVariant(QDate(2024, 12, 31));
    QTest::newRow("date from timestamp") << u"DT"_s
                                         << QVariant(QDateTime(QDate(2024, 3, 1), QTime(23, 59)))
                                         << QVariant(QDate(2024, 3, 1));
    QTest::newRow("null date") << u"DT"_s << QVariant(QDate()) << QVariant();
    QTest::newRow("time") << u"TM"_s << QVariant(QTime(13, 45, 30, 123)) << QVariant(QTime(13, 45, 30, 123));
    QTest::newRow("timestamp") << u"TS"_s << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)))
                               << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    QTest::newRow("timestamp from date") << u"TS"_s << QVariant(QDate(2024, 2, 29))
                                         << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    QTest::newRow("turkish into utf8") << u"VU"_s << QVariant(kTurkish) << QVariant(kTurkish);
    QTest::newRow("turkish into win1254") << u"VW"_s << QVariant(kTurkish) << QVariant(kTurkish);
    // Twenty Ğ fill VARCHAR(20) exactly; failingWrite uses twenty-one to overflow it.
    QTest::newRow("win1254 at full length") << u"VW"_s << QVariant(u"ĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞ"_s)
                                            << QVariant(u"ĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞ"_s);
    QTest::newRow("empty text is not null") << u"VU"_s << QVariant(u""_s) << QVariant(u""_s);
    QTest::newRow("null text") << u"VW"_s << QVariant() << QVariant();
    // CHAR(10) pads the value, and reading strips only the trailing blanks, keeping the leading
    // one.
    QTest::newRow("char loses trailing blanks only") << u"CW"_s << QVariant(u" İş  "_s)
                                                     << QVariant(u" İş"_s);
    QTest::newRow("number into text") << u"VU"_s << QVariant(12) << QVariant(u"12"_s);
    QTest::newRow("long utf8 text blob") << u"BT"_s << QVariant(longText) << QVariant(longText);
    QTest::newRow("win1254 text blob") << u"BW"_s << QVariant(kTurkish) << QVariant(kTurkish);
    QTest::newRow("empty text blob") << u"BT"_s << QVariant(u""_s) << QVariant(u""_s);
    QTest::newRow("binary blob") << u"BB"_s << QVariant(allBytes(300)) << QVariant(allBytes(300));
    QTest::newRow("null blob") << u"BB"_s << QVariant() << QVariant();
    QTest::newRow("boolean true") << u"B"_s << QVariant(true) << QVariant(true);
    QTest::newRow("boolean false") << u"B"_s << QVariant(false) << QVariant(false);
    QTest::newRow("boolean from text") << u"B"_s << QVariant(u"true"_s) << QVariant(true);
}

// Binds through named parameters, whose case differs from the SQL, then reads the value back. A
// null expectation only checks that the result is invalid too, since a null carries no type to
// compare.
void TstFbQuery::roundTrip()
{
    QFETCH(QString, column);
    QFETCH(QVariant, input);
    QFETCH(QVariant, expected);
    const int id = m_nextId++;

    fb::Query insert(*m_tr);
    insert.setSql(u"INSERT INTO T (ID, "_s + column + u") VALUES (:ID, :VALUE)"_s);
    insert.setParam(u"id"_s, id);
    insert.setParam(u"value"_s, input);
    insert.exec();
    QCOMPARE(insert.rowsAffected(), 1);

    fb::Query select(*m_tr);
    select.setSql(u"SELECT "_s + column + u" FROM T WHERE ID = :ID"_s);
    select.setParam(u"ID"_s, id);
    select.exec();
    QVERIFY(select.next());
    const QVariant actual = select.value(0);
    QCOMPARE(actual.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(actual.typeId(), expected.typeId());
        QCOMPARE(actual, expected);
    }
    // Exactly one row must come back for the fresh ID.
    QVERIFY(!select.next());
}

void TstFbQuery::exactDecimal_data()
{
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<qlonglong>("units");
    QTest::newRow("decimal") << QVariant::fromValue(fb::Decimal{1234567890123456, -2}) << 1234567890123456LL;
    QTest::newRow("text") << QVariant(u"12345678901234.56"_s) << 1234567890123456LL;
    // This 16-digit double must still arrive as exactly 1234567890123456 units.
    QTest::newRow("double") << QVariant(12345678901234.56) << 1234567890123456LL;
    QTest::newRow("double rounds half away from zero") << QVariant(-1.005) << -101LL;
    QTest::newRow("more decimals than the column") << QVariant::fromValue(fb::Decimal{-12345, -3})
                                                   << -1235LL;
    QTest::newRow("integer") << QVariant(7) << 700LL;
}

void TstFbQuery::exactDecimal()
{
    QFETCH(QVariant, input);
    QFETCH(qlonglong, units);
    const int id = m_nextId++;
    fb::Query insert(*m_tr);
    insert.setSql(u"INSERT INTO T (ID, N18) VALUES (:ID, :N18)"_s);
    insert.setParam(u"ID"_s, id);
    insert.setParam(u"N18"_s, input);
    insert.exec();

    fb::Query select(*m_tr);
    select.setSql(u"SELECT N18 FROM T WHERE ID = :ID"_s);
    select.setParam(u"ID"_s, id);
    select.exec();
    QVERIFY(select.next());
    QCOMPARE(select.decimal(0), (fb::Decimal{units, -2}));
    QCOMPARE(select.value(0).toDouble(), fb::Decimal({units, -2}).toDouble());
}

// Each row names a column, a value the server rejects for it, and text the error message must
// contain.
void TstFbQuery::failingWrite_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("text too long") << u"VW"_s << QVariant(u"ĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞĞ"_s)
                                   << u"string right truncation"_s;
    QTest::newRow("character win1254 cannot hold") << u"VW"_s << QVariant(u"中"_s)
                                                   << u"Cannot transliterate"_s;
    QTest::newRow("not a number") << u"I"_s << QVariant(u"abc"_s) << u"conversion error"_s;
    QTest::newRow("numeric overflow") << u"N4"_s << QVariant(12345) << u"numeric overflow"_s;
}

// The error keeps the client's multi-line text, a negative SQL code and a nonzero GDS code. The
// unchanged count then shows the failed insert left no row.
void TstFbQuery::failingWrite()
{
    QFETCH(QString, column);
    QFETCH(QVariant, input);
    QFETCH(QString, message);
    const int before = count(*m_tr, u"T"_s);
    fb::Query insert(*m_tr);
    insert.setSql(u"INSERT INTO T (ID, "_s + column + u") VALUES (:ID, :VALUE)"_s);
    insert.setParam(u"ID"_s, m_nextId++);
    insert.setParam(u"VALUE"_s, input);
    try {
        insert.exec();
        QFAIL("the insert should fail");
    } catch (const fb::Error &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        QVERIFY2(e.message().contains(u'\n'), "the client's lines are kept");
        QVERIFY(e.sqlCode() < 0);
        QVERIFY(e.gdsCode() != 0);
        QVERIFY(!e.isLockConflict());
    }
    QCOMPARE(count(*m_tr, u"T"_s), before);
}

// The row is committed with retaining so both new transactions can see it. The first update holds
// the row, and the second, run while the first is still open, must fail with a lock conflict.
void TstFbQuery::lockConflictUnderNowait()
{
    const int id = m_nextId++;
    fb::Query::scalar(*m_tr, u"SELECT 1 FROM RDB$DATABASE"_s); // make sure it runs
    fb::Query insert(*m_tr);
    insert.setSql(u"INSERT INTO T (ID, I) VALUES (:ID, 1)"_s);
    insert.setParam(u"ID"_s, id);
    insert.exec();
    m_tr->commitRetaining();

    fb::Transaction first(*m_db);
    fb::Transaction second(*m_db);
    fb::Query update1(first);
    update1.setSql(u"UPDATE T SET I = 2 WHERE ID = :ID"_s);
    update1.setParam(u"ID"_s, id);
    update1.exec();
    fb::Query update2(second);
    update2.setSql(u"UPDATE T SET I = 3 WHERE ID = :ID"_s);
    update2.setParam(u"ID"_s, id);
    try {
        update2.exec();
        QFAIL("the second update should meet a lock conflict");
    } catch (const fb::Error &e) {
        QVERIFY2(e.isLockConflict(), qPrintable(e.message()));
        QVERIFY(e.message().contains(u"conflict"_s));
    }
    // One transaction commits and the other rolls back, so neither stays open against the shared
    // database.
    first.commit();
    second.rollback();
}

// An unknown field name raises fb::Error instead of returning an invalid QVariant.
void TstFbQuery::unknownFieldThrows()
{
    fb::Query query(*m_tr);
    query.setSql(u"SELECT ID FROM T"_s);
    query.exec();
    QVERIFY_THROWS_EXCEPTION(fb::Error, query.value(u"NOPE"_s));
}

// In ":P IS NULL" the parameter has no column to take a type from, yet every value kind must bind.
// RDB$DATABASE has one row, so COUNT gives 1 for a null value and 0 otherwise.
void TstFbQuery::untypedParameter_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("null") << QVariant() << 1;
    QTest::newRow("number") << QVariant(5) << 0;
    QTest::newRow("text") << QVariant(u"x"_s) << 0;
}

void TstFbQuery::untypedParameter()
{
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    const QVariant result = fb::Query::scalar(
        *m_tr, u"SELECT COUNT(*) FROM RDB$DATABASE WHERE :P IS NULL"_s, {{u"p"_s, value}});
    QCOMPARE(result.toInt(), expected);
}

// Two attachments to one file. The reader sees the writer's row after commitRetaining, and the
// writer stays active. rollbackRetaining then undoes the second insert, leaving one row for both.
void TstFbQuery::retainingKeepsTransactionAndVisibility()
{
    TestDatabase files;
    auto db = files.create({u"CREATE TABLE A (ID INTEGER)"_s});
    auto other = files.attach();
    fb::Transaction writer(*db);
    fb::Transaction reader(*other);

    fb::Query insert(writer);
    insert.setSql(u"INSERT INTO A (ID) VALUES (1)"_s);
    insert.exec();
    QVERIFY(writer.isActive());
    QCOMPARE(count(reader, u"A"_s), 0);

    writer.commitRetaining();
    QVERIFY(writer.isActive());
    QCOMPARE(count(reader, u"A"_s), 1);

    insert.exec();
    writer.rollbackRetaining();
    QVERIFY(writer.isActive());
    QCOMPARE(count(writer, u"A"_s), 1);
    QCOMPARE(count(reader, u"A"_s), 1);
}

// Closing the database ends both open transactions, and the sum 1 + 2 = 3 read through a new
// attachment shows both inserts were committed.
void TstFbQuery::closeCommitsEveryTransaction()
{
    TestDatabase files;
    auto db = files.create({u"CREATE TABLE A (ID INTEGER)"_s});
    fb::Transaction first(*db);
    fb::Transaction second(*db);
    fb::Query one(first);
    one.setSql(u"INSERT INTO A (ID) VALUES (1)"_s);
    one.exec();
    fb::Query two(second);
    two.setSql(u"INSERT INTO A (ID) VALUES (2)"_s);
    two.exec();

    db->close();
    QVERIFY(!db->isOpen());
    QVERIFY(!first.isActive());
    QVERIFY(!second.isActive());

    auto check = files.attach();
    fb::Transaction reader(*check);
    QCOMPARE(fb::Query::scalar(reader, u"SELECT SUM(ID) FROM A"_s).toLongLong(), 3LL);

    // The same objects work again after reopening.
    db->open();
    // Running the same query again adds another row, so the reader's count reaches 3 after
    // commitRetaining.
    one.exec();
    first.commitRetaining();
    QCOMPARE(count(reader, u"A"_s), 3);
}

// Creating over an existing file must throw and leave the object closed; the unchanged file size
// shows the file was not rewritten.
void TstFbQuery::createRefusesExistingFile()
{
    TestDatabase files;
    files.create({}).reset();
    const QString path = files.params().path;
    const qint64 size = QFileInfo(path).size();
    fb::Database again;
    again.setParams(files.params());
    QVERIFY_THROWS_EXCEPTION(fb::Error, again.create());
    QVERIFY(!again.isOpen());
    QCOMPARE(QFileInfo(path).size(), size);
}

// The thrown message names the file that could not be opened.
void TstFbQuery::openMissingFileReportsClientText()
{
    TestDatabase files;
    fb::Database db;
    db.setParams(files.params(u"missing.fdb"_s));
    try {
        db.open();
        QFAIL("opening a missing file should fail");
    } catch (const fb::Error &e) {
        QVERIFY2(e.message().contains(u"missing.fdb"_s), qPrintable(e.message()));
    }
    QVERIFY(!db.isOpen());
}

// Repeated names get a number counting earlier occurrences: the second ID is ID1, the third ID2,
// and the second NOTLAR is NOTLAR1. Each field keeps its source relation and column, and
// fieldIndex ignores case.
void TstFbQuery::repeatedNamesGetSuffixes()
{
    TestDatabase files;
    auto db = files.create({u"CREATE TABLE A (ID INTEGER, NOTLAR VARCHAR(10), X INTEGER)"_s,
                            u"CREATE TABLE B (ID INTEGER, A_ID INTEGER, NOTLAR VARCHAR(10))"_s,
                            u"CREATE TABLE C (ID INTEGER)"_s});
    fb::Transaction tr(*db);
    fb::Query query(tr);
    query.setSql(u"SELECT A.*, B.*, C.* FROM A, B, C"_s);
    query.exec();
    QStringList names;
    for (const fb::Field &field : query.fields())
        names.append(field.name);
    QCOMPARE(names, (QStringList{u"ID"_s, u"NOTLAR"_s, u"X"_s, u"ID1"_s, u"A_ID"_s, u"NOTLAR1"_s,
                                 u"ID2"_s}));
    QCOMPARE(query.fields().at(3).relation, u"B"_s);
    QCOMPARE(query.fields().at(3).column, u"ID"_s);
    QCOMPARE(query.fields().at(1).charLength, 10);
    QCOMPARE(query.fieldIndex(u"notlar1"_s), 5);
}

// The first update matches both rows with V = 1, so rowsAffected is 2 and row 1 now has V = 2.
// RETURNING OLD.V, NEW.V names both columns V, so the second one reads as V1, giving 2 and 10.
void TstFbQuery::rowsAffectedAndReturning()
{
    TestDatabase files;
    auto db = files.create({u"CREATE TABLE A (ID INTEGER, V INTEGER)"_s,
                            u"INSERT INTO A VALUES (1, 1)"_s, u"INSERT INTO A VALUES (2, 1)"_s});
    fb::Transaction tr(*db);
    fb::Query update(tr);
    update.setSql(u"UPDATE A SET V = V + 1 WHERE V = :V"_s);
    update.setParam(u"V"_s, 1);
    update.exec();
    QCOMPARE(update.rowsAffected(), 2);

    fb::Query returning(tr);
    returning.setSql(u"UPDATE A SET V = 10 WHERE ID = :ID RETURNING OLD.V, NEW.V"_s);
    returning.setParam(u"ID"_s, 1);
    returning.exec();
    QVERIFY(returning.next());
    QCOMPARE(returning.value(0), QVariant(2LL));
    QCOMPARE(returning.value(u"V1"_s), QVariant(10LL));
    QVERIFY(!returning.next());
}

// The database is destroyed first, under a live transaction and an open cursor. The transaction
// must then report inactive, the cursor must yield no more rows, and both must still destruct
// afterwards.
void TstFbQuery::destroyInAnyOrder()
{
    TestDatabase files;
    auto db = files.create({u"CREATE TABLE A (ID INTEGER)"_s, u"INSERT INTO A VALUES (1)"_s});
    auto tr = std::make_unique<fb::Transaction>(*db);
    auto query = std::make_unique<fb::Query>(*tr);
    query->setSql(u"SELECT ID FROM A"_s);
    query->exec();
    QVERIFY(query->next());

    db.reset(); // commits and detaches under the open cursor
    QVERIFY(!tr->isActive());
    QVERIFY(!query->next());
    query.reset();
    tr.reset();
}

QTEST_GUILESS_MAIN(TstFbQuery)
#include "tst_fb_query.moc"
