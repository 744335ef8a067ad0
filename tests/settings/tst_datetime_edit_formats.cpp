// Qt's own date and time editors write dates and times as the program does
// once the program's regional forms are applied.

#include "settings/RegionalFormat.h"

#include <QDateTimeEdit>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestDateTimeEditFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorsShowTheProgramsForms_data();
    void editorsShowTheProgramsForms();
    void formatSetOnPurposeStays();
};

void TestDateTimeEditFormats::initTestCase()
{
    RegionalFormat::applyToProgram();
    RegionalFormat::applyToProgram(); // as each main window does: one watcher all the same
}

void TestDateTimeEditFormats::editorsShowTheProgramsForms_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << u"date"_s << u"05.03.2024"_s;
    QTest::newRow("time") << u"time"_s << u"09:05:07"_s;
    QTest::newRow("date and time") << u"both"_s << u"05.03.2024 09:05:07"_s;
}

void TestDateTimeEditFormats::editorsShowTheProgramsForms()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    const QDate date(2024, 3, 5);
    const QTime time(9, 5, 7);
    std::unique_ptr<QDateTimeEdit> editor;
    if (kind == u"date")
        editor = std::make_unique<QDateEdit>(date);
    else if (kind == u"time")
        editor = std::make_unique<QTimeEdit>(time);
    else
        editor = std::make_unique<QDateTimeEdit>(QDateTime(date, time));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QCOMPARE(editor->text(), expected);

    // Typed in that form from the first section on, it is read back.
    editor->setFocus();
    editor->setSelectedSection(editor->sectionAt(0));
    QTest::keyClicks(editor.get(), QString(expected).remove(u'.').remove(u':').remove(u' '));
    QCOMPARE(editor->text(), expected);
}

void TestDateTimeEditFormats::formatSetOnPurposeStays()
{
    QDateEdit editor(QDate(2024, 3, 5));
    editor.setDisplayFormat(u"yyyy-MM-dd"_s);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.text(), u"2024-03-05"_s);
}

QTEST_MAIN(TestDateTimeEditFormats)
#include "tst_datetime_edit_formats.moc"
