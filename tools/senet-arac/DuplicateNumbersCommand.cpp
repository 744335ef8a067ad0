/*
 * Lists the tracking and collection numbers that a company database uses on more than one row. run
 * reads every such row from DuplicateNumbers in one transaction. It prints the rows grouped under
 * one heading per number and then throws SetupError, so the tool exits with 1 whenever any are
 * found and with 0 when the list is empty.
 */
#include "DuplicateNumbersCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"

#include "data/DuplicateNumbers.h"
#include "data/SetupError.h"
#include "fb/Database.h"
#include "fb/Transaction.h"
#include "settings/DatabaseSettings.h"
#include "settings/NumberFormat.h"

#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

QString heading(const DuplicateNumbers::Row &row)
{
    // The heading text is also the group key in run, so a tracking number and a collection number
    // that share a value still form two groups.
    return row.kind == DuplicateNumbers::Kind::Note ? u"Takip No %1"_s.arg(row.number)
                                                     : u"Tahsilat No %1"_s.arg(row.number);
}

QString line(const DuplicateNumbers::Row &row)
{
    const QString dateLabel = row.kind == DuplicateNumbers::Kind::Note ? u"vade"_s : u"tarih"_s;
    const QString amount = NumberFormat::format(ScaledNumber{row.amount.units, row.amount.scale}, u",0.00"_s);
    // Without a currency the line would end in a blank after the amount. trimmed() drops it, so a
    // row reads "Ali | vade 05.03.2025 | 1.250,00".
    return u"%1 | %2 %3 | %4 %5"_s.arg(row.debtor.isEmpty() ? u"(borçlu yok)"_s : row.debtor, dateLabel,
                                       row.date.toString(u"dd.MM.yyyy"_s), amount, row.currency)
        .trimmed(); // a row without currency ends at its amount
}

} // namespace

void DuplicateNumbersCommand::run(const QStringList &arguments)
{
    const CommandArguments parsed(arguments, {u"firma"_s});
    const QString folder = QFileInfo(parsed.positional(1, u"tek bir KLASOR"_s).first()).absoluteFilePath();
    const QString companyDatabase = CompanyLookup::companyDatabase(folder, parsed.text(u"firma"_s));
    const DatabaseSettings settings;
    fb::Database database;
    database.setParams({companyDatabase, settings.user(), settings.password()});
    database.open();
    fb::Transaction reading(database);
    const QList<DuplicateNumbers::Row> rows = DuplicateNumbers::read(reading);
    reading.commit();

    if (rows.isEmpty()) {
        m_out << u"Birden fazla kayıtta kullanılan takip ya da tahsilat numarası yok.\n"_s;
        m_out.flush();
        return;
    }
    int numbers = 0;
    QString last;
    // Rows carrying the same number are expected to arrive next to each other. A heading is
    // printed and counted whenever its text changes: note 5, note 5, collection 5 give two
    // headings, and numbers is 2.
    for (const DuplicateNumbers::Row &row : rows) {
        const QString title = heading(row);
        if (title != last) {
            m_out << title << u'\n';
            last = title;
            ++numbers;
        }
        m_out << u"  "_s << line(row) << u'\n';
    }
    // The list is flushed before the throw, so it appears in full ahead of the "Hata:" line that
    // CommandRunner writes.
    m_out.flush();
    throw SetupError(u"%1 numara birden fazla kayıtta kullanılmış; bu numaralar düzeltilene kadar "
                     "aynı numaranın ikinci kez verilmesini önleyen dizin kurulamaz."_s.arg(numbers));
}
