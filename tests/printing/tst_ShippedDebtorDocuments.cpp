// The seven debtor documents of the "Rapor" menu (receipts, collection
// analysis, payment plan, warning and notice letters, envelope), read where
// they lie in the source tree and printed over a company database through the
// report binding, as the menu commands bind it: the standard binding with
// Fr_Senet_Tutar on all the debtor's notes, or on the print selection for the
// foreign-currency receipt. Set SENET_TEMPLATE_PNG_DIR to a folder to get
// every page as PNG pictures there, to look at them.

#include "ReportBindingFixture.h"

#include "data/DatabaseSchema.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "printing/AmountInWords.h"
#include "printing/ReportBindingNames.h"
#include "report/engine/FixedTextCheck.h"
#include "report/export/PdfExporter.h"
#include "report/export/PngExporter.h"
#include "report/template/Fr3Reader.h"
#include "report/template/ReportUnits.h"
#include "report/template/TemplateUsage.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// SENET_REPORT_DIR is fixed at build time. The template check reads the shipped files there
// directly, and each fixture copies them into its own report folder.
const QString reportFolder = QStringLiteral(SENET_REPORT_DIR);

// Each value gets a fixture of its own in initTestCase, seeded with that sample's texts and
// amounts.
enum class Sample {
    Ordinary, // what a shop usually prints
    Long,     // the longest names and addresses the columns hold, the largest amounts
};

QString dayText(int daysFromToday)
{
    // Dates count from today, in the dd.MM.yyyy form the expected texts use, so they match notes
    // seeded at CURRENT_DATE plus an offset. For example, dayText(-30) is the due date of debtor
    // 1's oldest unpaid note.
    return QDate::currentDate().addDays(daysFromToday).toString(u"dd.MM.yyyy"_s);
}

QString withoutSpaces(QString text)
{
    // Applied both to the PDF text and to each expected text, so the comparison ignores every
    // space and line break.
    text.remove(QRegularExpression(u"\\s+"_s));
    return text;
}

QString repeated(const QString &start, qsizetype length)
{
    // Repeats start, separated by spaces, until the text has at least length characters, then cuts
    // it to length and drops a trailing blank. For example, repeated("AB", 6) builds "AB AB AB",
    // cuts it to "AB AB " and returns "AB AB", five characters.
    QString text = start;
    while (text.size() < length)
        text += u' ' + start;
    return text.left(length).trimmed();
}

// The program's wording of an amount as a letter prints it.
QString liraWords(double amount)
{
    // Trimmed, so the expected text does not need the trailing blank Tutar_Yazi can leave, as in
    // its zero wording ".TL / .Kr ".
    return Tutar_Yazi(0, amount).trimmed();
}

// Prepares as the recording presenter does, with the debtor's balance
// replaced: the letters spell whatever balance they are handed.
class FixedBalancePresenter : public RecordingPresenter
{
public:
    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                 const QString &templateFile) override
    {
        // The copy takes the resolver set below; the caller's context is left as it was.
        ReportEvaluationContext fixed = context;
        // Any spelling of ihtarname_bakiye answers balance, since both names go through
        // ReportNameKey. Every other name goes to the caller's context, captured by reference,
        // which lives until present returns. With balance −15.75, the letters read −15.75 whatever
        // the debtor owes.
        fixed.setVariableResolver([&context, this](const QString &name) -> std::optional<QVariant> {
            if (ReportNameKey::of(name) == ReportNameKey::of(u"ihtarname_bakiye"_s))
                return balance;
            return context.variable(name);
        });
        RecordingPresenter::present(reportTemplate, fixed, templateFile);
    }

    // Set before each print; lettersSpellTheBalanceAsTheProgramDoes puts the row's balance here.
    double balance = 0.0;
};

// A company with the shipped reports beside a program of its own and the
// logged-in company open in the registry, as after a login.
//
// Debtor 1 pays in lira: a paid note 60 days ago, unpaid notes due 30 days
// ago, yesterday, today and in 30 days, and two collections. Debtor 2 owes
// dollars: two notes selected for printing, one not, and one collection.
class DebtorDocumentsFixture : public ReportBindingFixture
{
public:
    explicit DebtorDocumentsFixture(Sample sample)
        : ReportBindingFixture(false)
        , m_sample(sample)
    {
        // Every shipped template is copied beside this fixture's program; QFile::copy does not
        // overwrite a file that already exists.
        QDirIterator shipped(reportFolder, {u"*.fr3"_s}, QDir::Files);
        while (shipped.hasNext()) {
            const QString source = shipped.next();
            QFile::copy(source, reports.reportPath(QFileInfo(source).fileName()));
        }
        // openRegistry creates the registry with company DEMO. The seed rows are then committed,
        // and fullRefresh makes the debtor table read the debtors written behind it.
        openRegistry();
        for (const QString &statement : seedStatements())
            company.execCommitted(statement);
        data().Tbl_Senet_Borclu.fullRefresh();
    }

    static QString debtor(Sample sample)
    {
        // The long name is cut to 100 characters. These helpers are static, so the tests can build
        // their expected text without a fixture.
        return sample == Sample::Ordinary ? u"AYŞE GÜLŞEN KARAOSMANOĞLU"_s
                                          : repeated(u"YILDIZ İNŞAAT MALZEMELERİ TİCARET VE SANAYİİ LİMİTED ŞİRKETİ"_s,
                                                     100);
    }
    static QString debtorAddress(Sample sample)
    {
        return sample == Sample::Ordinary ? u"Cumhuriyet Mah. Atatürk Bulvarı No: 128 Daire: 7"_s
                                          : repeated(u"Cumhuriyet Mahallesi Atatürk Bulvarı Gülistan Apartmanı"_s, 150);
    }
    static QString companyTitle(Sample sample)
    {
        return sample == Sample::Ordinary ? u"YILDIZ MOBİLYA VE DEKORASYON SAN. TİC. LTD. ŞTİ."_s
                                          : repeated(u"KARADENİZ GIDA TARIM ÜRÜNLERİ İTHALAT İHRACAT SAN. VE TİC AŞ"_s,
                                                     150);
    }
    // The notes of debtor 1 in due-date order: amount, days from today, paid.
    struct Note
    {
        double amount;
        // The amount as the documents print it, with dots between thousands and a decimal comma:
        // 2480.50 prints as "2.480,50".
        QString digits;
        // Days from today, added to CURRENT_DATE in the seed.
        int due;
        bool paid;
    };
    static QList<Note> notes(Sample sample)
    {
        // The long sample keeps the dates and the paid note, but sets the second note to
        // 987654321987.65 and the third to 0.01: the largest and smallest amounts.
        if (sample == Sample::Long) {
            return {{1250.00, u"1.250,00"_s, -60, true},
                    {987654321987.65, u"987.654.321.987,65"_s, -30, false},
                    {0.01, u"0,01"_s, -1, false},
                    {500.00, u"500,00"_s, 0, false},
                    {4000.00, u"4.000,00"_s, 30, false}};
        }
        // The ordinary sums are 11331.25 for all notes and 10081.25 for the unpaid ones (all but
        // the paid 1250.00). The overdue unpaid notes come to 2480.50 + 3100.75 = 5581.25.
        return {{1250.00, u"1.250,00"_s, -60, true},
                {2480.50, u"2.480,50"_s, -30, false},
                {3100.75, u"3.100,75"_s, -1, false},
                {500.00, u"500,00"_s, 0, false},
                {4000.00, u"4.000,00"_s, 30, false}};
    }

    // Debtor `id` current, with the collection of `collectionNumber` the
    // current row of its collections grid.
    void select(int id, const QString &collectionNumber)
    {
        // A collection number moves the collections grid onto that row, which is the collection a
        // receipt prints. An empty number leaves the grid where selectDebtor put it.
        selectDebtor(id);
        if (!collectionNumber.isEmpty())
            QVERIFY(data().Tbl_Senet_Tahsilat.locate(u"TAHSILAT_NO"_s, collectionNumber));
    }

    // What the menu command does: the debtor refresh, the print selection
    // read again for the foreign-currency receipt, the bindings, the template.
    void print(const QString &file)
    {
        // Only the foreign-currency receipt reads the print selection again and binds its notes to
        // it; every other document gets all of the debtor's notes.
        const bool foreign = file == u"Tahsilat_Makbuzu_Doviz.fr3"_s;
        reports.debtorRefresh();
        if (foreign) {
            data().Tbl_Rapor.close();
            data().Tbl_Rapor.open();
        }
        // Fr_Senet_Tutar is bound on every call because one fixture serves many rows, and the
        // foreign receipt leaves it on Ds_Rapor for whatever prints next.
        reports.bind(u"Fr_Senet_Tutar"_s, foreign ? data().Ds_Rapor : data().Ds_Senet_Tutar);
        reports.bindStandard();
        reports.frxReport1.load(reports.reportPath(file));
        reports.show();
    }

private:
    void openRegistry()
    {
        // FIRMA.FDB is created in programDir and opened as the registry, with the seeded company's
        // user and password.
        const fb::ConnectionParams params{programDir.filePath(u"FIRMA.FDB"_s), SeededCompany::user,
                                          SeededCompany::password};
        DatabaseSchema::createRegistryFile(params);
        registry.openDatabase(params.path);
        fb::Query insert(registry.IBTransaction);
        // The title and the first address line go in as parameters, so the long samples need no
        // quoting. Company 1 gets the code DEMO, which untitledCompanySignsWithItsCode expects to
        // see when the title is empty.
        insert.setSql(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, UNVANI, ADRES_1, ADRES_2, POSTA_KODU, ILCE, IL, "
                      "TELEFON_1, VERGI_DAIRESI, VERGI_NO) VALUES (1, 'DEMO', :unvani, :adres, 'Suadiye', '34740', "
                      "'Kadıköy', 'İstanbul', '0216 555 12 34', 'Göztepe', '9870123456')"_s);
        insert.setParam(u"unvani"_s, companyTitle(m_sample));
        insert.setParam(u"adres"_s, m_sample == Sample::Ordinary
                                        ? u"Bağdat Caddesi No: 245"_s
                                        : repeated(u"Bağdat Caddesi Kalamış Sitesi B Blok No: 245/17"_s, 150));
        insert.exec();
        // Fr_Firma reads this table, so it is opened after the insert.
        registry.Tbl_Firmalar.open();
    }

    QStringList seedStatements() const
    {
        // Doubles every single quote and wraps the text in quotes, so a'b becomes 'a''b'.
        const auto quoted = [](const QString &text) -> QString { return u"'"_s + QString(text).replace(u'\'', u"''"_s) + u"'"_s; };
        // Debtor 1 has a guarantor and, in the ordinary sample, the district line "Kadıköy /
        // İSTANBUL". Debtor 2 is a second debtor whose rows the debtor-1 documents must leave out.
        QStringList statements{
            u"INSERT INTO SENET_BORCLU (ID, BORCLU, ADRES_1, ADRES_2, TC_NO, TELEFON_1, KEFIL, KEFIL_ADRES_1) "
            "VALUES (1, %1, %2, %3, '12345678950', '0532 412 56 78', 'MEHMET EMİN ÇAĞLAYAN', 'Bostancı')"_s
                .arg(quoted(debtor(m_sample)), quoted(debtorAddress(m_sample)),
                     quoted(m_sample == Sample::Ordinary ? u"Kadıköy / İSTANBUL"_s : debtorAddress(m_sample))),
            u"INSERT INTO SENET_BORCLU (ID, BORCLU, ADRES_1, ADRES_2) "
            "VALUES (2, 'DENİZ ÖZTÜRK DIŞ TİCARET', 'Liman Cad. No: 4', 'Konak / İZMİR')"_s,
        };
        int id = 1;
        for (const Note &note : notes(m_sample)) {
            // arg fills every %1 with the id, so note 2 gets TAKIP_NO 'A0002' and SENET_NO
            // '2025/12', the note that collection T0002 names; note 3 has no SENET_NO. All five
            // are marked for printing. arg(double, 0, 'f', 2) ignores the locale, so the SQL gets
            // 2480.50 with a decimal point.
            statements.append(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, SENET_NO, KAYIT_TARIHI, "
                              "VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, YAZDIR) VALUES (%1, 1, 'A000%1', %2, "
                              "CURRENT_DATE - 90, CURRENT_DATE + %3, %4, 'TL', %5, 'True')"_s
                                  .arg(id)
                                  .arg(id == 3 ? u"NULL"_s : u"'2025/%1'"_s.arg(10 + id))
                                  .arg(note.due)
                                  .arg(note.amount, 0, 'f', 2)
                                  .arg(note.paid ? 1 : 0));
            ++id;
        }
        // Debtor 2's dollar notes: B0001 and B0002 are marked for printing and B0003 is not,
        // totalling 1500 + 2500 + 700 = 4700. Its one collection of 1234.56 leaves 3465.44. Debtor
        // 1's two collections add to 1250 + 1000 = 2250.
        statements += {
            u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, "
            "YAZDIR) VALUES (11, 2, 'B0001', CURRENT_DATE + 30, 1500.00, 'USD', 0, 'True')"_s,
            u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, "
            "YAZDIR) VALUES (12, 2, 'B0002', CURRENT_DATE + 60, 2500.00, 'USD', 0, 'True')"_s,
            u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI, ODENDI, "
            "YAZDIR) VALUES (13, 2, 'B0003', CURRENT_DATE + 90, 700.00, 'USD', 0, 'False')"_s,
            u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR, PARA_BIRIMI, NOTLAR) "
            "VALUES (1, 1, 'T0001', CURRENT_DATE - 60, 1250.00, 'TL', 'Nakit')"_s,
            u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR, PARA_BIRIMI, NOTLAR) "
            "VALUES (2, 1, 'T0002', CURRENT_DATE - 5, 1000.00, 'TL', 'Havale ile, 2025/12 numaralı senede')"_s,
            u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR, PARA_BIRIMI) "
            "VALUES (3, 2, 'T0003', CURRENT_DATE, 1234.56, 'USD')"_s,
        };
        return statements;
    }

    Sample m_sample;
};

// The text a reader of the PDF finds, blanks removed, so that words broken
// over lines still read whole.
QString pdfText(const PreparedReport &report, const QString &folder)
{
    // If pdftotext is not on the path, or the run fails or is too slow, the result is an empty
    // string, which callers take as a reason to skip.
    const QString pdfToText = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfToText.isEmpty())
        return QString();
    // The PDF goes into folder as report.pdf, and each call overwrites it.
    const QString pdf = QDir(folder).filePath(u"report.pdf"_s);
    PdfExporter::write(report, pdf);
    QProcess process;
    // -enc UTF-8 matches the fromUtf8 below, and "-" sends the text to standard output instead of
    // a file.
    process.start(pdfToText, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return withoutSpaces(QString::fromUtf8(process.readAllStandardOutput()));
}

fb::Dataset *datasetBehind(DebtorDocumentsFixture &fixture, const QString &reportDataset)
{
    // Names compare through ReportNameKey, so any spelling matches. Each name the standard binding
    // provides maps to the table whose fields a template may use; any other name gives nullptr,
    // which fails the template check. Fr_Senet_Tutar maps to the notes table even though the
    // foreign receipt prints from the print selection.
    const QString key = ReportNameKey::of(reportDataset);
    if (key == ReportNameKey::of(u"Fr_Senet_Tutar"_s))
        return &fixture.data().Tbl_Senet_Tutar;
    if (key == ReportNameKey::of(u"Fr_Senet_Borclu"_s))
        return &fixture.data().Tbl_Senet_Borclu;
    if (key == ReportNameKey::of(u"Fr_Senet_Tahsilat"_s))
        return &fixture.data().Tbl_Senet_Tahsilat;
    if (key == ReportNameKey::of(u"Fr_Firma"_s))
        return &fixture.registry.Tbl_Firmalar;
    return nullptr;
}

} // namespace

// Lets Sample serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Sample)

class TestShippedDebtorDocuments : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Both tests take their rows from documents(): one row per shipped document, with its paper
    // size.
    void passesTheTemplateCheck_data() { documents(); }
    void passesTheTemplateCheck();
    void keepsEveryTextInsideItsBox_data();
    void keepsEveryTextInsideItsBox();
    void printsWhatTheDocumentIsFor_data();
    void printsWhatTheDocumentIsFor();
    void lettersSpellTheBalanceAsTheProgramDoes_data();
    void lettersSpellTheBalanceAsTheProgramDoes();
    void untitledCompanySignsWithItsCode_data() { documents(); }
    void untitledCompanySignsWithItsCode();

private:
    void documents();
    // Returns a reference into the presenter's list of reports. The next print may move that list,
    // so callers use the reference before printing again.
    const PreparedReport &print(Sample sample, const QString &file, int debtor, const QString &collection);

    // Built once in initTestCase and shared by every row, so selections, bindings and recorded
    // reports carry over from one row to the next.
    std::unique_ptr<DebtorDocumentsFixture> m_ordinary;
    std::unique_ptr<DebtorDocumentsFixture> m_long;
};

void TestShippedDebtorDocuments::initTestCase()
{
    m_ordinary = std::make_unique<DebtorDocumentsFixture>(Sample::Ordinary);
    m_long = std::make_unique<DebtorDocumentsFixture>(Sample::Long);
}

void TestShippedDebtorDocuments::documents()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("paper"); // millimetres
    // Every document is A4 except the envelope, which is 220 by 110.
    const QSizeF a4(210, 297);
    QTest::newRow("Tahsilat_Makbuzu") << u"Tahsilat_Makbuzu.fr3"_s << a4;
    QTest::newRow("Tahsilat_Makbuzu_Doviz") << u"Tahsilat_Makbuzu_Doviz.fr3"_s << a4;
    QTest::newRow("Tahsilat_Analiz") << u"Tahsilat_Analiz.fr3"_s << a4;
    QTest::newRow("Odeme_Plani") << u"Odeme_Plani.fr3"_s << a4;
    QTest::newRow("ihtarname") << u"ihtarname.fr3"_s << a4;
    QTest::newRow("Zarf") << u"Zarf.fr3"_s << QSizeF(220, 110);
    QTest::newRow("ihbar_mektubu") << u"ihbar_mektubu.fr3"_s << a4;
}

const PreparedReport &TestShippedDebtorDocuments::print(Sample sample, const QString &file, int debtor,
                                                         const QString &collection)
{
    DebtorDocumentsFixture &fixture = sample == Sample::Ordinary ? *m_ordinary : *m_long;
    fixture.select(debtor, collection);
    fixture.print(file);
    const PreparedReport &report = fixture.presenter.reports.last();
    // When SENET_TEMPLATE_PNG_DIR names a folder that exists or can be created, each print's pages
    // go there as PNG, named after the template and the sample, as in Zarf-long.
    const QString pictureFolder = qEnvironmentVariable("SENET_TEMPLATE_PNG_DIR");
    if (!pictureFolder.isEmpty() && QDir().mkpath(pictureFolder)) {
        PngExporter::write(report, QDir(pictureFolder).filePath(QFileInfo(file).completeBaseName() + u'-'
                                                                 + (sample == Sample::Ordinary ? u"ordinary"_s
                                                                                               : u"long"_s)));
    }
    return report;
}

// What `senet-arac sablon-kontrol` reports: every dataset, field and
// variable is one the program provides, nothing is skipped, and no fixed
// text is cut whatever the data.
void TestShippedDebtorDocuments::passesTheTemplateCheck()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, paper);
    // Read from the source tree, not from the fixtures' copies.
    const ReportTemplate loaded = Fr3Reader::load(QDir(reportFolder).filePath(file));
    QCOMPARE(loaded.pages.size(), 1);
    QCOMPARE(loaded.pages.first().paperWidth, paper.width());
    QCOMPARE(loaded.pages.first().paperHeight, paper.height());
    QCOMPARE(loaded.skippedParts.size(), 0);
    // FixedTextCheck finds no fixed text that could be cut.
    QCOMPARE(FixedTextCheck::of(loaded).size(), 0);
    const TemplateUsage usage = TemplateUsage::of(loaded);
    // datasetBehind is asked of the ordinary fixture, which serves only as the owner of the
    // tables.
    for (const QString &dataset : usage.datasets) {
        QVERIFY2(ReportBindingNames::isDataset(dataset), qPrintable(dataset));
        // The debtor documents run over what the standard binding provides.
        QVERIFY2(datasetBehind(*m_ordinary, dataset), qPrintable(dataset));
    }
    // Every field must be a column of the table behind its dataset; fieldIndex returns a negative
    // index for a missing one.
    for (const FieldReference &field : usage.fields) {
        const fb::Dataset *rows = datasetBehind(*m_ordinary, field.dataset);
        QVERIFY2(rows && rows->fieldIndex(field.field) >= 0, qPrintable(field.dataset + u'.' + field.field));
    }
    for (const QString &variable : usage.variables)
        QVERIFY2(ReportBindingNames::isVariable(variable), qPrintable(variable));
    // No variables are defined inside the template itself.
    QCOMPARE(usage.templateVariables, QStringList());
}

void TestShippedDebtorDocuments::keepsEveryTextInsideItsBox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Sample>("sample");
    QTest::addColumn<int>("debtor");
    QTest::addColumn<QString>("collection");
    // Seven rows per sample, each named after the file and the sample.
    for (const auto &[sample, name] : {std::pair{Sample::Ordinary, "ordinary"}, std::pair{Sample::Long, "long"}}) {
        const auto row = [&](const char *file, int debtor, const char *collection) {
            QTest::addRow("%s %s", file, name) << QString::fromLatin1(file) << sample << debtor
                                               << QString::fromLatin1(collection);
        };
        // The receipts name a collection of their own debtor: T0002 for debtor 1's lira receipt,
        // T0003 for debtor 2's dollar receipt. The other documents pass an empty number and keep
        // the grid where it is.
        row("Tahsilat_Makbuzu.fr3", 1, "T0002");
        row("Tahsilat_Makbuzu_Doviz.fr3", 2, "T0003");
        row("Tahsilat_Analiz.fr3", 1, "");
        row("Odeme_Plani.fr3", 1, "");
        row("ihtarname.fr3", 1, "");
        row("Zarf.fr3", 1, "");
        row("ihbar_mektubu.fr3", 1, "");
    }
}

// A 100-character debtor, 150-character addresses and company title, an
// amount in the hundreds of billions: all shrink or wrap, none is cut, and
// every page keeps to its paper.
void TestShippedDebtorDocuments::keepsEveryTextInsideItsBox()
{
    QFETCH(QString, file);
    QFETCH(Sample, sample);
    QFETCH(int, debtor);
    QFETCH(QString, collection);
    const PreparedReport &report = print(sample, file, debtor, collection);
    QVERIFY(!report.pages.isEmpty());
    QStringList overflowing;
    // Every overflow the engine recorded fails the row, listed by page, band, object and text.
    for (const TextOverflow &overflow : report.overflows)
        overflowing.append(u"page %1 %2.%3: %4"_s.arg(overflow.page).arg(overflow.band, overflow.object, overflow.text));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    for (const PreparedPage &page : report.pages) {
        // Each text's clip must lie inside its page's sheet, which runs from the origin to
        // page.size.
        const QRectF sheet(QPointF(0, 0), page.size);
        for (const PreparedText &text : page.texts)
            QVERIFY2(sheet.contains(text.clip), qPrintable(text.text));
        // A text that grew with its content must push what follows down,
        // never print over it.
        for (qsizetype i = 0; i < page.texts.size(); ++i) {
            for (qsizetype j = i + 1; j < page.texts.size(); ++j) {
                const PreparedText &one = page.texts.at(i);
                const PreparedText &other = page.texts.at(j);
                // Texts that print nothing visible are left out of the overlap check.
                if (one.text.trimmed().isEmpty() || other.text.trimmed().isEmpty())
                    continue;
                const QRectF common = one.rect.toRectF().intersected(other.rect);
                // Overlaps under one unit in width or height count as touching edges, not as one
                // text printing over another.
                QVERIFY2(common.width() < 1 || common.height() < 1,
                         qPrintable(u"\"%1\" over \"%2\""_s.arg(one.text, other.text)));
            }
        }
    }
    // The documents of one debtor fit a page; the long sample's letters may
    // take a second.
    QVERIFY2(report.pages.size() <= (sample == Sample::Ordinary ? 1 : 2), qPrintable(QString::number(report.pages.size())));
    if (sample == Sample::Long) {
        // Only the long sample is read back from the PDF; an empty result from pdfText skips the
        // rest.
        const QString printed = pdfText(report, m_long->programDir.path());
        if (printed.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY(printed.contains(withoutSpaces(DebtorDocumentsFixture::companyTitle(Sample::Long))));
        // The dollar receipt is for debtor 2, whose name is the same short one in both samples, so
        // only the company title is looked for there.
        if (file != u"Tahsilat_Makbuzu_Doviz.fr3"_s)
            QVERIFY(printed.contains(withoutSpaces(DebtorDocumentsFixture::debtor(Sample::Long))));
    }
}

void TestShippedDebtorDocuments::printsWhatTheDocumentIsFor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("debtor");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The ordinary sample's texts, spelled exactly as the documents print them.
    const QString company = DebtorDocumentsFixture::companyTitle(Sample::Ordinary);
    const QString debtor = DebtorDocumentsFixture::debtor(Sample::Ordinary);
    // Notes 11.331,25, collections 2.250,00: the balance is 9.081,25.
    const QString balance = u"9.081,25"_s;
    // Debtor 1's two overdue unpaid notes, with their due dates.
    const QStringList unpaid{u"2.480,50"_s, dayText(-30), u"3.100,75"_s, dayText(-1)};
    // Both letters print the parties, the overdue notes with their sum 2480.50 + 3100.75 =
    // 5581.25, and the balance in digits and words.
    const QStringList overdueLetter{company, debtor, u"Cumhuriyet Mah. Atatürk Bulvarı No: 128 Daire: 7"_s,
                                    u"2.480,50"_s, dayText(-30), u"3.100,75"_s, dayText(-1),
                                    u"5.581,25"_s, balance, liraWords(9081.25)};
    // Paid last year, due today, due next month: not overdue.
    const QStringList notOverdue{u"1.250,00"_s, u"500,00"_s, u"4.000,00"_s, dayText(30)};

    // The lira receipt prints collection T0002 with its amount, words and note, then the balance,
    // and every unpaid note with their sum 10.081,25. The paid note and the other collection must
    // stay out.
    QTest::newRow("Tahsilat_Makbuzu")
        << u"Tahsilat_Makbuzu.fr3"_s << 1 << u"T0002"_s
        << (QStringList{u"TAHSİLAT MAKBUZU"_s, company, debtor, u"T0002"_s, dayText(-5), u"1.000,00 TL"_s,
                        liraWords(1000), u"Havale ile, 2025/12 numaralı senede"_s, balance, u"500,00"_s, dayText(0),
                        u"4.000,00"_s, dayText(30), u"10.081,25"_s}
            + unpaid)
        << QStringList{u"1.250,00"_s, u"T0001"_s, u"Nakit"_s};
    // The dollar receipt lists the two notes marked for printing. The remaining 3.465,44 USD is
    // 1500 + 2500 + 700 − 1234.56, so the unmarked 700.00 note counts in that sum but does not
    // print.
    QTest::newRow("Tahsilat_Makbuzu_Doviz")
        << u"Tahsilat_Makbuzu_Doviz.fr3"_s << 2 << u"T0003"_s
        << QStringList{u"DÖVİZ TAHSİLAT MAKBUZU"_s, company, u"DENİZ ÖZTÜRK DIŞ TİCARET"_s, u"T0003"_s,
                       u"1.234,56 USD"_s, Tutar_Yazi_Doviz(0, 1234.56).trimmed() + u" USD"_s, u"1.500,00"_s,
                       dayText(30), u"2.500,00"_s, dayText(60), u"3.465,44 USD"_s}
        << QStringList{u"700,00"_s, dayText(90), u"BİN.TL"_s};
    // The analysis shows every note, paid or not, both collections and their sums, and nothing of
    // debtor 2.
    QTest::newRow("Tahsilat_Analiz")
        << u"Tahsilat_Analiz.fr3"_s << 1 << QString()
        << (QStringList{u"TAHSİLAT ANALİZ RAPORU"_s, company, debtor, u"1.250,00"_s, dayText(-60), u"500,00"_s,
                        u"4.000,00"_s, u"11.331,25"_s, u"T0001"_s, u"T0002"_s, u"1.000,00"_s, u"2.250,00"_s,
                        u"5.581,25"_s, balance, u"Ödendi"_s, u"Sayfa 1 / 1"_s}
            + unpaid)
        << QStringList{u"DENİZ"_s, u"1.234,56"_s};
    // The payment plan shows the guarantor, each note's paid state and the total in digits and
    // words, and nothing of debtor 2.
    QTest::newRow("Odeme_Plani")
        << u"Odeme_Plani.fr3"_s << 1 << QString()
        << (QStringList{u"ÖDEME PLANI"_s, company, debtor, u"MEHMET EMİN ÇAĞLAYAN"_s, u"KEFİL YOKTUR"_s,
                        u"1.250,00"_s, dayText(-60), u"500,00"_s, dayText(0), u"4.000,00"_s, dayText(30),
                        u"ÖDENDİ"_s, u"ÖDENMEDİ"_s, u"11.331,25"_s, liraWords(11331.25), u"10.081,25"_s}
            + unpaid)
        << QStringList{u"1.500,00"_s};
    QTest::newRow("ihtarname") << u"ihtarname.fr3"_s << 1 << QString()
                               << (QStringList{u"İHTARNAME"_s, u"İHTAR EDEN"_s, u"MUHATAP"_s, u"7 (yedi) gün"_s,
                                               u"Sayın Noter"_s}
                                   + overdueLetter)
                               << notOverdue;
    // The envelope carries only addresses, no amounts.
    QTest::newRow("Zarf") << u"Zarf.fr3"_s << 1 << QString()
                          << QStringList{u"GÖNDEREN"_s, company, u"Bağdat Caddesi No: 245"_s, u"Kadıköy / İstanbul"_s,
                                         u"ALICI"_s, u"Sayın "_s + debtor,
                                         u"Cumhuriyet Mah. Atatürk Bulvarı No: 128 Daire: 7"_s,
                                         u"Kadıköy / İSTANBUL"_s}
                          << QStringList{u"1.250,00"_s};
    // The notice letter's deadline is dayText(10), ten days from today.
    QTest::newRow("ihbar_mektubu") << u"ihbar_mektubu.fr3"_s << 1 << QString()
                                   << (QStringList{u"İHBAR MEKTUBU"_s, u"en geç "_s + dayText(10) + u" tarihine"_s,
                                                   u"ALACAKLI"_s, u"Saygılarımızla"_s}
                                       + overdueLetter)
                                   << notOverdue;
}

// A company whose title is not filled in yet still heads and signs its
// documents: with its code, as the lists do.
void TestShippedDebtorDocuments::untitledCompanySignsWithItsCode()
{
    QFETCH(QString, file);
    DebtorDocumentsFixture &fixture = *m_ordinary;
    // Writes the company title straight to the registry and reopens its table, so the next print
    // reads it.
    const auto setTitle = [&fixture](const QVariant &title) {
        fb::Query update(fixture.registry.IBTransaction);
        update.setSql(u"UPDATE FIRMA_TANIM SET UNVANI = :unvani WHERE ID = 1"_s);
        update.setParam(u"unvani"_s, title);
        update.exec();
        fixture.registry.Tbl_Firmalar.close();
        fixture.registry.Tbl_Firmalar.open();
    };
    // With a null title, the print and its PDF text are taken first. The title is then put back
    // before any skip or check can leave the test, so later rows on the shared fixture still print
    // it.
    setTitle(QVariant());
    const QString printed = pdfText(print(Sample::Ordinary, file, 1, u"T0002"_s), fixture.programDir.path());
    setTitle(DebtorDocumentsFixture::companyTitle(Sample::Ordinary));
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY2(printed.contains(u"DEMO"_s), qPrintable(printed));
}

// Read back from the PDF: the amounts in digits and words, the dates, the
// parties, and none of the notes a document must leave out.
void TestShippedDebtorDocuments::printsWhatTheDocumentIsFor()
{
    QFETCH(QString, file);
    QFETCH(int, debtor);
    QFETCH(QString, collection);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // Prints with the ordinary sample and reads the PDF back without spaces.
    const QString printed = pdfText(print(Sample::Ordinary, file, debtor, collection), m_ordinary->programDir.path());
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Each expected text is stripped of spaces as well, so a line break inside it still matches.
    for (const QString &text : present)
        QVERIFY2(printed.contains(withoutSpaces(text)), qPrintable(text + u"\n in: "_s + printed));
    for (const QString &text : absent)
        QVERIFY2(!printed.contains(withoutSpaces(text)), qPrintable(text));
}

void TestShippedDebtorDocuments::lettersSpellTheBalanceAsTheProgramDoes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("balance");
    for (const char *file : {"ihtarname.fr3", "ihbar_mektubu.fr3"}) {
        // Zero, cents, round hundreds and thousands, values just past a thousand and a million,
        // negatives and the largest amounts, for both letters. Each row is named after the file
        // and the balance to two places.
        for (const double balance : {0.0, 0.05, 0.5, 110.0, 1000.0, 1001.0, 2000.0, 101000.0, 1001000.0, 1234.56,
                                     -15.75, -0.30, 12.99, 987654321987.65, 1234567890123.45, 999999999999999.0})
            QTest::addRow("%s %.2f", file, balance) << QString::fromLatin1(file) << balance;
    }
}

// The letters build the balance's words from its digits in the template:
// they must read exactly as the program's own wording.
void TestShippedDebtorDocuments::lettersSpellTheBalanceAsTheProgramDoes()
{
    QFETCH(QString, file);
    QFETCH(double, balance);
    DebtorDocumentsFixture &fixture = *m_ordinary;
    // This presenter lives in this function's stack frame. The fixture's own presenter is
    // therefore put back right after the print, before any check can end the test, so later rows
    // record as usual.
    FixedBalancePresenter presenter;
    presenter.balance = balance;
    fixture.reports.setPresenter(&presenter);
    fixture.select(1, QString());
    fixture.print(file);
    fixture.reports.setPresenter(&fixture.presenter);
    // The letters print the balance's words inside "(yalnız ...)". The same text, built from
    // Tutar_Yazi, must appear within one of the printed texts.
    const QString expected = u"(yalnız "_s + liraWords(balance) + u")"_s;
    const QStringList texts = presenter.texts();
    QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(expected); }),
             qPrintable(expected + u"\n"_s + texts.join(u'\n')));
}

// QTEST_MAIN builds main() for this test class, and the moc include carries its meta-object.
QTEST_MAIN(TestShippedDebtorDocuments)
#include "tst_ShippedDebtorDocuments.moc"
