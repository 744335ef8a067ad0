// The four company-wide lists of the "Rapor" menu (portfolio, overdue, due
// today, balance), read where they lie in the source tree and printed over a
// company database through the menu's own commands, then written to PDF and
// read back with pdftotext: the captions, the rows each list must and must
// not hold, the totals, "Sayfa n / N" on every page, the balance list in
// Turkish alphabetical order, and no text running out of its box.

#include "ReportBindingFixture.h"

#include "data/DatabaseSchema.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "lists/DueListConditions.h"
#include "printing/ReportCommands.h"
#include "report/engine/PreparedReportDump.h"
#include "report/export/PdfExporter.h"

#include <QDirIterator>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString reportFolder = QStringLiteral(SENET_REPORT_DIR);

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(u"\\s+"_s));
    return text;
}

QString amountText(double amount)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(amount, 'f', 2);
}

QString dateText(const QDate &date)
{
    return date.toString(u"dd.MM.yyyy"_s);
}

// The debtors in Turkish alphabetical order, each letter pair where a byte
// order or a Latin collation would put them elsewhere ("Ç" after "C", "I"
// before "İ", "Ş" after "S"). The last has neither notes nor collections.
const QStringList debtorsInOrder{
    u"CEM UYSAL"_s,    u"ÇAĞLAR KAYA İNŞAAT TAAHHÜT SANAYİ VE TİCARET LİMİTED ŞİRKETİ"_s,
    u"DAVUT EREN"_s,   u"IŞIL TAN"_s,
    u"İSMAİL ÖZ"_s,    u"OSMAN GÜL"_s,
    u"ÖMER ÇELİK"_s,   u"SAMİ DEMİR"_s,
    u"ŞULE ARSLAN"_s,  u"UĞUR ACAR"_s,
    u"ÜMİT YÜCE"_s,    u"ZEKİ BOŞ"_s,
};

// A company of 12 debtors written in scrambled order with 150 notes due
// from 75 days ago to 74 days ahead (every fourth paid) over the first 11,
// and a collection for every other debtor.
class ListReportsFixture : public ReportBindingFixture
{
public:
    static constexpr int noteCount = 150;
    static constexpr int debtorsWithNotes = 11;

    struct Note
    {
        QString number;
        int debtor; // index into debtorsInOrder
        QDate due;
        double amount;
        bool paid;
    };

    ListReportsFixture()
        : ReportBindingFixture(false)
    {
        QDirIterator shipped(reportFolder, {u"*.fr3"_s}, QDir::Files);
        while (shipped.hasNext()) {
            const QString source = shipped.next();
            QFile::copy(source, reports.reportPath(QFileInfo(source).fileName()));
        }
        openRegistry();
        for (int i : {7, 2, 11, 0, 9, 4, 1, 10, 5, 8, 3, 6}) {
            company.execCommitted(u"INSERT INTO SENET_BORCLU (ID, BORCLU, TELEFON_1, OZEL_KOD) VALUES (%1, '%2', "
                                  "'0532 000 00 %3', 'K%1')"_s.arg(i + 1)
                                      .arg(debtorsInOrder.at(i))
                                      .arg(10 + i));
        }
        for (const Note &note : notes()) {
            company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, "
                                  "PARA_BIRIMI, ODENDI) VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', %4, "
                                  "'TL', %5)"_s.arg(note.debtor + 1)
                                      .arg(note.number, note.due.toString(u"yyyy-MM-dd"_s))
                                      .arg(note.amount, 0, 'f', 2)
                                      .arg(note.paid ? 1 : 0));
        }
        for (int debtor = 0; debtor < debtorsWithNotes; debtor += 2) {
            company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) VALUES "
                                  "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, %1, CURRENT_DATE, %2)"_s.arg(debtor + 1)
                                      .arg(collection(debtor), 0, 'f', 2));
        }
        data().openMainWindowDatasets();
    }

    static QList<Note> notes()
    {
        QList<Note> list;
        const QDate today = QDate::currentDate();
        for (int i = 0; i < noteCount; ++i)
            list.append({u"P%1"_s.arg(i, 3, 10, QChar(u'0')), i % debtorsWithNotes, today.addDays(i - 75),
                         1000.0 + i * 37.25, i % 4 == 1});
        return list;
    }
    static double collection(int debtor) { return 500.0 + debtor * 125.5; }
    static QString companyTitle() { return u"YILDIZ MOBİLYA VE DEKORASYON SAN. TİC. LTD. ŞTİ."_s; }

    // Runs the menu command of `caption` and returns its report.
    const PreparedReport &print(const QString &caption)
    {
        presenter.reports.clear();
        if (caption == u"Vadesi Gelenler Senetler"_s) {
            // The due tab as it opens: today's unpaid notes.
            DueListConditions conditions;
            conditions.setPeriod(DuePeriod::Today);
            conditions.addPaidFlag(0);
            conditions.reopen(data().Tbl_Vadesi_Gelen, QDate::currentDate(), QLocale().firstDayOfWeek());
        }
        const bool known = ReportCommands(reports).run(caption);
        if (!known || presenter.reports.isEmpty())
            qFatal("the command printed nothing");
        return presenter.reports.last();
    }

private:
    void openRegistry()
    {
        const fb::ConnectionParams params{programDir.filePath(u"FIRMA.FDB"_s), SeededCompany::user,
                                          SeededCompany::password};
        DatabaseSchema::createRegistryFile(params);
        registry.openDatabase(params.path);
        fb::Query insert(registry.IBTransaction);
        insert.setSql(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, UNVANI, ADRES_1, IL, TELEFON_1) VALUES "
                      "(1, 'DEMO', :unvani, 'Bağdat Caddesi No: 245', 'İstanbul', '0216 555 12 34')"_s);
        insert.setParam(u"unvani"_s, companyTitle());
        insert.exec();
        registry.Tbl_Firmalar.open();
    }
};

// The text a reader of the PDF finds, blanks removed, so that words broken
// over lines still read whole; empty without pdftotext.
QString pdfText(const PreparedReport &report, const QString &folder)
{
    const QString pdfToText = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfToText.isEmpty())
        return QString();
    const QString pdf = QDir(folder).filePath(u"liste.pdf"_s);
    PdfExporter::write(report, pdf);
    QProcess process;
    process.start(pdfToText, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return withoutSpaces(QString::fromUtf8(process.readAllStandardOutput()));
}

struct Expected
{
    QStringList present;
    QStringList absent;
};

// What each list must print of the fixture's notes and debtors.
Expected expectedOf(const QString &caption)
{
    const QDate today = QDate::currentDate();
    const auto noteLines = [](const QList<ListReportsFixture::Note> &notes, bool withStatus) {
        QStringList lines;
        for (const ListReportsFixture::Note &note : notes) {
            lines << dateText(note.due) + note.number;
            lines << amountText(note.amount);
            if (withStatus)
                lines << amountText(note.amount) + u"TL"_s + (note.paid ? u"Ödendi"_s : u"Ödenmedi"_s);
        }
        return lines;
    };
    QList<ListReportsFixture::Note> in, out;
    double total = 0.0;
    Expected expected;
    if (caption == u"Bakiye Listesi"_s) {
        double notes = 0.0, collections = 0.0;
        for (const ListReportsFixture::Note &note : ListReportsFixture::notes())
            notes += note.amount;
        for (int debtor = 0; debtor < ListReportsFixture::debtorsWithNotes; debtor += 2)
            collections += ListReportsFixture::collection(debtor);
        expected.present = {u"BAKİYE LİSTESİ"_s, u"Borçlu"_s, u"Senet Toplamı"_s, u"Tahsilat Toplamı"_s,
                            u"Bakiye"_s, u"TOPLAM (12 borçlu)"_s, amountText(notes), amountText(collections),
                            amountText(notes - collections),
                            // the debtor without rows: its special code, then three zeros
                            u"K12 0,00 0,00 0,00"_s};
        return expected;
    }
    for (const ListReportsFixture::Note &note : ListReportsFixture::notes()) {
        bool printed = true;
        if (caption == u"Vadesi Geçen Senetler"_s)
            printed = !note.paid && note.due < today;
        else if (caption == u"Vadesi Gelenler Senetler"_s)
            printed = !note.paid && note.due == today;
        (printed ? in : out).append(note);
        if (printed)
            total += note.amount;
    }
    expected.present = noteLines(in, caption == u"Portföy Listesi"_s);
    expected.present << amountText(total) << u"TOPLAM"_s;
    for (const ListReportsFixture::Note &note : out)
        expected.absent << dateText(note.due) + note.number;
    return expected;
}

} // namespace

class TestShippedListReports : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void printsItsRowsAndTotals_data();
    void printsItsRowsAndTotals();
    void keepsEveryTextInsideItsBox_data() { lists(); }
    void keepsEveryTextInsideItsBox();
    void numbersEveryPageOfTheWhole_data() { lists(); }
    void numbersEveryPageOfTheWhole();
    void onePassGivesTheCountedPages_data() { lists(); }
    void onePassGivesTheCountedPages();
    void balanceListFollowsTheTurkishAlphabet();

private:
    void lists();

    std::unique_ptr<ListReportsFixture> m_fixture;
};

void TestShippedListReports::initTestCase()
{
    m_fixture = std::make_unique<ListReportsFixture>();
}

void TestShippedListReports::lists()
{
    QTest::addColumn<QString>("caption");
    for (const char *caption : {"Portföy Listesi", "Vadesi Geçen Senetler", "Vadesi Gelenler Senetler", "Bakiye Listesi"})
        QTest::newRow(caption) << QString::fromUtf8(caption);
}

void TestShippedListReports::printsItsRowsAndTotals_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("captions");
    const QStringList letterhead{ListReportsFixture::companyTitle(), u"Yazdırma Tarihi: "_s + dateText(QDate::currentDate())};
    QTest::newRow("Portföy Listesi") << u"Portföy Listesi"_s
                                     << letterhead + QStringList{u"PORTFÖY LİSTESİ"_s, u"Vade Tarihi"_s, u"Takip No"_s,
                                                                 u"Borçlu"_s, u"Tutar"_s, u"Durum"_s,
                                                                 u"TOPLAM (150 senet)"_s};
    QTest::newRow("Vadesi Geçen Senetler") << u"Vadesi Geçen Senetler"_s
                                           << letterhead + QStringList{u"VADESİ GEÇEN SENETLER"_s, u"Vade Tarihi"_s,
                                                                       u"Takip No"_s, u"Tutar"_s};
    QTest::newRow("Vadesi Gelenler Senetler") << u"Vadesi Gelenler Senetler"_s
                                              << letterhead + QStringList{u"VADESİ GELEN SENETLER"_s, u"Vade Tarihi"_s,
                                                                          u"Takip No"_s, u"TOPLAM (1 senet)"_s};
    QTest::newRow("Bakiye Listesi") << u"Bakiye Listesi"_s << letterhead;
}

// Read back from the PDF: the captions, every row the list holds with its
// date and amount, none it must leave out, and the total.
void TestShippedListReports::printsItsRowsAndTotals()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, captions);
    const QString printed = pdfText(m_fixture->print(caption), m_fixture->programDir.path());
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const Expected expected = expectedOf(caption);
    for (const QString &text : captions + expected.present)
        QVERIFY2(printed.contains(withoutSpaces(text)), qPrintable(text + u"\n in: "_s + printed));
    for (const QString &text : expected.absent)
        QVERIFY2(!printed.contains(withoutSpaces(text)), qPrintable(text));
}

// The longest debtor name and the largest totals fit their columns; no
// text leaves its page or prints over another.
void TestShippedListReports::keepsEveryTextInsideItsBox()
{
    QFETCH(QString, caption);
    const PreparedReport &report = m_fixture->print(caption);
    QVERIFY(!report.pages.isEmpty());
    QStringList overflowing;
    for (const TextOverflow &overflow : report.overflows)
        overflowing.append(overflow.description());
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    for (const PreparedPage &page : report.pages) {
        const QRectF sheet(QPointF(0, 0), page.size);
        for (qsizetype i = 0; i < page.texts.size(); ++i) {
            const PreparedText &one = page.texts.at(i);
            QVERIFY2(sheet.contains(one.clip), qPrintable(one.text));
            for (qsizetype j = i + 1; j < page.texts.size(); ++j) {
                const PreparedText &other = page.texts.at(j);
                if (one.text.trimmed().isEmpty() || other.text.trimmed().isEmpty())
                    continue;
                const QRectF common = one.rect.toRectF().intersected(other.rect);
                QVERIFY2(common.width() < 1 || common.height() < 1,
                         qPrintable(u"\"%1\" over \"%2\""_s.arg(one.text, other.text)));
            }
        }
    }
}

// "Sayfa n / N" on every page, N the pages of the whole report; the
// portfolio's 150 notes take more than one page.
void TestShippedListReports::numbersEveryPageOfTheWhole()
{
    QFETCH(QString, caption);
    const PreparedReport &report = m_fixture->print(caption);
    const qsizetype pages = report.pages.size();
    if (caption == u"Portföy Listesi"_s)
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    for (qsizetype page = 0; page < pages; ++page) {
        const QString expected = u"Sayfa %1 / %2"_s.arg(page + 1).arg(pages);
        const QList<PreparedText> &texts = report.pages.at(page).texts;
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(), [&](const PreparedText &text) { return text.text == expected; }),
                 qPrintable(expected));
    }
    const QString printed = pdfText(report, m_fixture->programDir.path());
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(printed.contains(withoutSpaces(u"Sayfa %1 / %1"_s.arg(pages))));
}

// The page count is written into the footers once the list is whole; the
// pages are those of a preparation that counts the pages first (forced here
// by a count computed with), text for text.
void TestShippedListReports::onePassGivesTheCountedPages()
{
    QFETCH(QString, caption);
    const QHash<QString, QString> files{{u"Portföy Listesi"_s, u"portfoy_listesi.fr3"_s},
                                        {u"Vadesi Geçen Senetler"_s, u"vadesi_gecen.fr3"_s},
                                        {u"Vadesi Gelenler Senetler"_s, u"Vadesi_Gelenler.fr3"_s},
                                        {u"Bakiye Listesi"_s, u"Bakiye_Listesi.fr3"_s}};
    const QString onePass = PreparedReportDump::of(m_fixture->print(caption));
    QFile file(m_fixture->reports.reportPath(files.value(caption)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray shipped = file.readAll();
    file.close();
    QVERIFY(shipped.contains("[TotalPages#]"));
    const auto restore = qScopeGuard([&] {
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(shipped);
        file.close();
    });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(shipped).replace("[TotalPages#]", "[TotalPages# + 0]"));
    file.close();

    const QString counted = PreparedReportDump::of(m_fixture->print(caption));

    QVERIFY(onePass.contains(u"Sayfa 1 / "_s));
    QVERIFY(!onePass.contains(u"…"_s));
    QCOMPARE(onePass, counted);
}

// The debtors come out in the order of the Turkish alphabet, whatever order
// they were written in.
void TestShippedListReports::balanceListFollowsTheTurkishAlphabet()
{
    const QString printed = pdfText(m_fixture->print(u"Bakiye Listesi"_s), m_fixture->programDir.path());
    if (printed.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    qsizetype last = -1;
    for (const QString &debtor : debtorsInOrder) {
        const qsizetype at = printed.indexOf(withoutSpaces(debtor));
        QVERIFY2(at > last, qPrintable(debtor + u"\n in: "_s + printed));
        last = at;
    }
}

QTEST_MAIN(TestShippedListReports)
#include "tst_ShippedListReports.moc"
