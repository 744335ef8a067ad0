// senet-arac liste run as a scheduled job would: the list written, read back
// from the CSV it made, and bad arguments refused with nothing written.
#include "ToolFolder.h"

#include "fb/Database.h"

#include <QDate>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

// Installs once in initTestCase and seeds notes dated relative to today, so the due-date
// selections return the same rows on any day. Every test reads this shared installation and none
// changes it.
class TestSenetAracListe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesTheListAsItsTabShowsIt_data();
    void writesTheListAsItsTabShowsIt();
    void badArgumentsWriteNothing_data();
    void badArgumentsWriteNothing();

private:
    QString installation() const { return m_tool.path(u"kurulum"_s); }
    // Every run names the company and this installation; tests append the list options and the
    // output path.
    Outcome list(const QStringList &options) const
    {
        return m_tool.run(QStringList{u"liste"_s, installation(), u"--firma"_s, u"ACME"_s} + options);
    }

    ToolFolder m_tool;
};

void TestSenetAracListe::initTestCase()
{
    const Outcome installed = m_tool.install(installation());
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
    const QStringList files = QDir(installation()).entryList({u"*.Fdb"_s}, QDir::Files | QDir::CaseSensitive);
    QCOMPARE(files.size(), 1);
    fb::Database database;
    database.setParams({installation() + u'/' + files.first(), u"SYSDBA"_s, u"test"_s});
    database.open();
    const QDate today = QDate::currentDate();
    // Builds an insert for one note with a fixed amount of 10.50. The due date is written in ISO
    // form, and paid 1 sets ODENDI so the note counts as paid.
    const auto note = [&](int id, int debtor, const QString &number, QDate due, int paid) {
        return u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) "
               "VALUES (%1, %2, '%3', '%4', 10.50, %5)"_s.arg(id).arg(debtor).arg(number, due.toString(Qt::ISODate)).arg(paid);
    };
    for (const QString &statement : {
             // Debtor 7 has notes due yesterday and today. Debtor 8 has one unpaid note due today,
             // one paid note due today, and one due tomorrow.
             u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (7, 'ŞÜKRÜ ÇELİK')"_s,
             u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (8, 'AYŞE DEMİR')"_s,
             note(1, 7, u"DUN"_s, today.addDays(-1), 0),
             note(2, 7, u"BUGUN"_s, today, 0),
             note(3, 8, u"BUGUN-AYSE"_s, today, 0),
             note(4, 8, u"ODENDI"_s, today, 1),
             note(5, 8, u"YARIN"_s, today.addDays(1), 0),
         })
        database.executeImmediate(statement);
    database.close();
}

void TestSenetAracListe::writesTheListAsItsTabShowsIt_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("firstCells"); // of each row under the captions, in order
    QTest::addColumn<QString>("column");         // whose cells firstCells are: the name or the note
    // Without --donem, the due list holds only today's unpaid notes. Debtor 8's note comes before
    // debtor 7's, so rows follow debtor name order, not ID.
    QTest::newRow("due list opens on today's unpaid notes")
        << QStringList{u"--liste"_s, u"vadesi-gelen"_s} << QStringList{u"BUGUN-AYSE"_s, u"BUGUN"_s} << u"Takip No"_s;
    // With --donem bugun, paid notes due today are added, and ODENDI falls between the two unpaid
    // ones.
    QTest::newRow("today, paid too") << QStringList{u"--liste"_s, u"vadesi-gelen"_s, u"--donem"_s, u"bugun"_s}
                                     << QStringList{u"BUGUN-AYSE"_s, u"ODENDI"_s, u"BUGUN"_s} << u"Takip No"_s;
    QTest::newRow("today, paid only")
        << QStringList{u"--liste"_s, u"vadesi-gelen"_s, u"--donem"_s, u"bugun"_s, u"--odenen"_s}
        << QStringList{u"ODENDI"_s} << u"Takip No"_s;
    // --odenen alone yields no rows, leaving only the captions and a footer that counts 0.
    QTest::newRow("paid after the opening: nothing, as on the tab")
        << QStringList{u"--liste"_s, u"vadesi-gelen"_s, u"--odenen"_s} << QStringList{} << u"Takip No"_s;
    // All five notes appear, grouped by debtor name in Turkish alphabetical order.
    QTest::newRow("every note by name") << QStringList{u"--liste"_s, u"tum-senetler"_s}
                                        << QStringList{u"AYŞE DEMİR"_s, u"AYŞE DEMİR"_s, u"AYŞE DEMİR"_s,
                                                       u"ŞÜKRÜ ÇELİK"_s, u"ŞÜKRÜ ÇELİK"_s}
                                        << u"Borçlu Adı"_s;
    // One row per debtor, sorted by name.
    QTest::newRow("debtors in Turkish order") << QStringList{u"--liste"_s, u"borclular"_s}
                                              << QStringList{u"AYŞE DEMİR"_s, u"ŞÜKRÜ ÇELİK"_s} << u"Borçlu Adı"_s;
}

void TestSenetAracListe::writesTheListAsItsTabShowsIt()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, firstCells);
    QFETCH(QString, column);
    const QString output = m_tool.path(u"liste.csv"_s);
    // Removes the file left by the previous data row, so the file read below belongs to this run.
    QFile::remove(output);
    const Outcome outcome = list(options + QStringList{u"--cikti"_s, output});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The CSV is decoded as Windows-1254, the Turkish code page; decoding it as UTF-8 would garble
    // the Turkish letters in names and captions.
    const QString written = QStringDecoder("windows-1254").decode(file.readAll());
    // Lines end in CRLF; skipping empty parts drops the empty piece after the last terminator.
    QStringList lines = written.split(u"\r\n"_s, Qt::SkipEmptyParts);
    // The first line holds the captions, separated by semicolons.
    const QStringList captions = lines.takeFirst().split(u';');
    QCOMPARE(captions.first(), u"Borçlu Adı"_s);
    // Finds the position of the checked column; a value of -1 would mean its caption is missing.
    const int at = int(captions.indexOf(column));
    QVERIFY(at >= 0);
    // The last line is a footer whose first cell is the row count, for example 2 for the default
    // due list.
    const QString footer = lines.takeLast();
    QCOMPARE(footer.split(u';').first(), QString::number(firstCells.size()));
    QStringList cells;
    for (const QString &line : lines)
        cells << line.split(u';').value(at);
    QCOMPARE(cells, firstCells);
}

void TestSenetAracListe::badArgumentsWriteNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("unknown list") << QStringList{u"--liste"_s, u"kartlar"_s};
    QTest::newRow("unknown period") << QStringList{u"--liste"_s, u"vadesi-gelen"_s, u"--donem"_s, u"gecen-ay"_s};
    // --donem applies only to the due list.
    QTest::newRow("period on all notes") << QStringList{u"--liste"_s, u"tum-senetler"_s, u"--donem"_s, u"bu-ay"_s};
    // The paid filters do not apply to the debtor list.
    QTest::newRow("paid flag on debtors") << QStringList{u"--liste"_s, u"borclular"_s, u"--odenmeyen"_s};
    // Without --liste there is nothing to write.
    QTest::newRow("no list") << QStringList{};
}

void TestSenetAracListe::badArgumentsWriteNothing()
{
    QFETCH(QStringList, options);
    // The target is an .xls file, so the refusal comes from the options and not from the file
    // type.
    const QString output = m_tool.path(u"hatali.xls"_s);
    const Outcome outcome = list(options + QStringList{u"--cikti"_s, output});
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(u"Hata: "_s) && outcome.err.contains(u"Kullanım:"_s), qPrintable(outcome.err));
    QVERIFY(!QFileInfo::exists(output));
    // For every data row, a .txt output is also refused with exit code 2 and leaves no file
    // behind.
    const Outcome wrongExtension = list({u"--liste"_s, u"borclular"_s, u"--cikti"_s, m_tool.path(u"liste.txt"_s)});
    QCOMPARE(wrongExtension.exitCode, 2);
    QVERIFY(!QFileInfo::exists(m_tool.path(u"liste.txt"_s)));
}

QTEST_GUILESS_MAIN(TestSenetAracListe)
#include "tst_senet_arac_liste.moc"
