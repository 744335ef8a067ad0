// Spreadsheet export of a list shaped like the all-notes list (20 columns:
// numbers, names, addresses, dates, amounts, the "Ödeme" caption):
//   - 65 000 rows to .xls (our records in a compound file) and the same
//     rows to .xlsx (libxlsxwriter, constant memory), alternating round by
//     round; the median of each and of their ratio (target: .xls no slower);
//   - 1 000 000 rows to .xlsx once, with the process's peak memory.
// The rows are made as they are written, as a dataset hands them over; the
// files go to a temporary folder (or --klasor DIR) and are removed.
//
// usage: bench_spreadsheet_export [--tekrar N] [--klasor DIR]

#include "BenchFigures.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "spreadsheet/SpreadsheetRowSource.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <vector>

using namespace BenchFigures;
using namespace Qt::StringLiterals;

namespace {

// Every status line goes to standard output through this one stream; each block is flushed right
// after it is written, so a long export shows its line before the next one starts.
QTextStream out(stdout);

// The names and towns hold Turkish letters, so the text cells built from them carry non-ASCII
// characters; rows pick entries by index modulo the list size.
const QStringList kNames{u"Ahmet Yılmaz"_s, u"Ayşe Kaya"_s, u"Mehmet Öztürk"_s, u"Şükrü Çelik"_s,
                         u"Gülşen Doğan"_s, u"İbrahim Şahin"_s, u"Özge Arslan"_s, u"Çağrı Aydın"_s};
const QStringList kTowns{u"Çankaya/ANKARA"_s, u"Kadıköy/İSTANBUL"_s, u"Bornova/İZMİR"_s, u"Nilüfer/BURSA"_s};

// A row source that builds each row only when the writer asks for it, so the rows are never all
// held in memory at once. It can be read through only once, because m_next only grows.
class NoteRows : public SpreadsheetRowSource
{
public:
    explicit NoteRows(qint64 count)
        : m_count(count)
    {
    }

    qint64 rowCount() const override { return m_count; }

    bool nextRow(QVariantList &cells) override
    {
        // Once past the last row it keeps returning false and leaves `cells` untouched.
        if (m_next >= m_count)
            return false;
        const qint64 i = m_next++;
        // For i = 9, for example: the name is entry 9 % 8 = 1, the due date is 2024-01-01 plus 9
        // days, and the row counts as paid because 9 % 3 == 0.
        const QString &name = kNames.at(i % kNames.size());
        const QDate due = QDate(2024, 1, 1).addDays(i % 1500);
        // The 20 cells follow noteColumns() in order. Rows with i % 3 == 0 get a payment date and
        // amount; the rest get null QVariants in those two cells. Every fifth row carries a note
        // and the rest an empty string.
        cells = {i + 1,
                 QString(name + u' ' + QString::number(i % 100000)),
                 kNames.at((i + 3) % kNames.size()),
                 u"ÖZEL%1"_s.arg(i % 40),
                 u"%1"_s.arg(10000000000LL + i % 100000),
                 u"Atatürk Cad. No:%1"_s.arg(i % 300),
                 kTowns.at(i % kTowns.size()),
                 u"05%1"_s.arg(320000000 + i % 1000000),
                 u"Senet %1/%2"_s.arg(i % 12 + 1).arg(12),
                 due.addMonths(-6),
                 due,
                 double(1000 + (i * 37) % 50000) + 0.5,
                 u"TL"_s,
                 (i % 3 == 0) ? u"Ödendi"_s : u"Ödenmedi"_s,
                 (i % 3 == 0) ? QVariant(due.addDays(3)) : QVariant(),
                 (i % 3 == 0) ? QVariant(double(1000 + (i * 37) % 50000) + 0.5) : QVariant(),
                 i % 5 == 0 ? u"Borçlu aranacak, kefile haber verildi."_s : QString(),
                 i % 12 + 1,
                 12,
                 u"Kadıköy VD"_s};
        return true;
    }

private:
    qint64 m_count;
    // Index of the next row to hand out; it also gives the row number, m_next + 1, in the first
    // cell.
    qint64 m_next = 0;
};

// Column kinds match the value types NoteRows puts at the same positions: numbers at 0, 17 and 18,
// dates at 9, 10 and 14, and amounts at 11 and 15.
QList<SpreadsheetColumn> noteColumns()
{
    using Kind = SpreadsheetColumn::Kind;
    return {{u"Senet Takip No"_s, Kind::Number}, {u"Borçlu Adı"_s, Kind::Text},   {u"Kefil Adı"_s, Kind::Text},
            {u"Özel Kod"_s, Kind::Text},         {u"T.C. No"_s, Kind::Text},      {u"Adres"_s, Kind::Text},
            {u"Adres Devamı"_s, Kind::Text},     {u"Telefon 1"_s, Kind::Text},    {u"Açıklama"_s, Kind::Text},
            {u"Tanzim Tarihi"_s, Kind::Date},    {u"Vade Tarihi"_s, Kind::Date},  {u"Senet Tutarı"_s, Kind::Amount},
            {u"Para Birimi"_s, Kind::Text},      {u"Ödeme"_s, Kind::Text},        {u"Ödeme Tarihi"_s, Kind::Date},
            {u"Ödenen Tutar"_s, Kind::Amount},   {u"Notlar"_s, Kind::Text},       {u"Taksit No"_s, Kind::Number},
            {u"Taksit Sayısı"_s, Kind::Number},  {u"Vergi Dairesi"_s, Kind::Text}};
}

// Times one export of `rows` generated rows and prints the file's name, the time, the sheet count
// and the size in MB. The size is read before the file is removed, and only write() falls inside
// the timing.
double exportMilliseconds(qint64 rows, const QString &fileName)
{
    NoteRows source(rows);
    SpreadsheetContent content;
    content.columns = noteColumns();
    content.rows = &source;
    content.footer = {{1, rows}, {11, 1.0}};
    SpreadsheetExport::Result result;
    // The result is captured by reference so its sheet count can be printed after the timed lambda
    // returns.
    const double ms = millisecondsOf([&] { result = SpreadsheetExport::write(content, fileName); });
    out << u"  %1: %2 ms, %3 sheet(s), %4 MB\n"_s.arg(QFileInfo(fileName).fileName()).arg(ms, 0, 'f', 0)
               .arg(result.sheetCount).arg(QFileInfo(fileName).size() / 1048576.0, 0, 'f', 1);
    out.flush();
    QFile::remove(fileName);
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype roundsAt = arguments.indexOf(u"--tekrar"_s);
    // Without the flag, 3 rounds run. A flag with no value after it reads as an empty string, and
    // toInt() turns that into 0.
    const int rounds = roundsAt >= 0 ? arguments.value(roundsAt + 1).toInt() : 3;
    const qsizetype folderAt = arguments.indexOf(u"--klasor"_s);
    // The temporary folder is created even when --klasor is given, and it is removed with its
    // contents when main returns.
    QTemporaryDir temporary;
    const QString folder = folderAt >= 0 ? arguments.value(folderAt + 1) : temporary.path();

    std::vector<double> xls, xlsx, ratios;
    out << u"65 000 rows x 20 columns, %1 rounds\n"_s.arg(rounds);
    // The two formats alternate within a round, and each ratio comes from one round's own pair. A
    // ratio above 1 therefore means .xls was slower in that round.
    for (int round = 0; round < rounds; ++round) {
        xls.push_back(exportMilliseconds(65000, folder + u"/senetler.xls"_s));
        xlsx.push_back(exportMilliseconds(65000, folder + u"/senetler.xlsx"_s));
        ratios.push_back(xls.back() / xlsx.back());
    }
    out << u".xls  median %1 ms\n.xlsx median %2 ms\n.xls / .xlsx median ratio %3 (target at most 1)\n"_s
               .arg(median(xls), 0, 'f', 0).arg(median(xlsx), 0, 'f', 0).arg(median(ratios), 0, 'f', 2);
    out << u"1 000 000 rows x 20 columns to .xlsx\n"_s;
    out.flush();
    // This export runs after all the rounds. VmHWM is the peak resident size since the process
    // started, so the figure printed next covers the smaller exports as well.
    const double million = exportMilliseconds(1000000, folder + u"/tum-senetler.xlsx"_s);
    out << u".xlsx 1 000 000 rows: %1 s, peak resident %2 MB\n"_s.arg(million / 1000, 0, 'f', 1)
               .arg(processStatusBytes("VmHWM") / 1048576.0, 0, 'f', 0);
    return 0;
}
