/*
 * Exports one of the main window's lists (due notes, all notes or debtors) of a company to a
 * spreadsheet file. run validates every argument and the file extension first. It then opens the
 * company data, opens the chosen table with the same conditions the tab would use, and fetches
 * every row. The rows pass through the grid's own table, sort and footer models into
 * DataGridExport, which SpreadsheetExport writes in the format given by the extension.
 */
#include "ListCommand.h"

#include "CommandArguments.h"
#include "CompanyLookup.h"
#include "UsageError.h"

#include "data/TFrm_DataModule.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "lists/DebtorListColumns.h"
#include "lists/DueListConditions.h"
#include "lists/NoteListColumns.h"
#include "settings/DatabaseSettings.h"
#include "spreadsheet/SpreadsheetExport.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridExport.h"
#include "ui/grid/DataGridSortModel.h"
#include "ui/grid/DataGridSummary.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The order here is also the order in which valid names are listed in the error message.
const QList<QPair<QString, DuePeriod>> &periodNames()
{
    static const QList<QPair<QString, DuePeriod>> names = {
        {u"dun"_s, DuePeriod::Yesterday},      {u"bugun"_s, DuePeriod::Today},
        {u"yarin"_s, DuePeriod::Tomorrow},     {u"bu-hafta"_s, DuePeriod::ThisWeek},
        {u"gelecek-hafta"_s, DuePeriod::NextWeek}, {u"bu-ay"_s, DuePeriod::ThisMonth},
        {u"gelecek-ay"_s, DuePeriod::NextMonth}, {u"bu-yil"_s, DuePeriod::ThisYear},
        {u"gelecek-yil"_s, DuePeriod::NextYear},
    };
    return names;
}

DuePeriod periodNamed(const QString &name)
{
    // Names are collected as the loop goes, so an unknown name reports every valid one.
    QStringList known;
    for (const auto &[text, period] : periodNames()) {
        if (text == name)
            return period;
        known << text;
    }
    throw UsageError(u"Bilinmeyen dönem: %1 (geçerli dönemler: %2)"_s.arg(name, known.join(u", "_s)));
}

// What the due tab shows after its visit (today's unpaid notes) or after the
// period entry, with the paid-flag entries chosen after it.
DueListConditions dueConditions(const std::optional<DuePeriod> &period, bool paid, bool unpaid)
{
    DueListConditions conditions;
    // With no --donem the tab's opening view is used: today's notes with paid flag 0. A given
    // period adds no default flag. --odenen adds 1 and --odenmeyen adds 0, so giving both shows
    // paid and unpaid notes together.
    conditions.setPeriod(period.value_or(DuePeriod::Today));
    if (!period)
        conditions.addPaidFlag(0);
    if (paid)
        conditions.addPaidFlag(1);
    if (unpaid)
        conditions.addPaidFlag(0);
    return conditions;
}

QList<DatasetColumn> datasetColumns(const QList<DataGridColumn> &columns)
{
    QList<DatasetColumn> made;
    for (const DataGridColumn &column : columns)
        made.append(column.column);
    return made;
}

} // namespace

void ListCommand::run(const QStringList &arguments)
{
    QStringList rest = arguments;
    // These take no value, so they are removed before CommandArguments, which would demand one.
    // Repeats are accepted.
    const bool paid = rest.removeAll(u"--odenen"_s) > 0;
    const bool unpaid = rest.removeAll(u"--odenmeyen"_s) > 0;
    const CommandArguments parsed(rest, {u"firma"_s, u"liste"_s, u"donem"_s, u"cikti"_s});
    const QString folder = parsed.folder();
    const QString companyCode = parsed.text(u"firma"_s);
    const QString list = parsed.text(u"liste"_s);
    const QString output = parsed.text(u"cikti"_s);
    // The list name is checked before any database is touched.
    if (list != "vadesi-gelen"_L1 && list != "tum-senetler"_L1 && list != "borclular"_L1)
        throw UsageError(u"Bilinmeyen liste: %1 (vadesi-gelen, tum-senetler veya borclular)"_s.arg(list));
    const bool dueList = list == "vadesi-gelen"_L1;
    if (!dueList && (parsed.has(u"donem"_s) || paid || unpaid))
        throw UsageError(u"--donem, --odenen ve --odenmeyen yalnız vadesi-gelen listesinde kullanılır."_s);
    const std::optional<DuePeriod> period =
        parsed.has(u"donem"_s) ? std::optional(periodNamed(parsed.text(u"donem"_s))) : std::nullopt;
    // Lower-cased, so "LISTE.XLSX" is accepted. Only the last suffix counts: "a.tar.csv" gives
    // "csv".
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != "xls"_L1 && suffix != "xlsx"_L1 && suffix != "csv"_L1)
        throw UsageError(u"--cikti dosyasının uzantısı .xls, .xlsx veya .csv olmalı: %1"_s.arg(output));

    const QString companyDatabase = CompanyLookup::companyDatabase(folder, companyCode);
    const DatabaseSettings settings;
    TFrm_DataModule data(settings.user(), settings.password());
    data.openDatabase(companyDatabase);

    fb::DataSource *source = nullptr;
    QList<DataGridColumn> columns;
    if (list == "borclular"_L1) {
        data.Tbl_Senet_Borclu.open();
        source = &data.Ds_Senet_Borclu;
        columns = DebtorListColumns::columns(QIcon());
    } else if (dueList) {
        // Today's date and the locale's first day of the week are passed in, so periods such as
        // "bu-hafta" follow the system locale.
        dueConditions(period, paid, unpaid)
            .reopen(data.Tbl_Vadesi_Gelen, QDate::currentDate(),
                    QLocale().firstDayOfWeek());
        source = &data.Ds_Vadesi_Gelen;
        columns = NoteListColumns::columns(QIcon());
    } else {
        data.Tbl_Tum_Senetler.open();
        source = &data.Ds_Tum_Senetler;
        columns = NoteListColumns::columns(QIcon());
    }

    // A window shows a long list while it arrives; the file holds all of it.
    source->dataset()->fetchAll();

    // The same model, order and footer the list's grid keeps.
    DatasetTableModel model(source, datasetColumns(columns));
    DataGridSortModel rows(&model);
    // Stays -1 when no column has the BORCLU field. If more than one does, the last of them is
    // used.
    int name = -1;
    for (int column = 0; column < columns.size(); ++column) {
        if (columns[column].column.field == "BORCLU"_L1)
            name = column;
    }
    // Sorted by the debtor column, the same order the grid shows.
    rows.sortBy(name);
    DataGridSummary footer(&model);
    // A single footer item counts rows under the same column, formatted as ",0".
    footer.setItems({{DataGridFooterItem::Kind::Count, name, u",0"_s}});
    footer.recalculate();
    DataGridExport exported(&rows, columns, &footer);
    // The export gets the sorted rows, the columns and the footer. The counts it returns are
    // printed below.
    const SpreadsheetExport::Result result = SpreadsheetExport::write(exported.content(), output);

    m_out << u"Liste yazıldı: %1 (%2 satır, %3 sayfa)\n"_s.arg(QDir::toNativeSeparators(output))
                 .arg(result.rowCount)
                 .arg(result.sheetCount);
    m_out.flush();
}
