// Debtor-card import of 50 000 rows x 8 columns from each format the
// import reads (.xls, .xlsx, .ods, .csv): the reader alone (opening the
// workbook and taking the text of every cell the import asks for) and the
// whole import into a fresh company database (the same reading plus the
// inserts and the commit), the inserts as their difference. Target: the
// whole import under 5 s for each format. The .ods is converted from the
// CSV by LibreOffice, and left out when soffice is not installed.
//
// usage: bench_card_import [--satir N]

#include "BenchFigures.h"
#include "SheetFixtures.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"
#include "fb/ConnectionParams.h"
#include "lists/DebtorCardImport.h"
#include "spreadsheet/SheetReaderFactory.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace BenchFigures;
using namespace Qt::StringLiterals;
using Target = DebtorCardImport::Target;

namespace {

QTextStream out(stdout);

const QStringList kNames{u"Ahmet Yılmaz"_s, u"Ayşe Kaya"_s, u"Mehmet Öztürk"_s, u"Şükrü Çelik"_s,
                         u"Gülşen Doğan"_s, u"İbrahim Şahin"_s, u"Özge Arslan"_s, u"Çağrı Aydın"_s};
const QStringList kTowns{u"Çankaya/ANKARA"_s, u"Kadıköy/İSTANBUL"_s, u"Bornova/İZMİR"_s, u"Nilüfer/BURSA"_s};

// Name, identity number (a number cell), address, its continuation, tax
// office, tax number (a number cell), two telephones.
SheetFixtures::Rows cardRows(int count)
{
    SheetFixtures::Rows rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append({kNames.at(i % kNames.size()) + u' ' + QString::number(i), 10000000000.0 + i,
                     u"Atatürk Cad. No:%1"_s.arg(i % 300), kTowns.at(i % kTowns.size()),
                     u"%1 V.D."_s.arg(kTowns.at((i + 1) % kTowns.size()).section(u'/', 1)), 1000000000.0 + i,
                     u"(532)%1-%2"_s.arg(100 + i % 900).arg(1000 + i % 9000), u"(212)555-%1"_s.arg(1000 + i % 9000)});
    return rows;
}

DebtorCardImport::Settings allColumns(int rows)
{
    DebtorCardImport::Settings settings;
    for (int target = 0; target < DebtorCardImport::TargetCount; ++target)
        settings.columns[target] = target + 1;
    settings.startRow = 1;
    settings.endRow = rows;
    return settings;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // the import's module lives beside the widgets
    const QStringList args = app.arguments();
    const qsizetype rowsAt = args.indexOf(u"--satir"_s);
    const int rowCount = rowsAt >= 0 && rowsAt + 1 < args.size() ? args.at(rowsAt + 1).toInt() : 50000;

    QTemporaryDir dir;
    const SheetFixtures::Rows rows = cardRows(rowCount);
    const DebtorCardImport::Settings settings = allColumns(rowCount);
    out << "Card import: " << rowCount << " rows x 8 columns\n";
    out << "format  file MB  reader ms  import ms  inserts ms  cards\n";
    for (const QString &suffix : {u"xls"_s, u"xlsx"_s, u"ods"_s, u"csv"_s}) {
        const QString path = SheetFixtures::write(dir.path(), u"kartlar"_s, suffix, rows);
        if (path.isEmpty()) {
            out << suffix << "   (soffice not installed: skipped)\n";
            continue;
        }
        qint64 cells = 0;
        const double readerMs = millisecondsOf([&] {
            const std::unique_ptr<SheetReader> sheet = SheetReaderFactory::open(path);
            for (int row = 1; row <= rowCount; ++row)
                for (int column = 1; column <= DebtorCardImport::TargetCount; ++column)
                    cells += sheet->cellText(row, column).size();
        });

        const fb::ConnectionParams params{dir.filePath(u"DATA_"_s + suffix + u".FDB"_s), u"SYSDBA"_s, u"bench"_s};
        DatabaseSchema::createCompanyFile(params);
        TFrm_DataModule data(params.user, params.password);
        data.openDatabase(params.path);
        DebtorCardImport::Result result;
        const double importMs = millisecondsOf([&] {
            const std::unique_ptr<SheetReader> sheet = SheetReaderFactory::open(path);
            result = DebtorCardImport::run(data, *sheet, settings, {});
        });
        out << qSetFieldWidth(6) << Qt::left << suffix << qSetFieldWidth(0) << "  " << qSetFieldWidth(7) << Qt::right
            << QString::number(QFileInfo(path).size() / 1048576.0, 'f', 1) << qSetFieldWidth(0) << "  "
            << qSetFieldWidth(9) << QString::number(readerMs, 'f', 0) << qSetFieldWidth(0) << "  "
            << qSetFieldWidth(9) << QString::number(importMs, 'f', 0) << qSetFieldWidth(0) << "  "
            << qSetFieldWidth(10) << QString::number(importMs - readerMs, 'f', 0) << qSetFieldWidth(0) << "  "
            << result.imported << (importMs < 5000 ? "" : "  (over 5 s)") << "\n";
        out.flush();
        Q_UNUSED(cells);
    }
    return 0;
}
