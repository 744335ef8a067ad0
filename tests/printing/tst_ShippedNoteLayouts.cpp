#include "ReportBindingFixture.h"

#include "data/DatabaseSchema.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/NotePrintCommands.h"
#include "report/export/PdfExporter.h"

#include <QDirIterator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The seeded company with the shipped note templates beside a program of
// its own and the logged-in company open in the registry, as after a login.
class ShippedLayoutsFixture : public ReportBindingFixture
{
public:
    ShippedLayoutsFixture()
    {
        QDirIterator shipped(QStringLiteral(SENET_TEMPLATE_DIR), {u"*.fr3"_s}, QDir::Files);
        while (shipped.hasNext()) {
            const QString source = shipped.next();
            QFile::copy(source, reports.templatePath(QFileInfo(source).fileName()));
        }
        openRegistry();
    }

private:
    void openRegistry()
    {
        const fb::ConnectionParams params{programDir.filePath(u"FIRMA.FDB"_s), SeededCompany::user,
                                          SeededCompany::password};
        DatabaseSchema::createRegistryFile(params);
        registry.openDatabase(params.path);
        fb::Query insert(registry.IBTransaction);
        insert.setSql(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, UNVANI, IL, TELEFON_1)"
                      " VALUES (1, 'DEMO', 'YILDIZ MOBİLYA LTD. ŞTİ.', 'İSTANBUL', '0216 555 12 34')"_s);
        insert.exec();
        registry.Tbl_Firmalar.open();
    }
};

QString joined(const QStringList &texts)
{
    return texts.join(u'\n');
}

} // namespace

// Every layout of the print menu over the program's own datasets: the first
// debtor has one note selected for printing, 100,00 TL due 1 March 2024.
class TestShippedNoteLayouts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void printsTheSelectedNote_data();
    void printsTheSelectedNote();
    void logoThatIsNoPictureLeavesTheRest();

private:
    std::unique_ptr<ShippedLayoutsFixture> m_fixture;
};

void TestShippedNoteLayouts::initTestCase()
{
    m_fixture = std::make_unique<ShippedLayoutsFixture>();
    m_fixture->selectDebtor(1);
}

void TestShippedNoteLayouts::printsTheSelectedNote_data()
{
    QTest::addColumn<QString>("caption");
    for (const NotePrintLayout &layout : NotePrintCatalogue::layouts())
        QTest::newRow(qPrintable(layout.fileName)) << layout.caption;
}

void TestShippedNoteLayouts::printsTheSelectedNote()
{
    QFETCH(QString, caption);
    NotePrintCommands commands(m_fixture->reports);
    QVERIFY(commands.run(caption));
    QVERIFY(!m_fixture->presenter.reports.isEmpty());
    QVERIFY(!m_fixture->presenter.reports.last().pages.isEmpty());
    const QString printed = joined(m_fixture->presenter.texts());
    QVERIFY2(printed.contains(u"100,00"_s), qPrintable(printed));
    QVERIFY2(printed.contains(u"YÜZ"_s), qPrintable(printed));
    QVERIFY2(printed.contains(u"ALİ YILMAZ"_s), qPrintable(printed));
    QVERIFY(!printed.contains(u"50,25"_s)); // not selected
    QVERIFY(!printed.contains(u"200,00"_s)); // another debtor's
}

// A logo blob that holds no picture (a file of another kind stored by an
// older program) is left out; the note itself prints and exports.
void TestShippedNoteLayouts::logoThatIsNoPictureLeavesTheRest()
{
    ShippedLayoutsFixture fixture;
    fixture.company.execCommitted(u"UPDATE SENET_AYAR SET LOGO = x'3C68746D6C3E6E6F206C6F676F3C2F68746D6C3E'"_s);
    fixture.data().Tbl_Senet_Ayar.fullRefresh();
    fixture.selectDebtor(1);

    QVERIFY(NotePrintCommands(fixture.reports).run(u"Senet A4 Resimli"_s));

    const PreparedReport &report = fixture.presenter.reports.last();
    QCOMPARE(report.pages.size(), 1);
    QVERIFY(joined(fixture.presenter.texts()).contains(u"#100,00#"_s));
    const QString pdf = fixture.programDir.filePath(u"senet.pdf"_s);
    PdfExporter::write(report, pdf);
    QVERIFY(QFileInfo(pdf).size() > 0);
}

QTEST_MAIN(TestShippedNoteLayouts)
#include "tst_ShippedNoteLayouts.moc"
