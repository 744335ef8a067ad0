/*
 * Table-driven check of SqlScript::split, which breaks a script into statements with their
 * terminators removed and surrounding whitespace trimmed. The rows cover places where a semicolon
 * must not end a statement: inside a single-quoted literal (with '' as an escaped quote), inside a
 * double-quoted name, and inside a comment. They also cover SET TERM, which switches the
 * terminator to ^ so a trigger body's semicolons stay inside one statement.
 */
#include "data/SqlScript.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSqlScript : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
};

void TestSqlScript::split_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("statements");

    // The blank line before B is trimmed away, so B's statement starts at CREATE.
    QTest::newRow("two statements") << u"CREATE TABLE A (X INTEGER);\n\nCREATE TABLE B (Y INTEGER);\n"_s
                                    << QStringList{u"CREATE TABLE A (X INTEGER)"_s, u"CREATE TABLE B (Y INTEGER)"_s};
    QTest::newRow("terminator inside a literal")
        << u"INSERT INTO T VALUES ('a;b', 'it''s;');"_s
        << QStringList{u"INSERT INTO T VALUES ('a;b', 'it''s;')"_s};
    QTest::newRow("terminator inside a quoted name")
        << u"CREATE TABLE \"A;B\" (X INTEGER);"_s << QStringList{u"CREATE TABLE \"A;B\" (X INTEGER)"_s};
    QTest::newRow("comments dropped, their terminators ignored")
        << u"-- first; not a statement\nSELECT 1 /* ; */ FROM RDB$DATABASE;\n-- trailing;\n"_s
        << QStringList{u"SELECT 1  FROM RDB$DATABASE"_s};
    QTest::newRow("comment marks inside a literal are text")
        << u"INSERT INTO T VALUES ('--x', '/*y*/');"_s
        << QStringList{u"INSERT INTO T VALUES ('--x', '/*y*/')"_s};
    // The SET TERM lines produce no statement. Inside the trigger, the newlines and the semicolon
    // after NEW.X = 1 are kept as written.
    QTest::newRow("set term around a trigger")
        << u"CREATE TABLE T (X INTEGER);\nSET TERM ^ ;\nCREATE TRIGGER TR FOR T BEFORE INSERT AS\n"
           "BEGIN\n  NEW.X = 1;\nEND^\nSET TERM ; ^\nINSERT INTO T VALUES (2);"_s
        << QStringList{u"CREATE TABLE T (X INTEGER)"_s,
                       u"CREATE TRIGGER TR FOR T BEFORE INSERT AS\nBEGIN\n  NEW.X = 1;\nEND"_s,
                       u"INSERT INTO T VALUES (2)"_s};
    QTest::newRow("last statement without terminator") << u"SELECT 1 FROM RDB$DATABASE"_s
                                                       << QStringList{u"SELECT 1 FROM RDB$DATABASE"_s};
    // Blanks between terminators give no empty entries, so the result is an empty list.
    QTest::newRow("empty statements skipped") << u" ; ;\n"_s << QStringList{};
}

void TestSqlScript::split()
{
    QFETCH(QString, script);
    QFETCH(QStringList, statements);
    QCOMPARE(SqlScript::split(script), statements);
}

QTEST_GUILESS_MAIN(TestSqlScript)
#include "tst_schema_sqlscript.moc"
