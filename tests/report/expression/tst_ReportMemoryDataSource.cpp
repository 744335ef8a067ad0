/*
 * Walks an in-memory row source with first, next and eof, checking record numbers, reads by index
 * and by field name, and rows added later. Name lookups ignore case and treat dotted and dotless i
 * as one letter. ReshapedSource has a field list that changes while in use, and checks that
 * lookups by name follow the new list once fieldsChanged is called.
 */
#include "report/expression/ReportMemoryDataSource.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

class TestReportMemoryDataSource : public QObject
{
    Q_OBJECT
private slots:
    void walksRowsInOrder();
    void emptySourceIsAtEndAtOnce();
    void fieldByName_data();
    void fieldByName();
    void shortRowReadsNull();
    void changedFieldListIsLookedUpAfresh();
};

namespace {

// Two rows. The third field is declared with a capital dotted İ so that lookups by IL and il can
// be checked against it.
ReportMemoryDataSource debtors()
{
    return ReportMemoryDataSource(u"Fr_Senet_Borclu"_s, {u"ID"_s, u"ADI_SOYADI"_s, u"İL"_s},
                                  {{1, u"Ayşe Yılmaz"_s, u"Iğdır"_s}, {2, u"Şükrü Öztürk"_s, u"İzmir"_s}});
}

// A source whose query is replaced while it is bound, as a reopened dataset's.
class ReshapedSource : public ReportDataSource
{
public:
    void reshape(const QStringList &fields)
    {
        // Replaces the field list, then calls fieldsChanged so that name lookups follow the new
        // list.
        m_fields = fields;
        fieldsChanged();
    }

    QString name() const override { return u"Fr_Rapor"_s; }
    QStringList fieldNames() const override { return m_fields; }
    void first() override {}
    void next() override {}
    bool eof() const override { return false; }
    // Each read returns the field's own name plus a suffix, so a test can tell which field a name
    // resolved to.
    QVariant value(int fieldIndex) const override { return QString(m_fields.value(fieldIndex) + u" değeri"_s); }
    int recordNumber() const override { return 1; }
    std::optional<int> rowCount() const override { return std::nullopt; }

private:
    QStringList m_fields{u"AD"_s, u"TUTAR"_s};
};

} // namespace

void TestReportMemoryDataSource::walksRowsInOrder()
{
    ReportMemoryDataSource source = debtors();
    QCOMPARE(source.rowCount(), 2);
    QStringList seen;
    for (source.first(); !source.eof(); source.next())
        seen.append(u"%1:%2"_s.arg(source.recordNumber()).arg(source.value(1).toString()));
    QCOMPARE(seen, (QStringList{u"1:Ayşe Yılmaz"_s, u"2:Şükrü Öztürk"_s}));
    // After the walk the source sits past the last row: record number 0 and null values until
    // first() rewinds it.
    QCOMPARE(source.recordNumber(), 0);
    QVERIFY(source.value(0).isNull());
    source.next(); // past the end stays at the end
    QVERIFY(source.eof());
    source.first();
    QCOMPARE(source.value(0).toInt(), 1);
}

void TestReportMemoryDataSource::emptySourceIsAtEndAtOnce()
{
    ReportMemoryDataSource source(u"Fr_R1"_s, {u"ADET"_s, u"TOPLAM"_s});
    source.first();
    QVERIFY(source.eof());
    QCOMPARE(source.recordNumber(), 0);
    // With no row to stand on, reading by name gives null rather than an error.
    QVERIFY(source.fieldValue(u"ADET").isNull());
    // appendRow adds to a source already in use, and first() is needed again to stand on the new
    // row.
    source.appendRow({0, QVariant()});
    source.first();
    QVERIFY(!source.eof());
    QCOMPARE(source.rowCount(), 1);
}

void TestReportMemoryDataSource::fieldByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("as declared") << u"ADI_SOYADI"_s << QVariant(u"Ayşe Yılmaz"_s);
    QTest::newRow("lower case") << u"adi_soyadi"_s << QVariant(u"Ayşe Yılmaz"_s);
    QTest::newRow("dotless i") << u"adı_soyadı"_s << QVariant(u"Ayşe Yılmaz"_s);
    // İL was declared with a capital dotted İ, yet IL and il both find it. An unknown name reads
    // as null.
    QTest::newRow("dotted capital declared, plain I asked") << u"IL"_s << QVariant(u"Iğdır"_s);
    QTest::newRow("dotted capital declared, i asked") << u"il"_s << QVariant(u"Iğdır"_s);
    QTest::newRow("unknown") << u"SOYADI"_s << QVariant();
}

void TestReportMemoryDataSource::fieldByName()
{
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    ReportMemoryDataSource source = debtors();
    source.first();
    QCOMPARE(source.fieldValue(name), expected);
}

void TestReportMemoryDataSource::shortRowReadsNull()
{
    // The row gives one value for two fields, so the missing B and an index beyond the field list
    // both read as null.
    ReportMemoryDataSource source(u"Fr_Rapor"_s, {u"A"_s, u"B"_s}, {{1}});
    source.first();
    QCOMPARE(source.value(0).toInt(), 1);
    QVERIFY(source.value(1).isNull());
    QVERIFY(source.value(2).isNull());
}

void TestReportMemoryDataSource::changedFieldListIsLookedUpAfresh()
{
    ReshapedSource source;
    QCOMPARE(source.fieldValue(u"tutar").toString(), u"TUTAR değeri"_s);
    source.reshape({u"TUTAR"_s, u"BAKİYE"_s});
    // After reshape, 'bakiye' finds BAKİYE at index 1. TUTAR, moved from index 1 to 0, still reads
    // its own value, and AD, no longer in the list, reads null.
    QCOMPARE(source.fieldIndex(u"bakiye"_s), 1);
    QCOMPARE(source.fieldValue(u"Tutar").toString(), u"TUTAR değeri"_s);
    QVERIFY(source.fieldValue(u"AD").isNull());
}

QTEST_GUILESS_MAIN(TestReportMemoryDataSource)
#include "tst_ReportMemoryDataSource.moc"
