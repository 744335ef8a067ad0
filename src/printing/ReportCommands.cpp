#include "ReportCommands.h"

#include "ListReportStatements.h"
#include "TFrm_DataModule_Rapor.h"

#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

enum class ReportKind { DebtorDocument, ForeignCurrencyReceipt, Portfolio, Overdue, DueList, Balance };

struct ReportEntry
{
    QString caption;
    QString fileName;
    ReportKind kind;
};

const QList<ReportEntry> &entries()
{
    static const QList<ReportEntry> list = {
        {u"Tahsilat Makbuzu"_s, u"Tahsilat_Makbuzu.fr3"_s, ReportKind::DebtorDocument},
        {u"Tahsilat Makbuzu (Döviz)"_s, u"Tahsilat_Makbuzu_Doviz.fr3"_s, ReportKind::ForeignCurrencyReceipt},
        {u"Tahsilat Analiz Raporu"_s, u"Tahsilat_Analiz.fr3"_s, ReportKind::DebtorDocument},
        {u"Ödeme Planı"_s, u"Odeme_Plani.fr3"_s, ReportKind::DebtorDocument},
        {u"İhtarname"_s, u"ihtarname.fr3"_s, ReportKind::DebtorDocument},
        {u"Zarf Yazdır"_s, u"Zarf.fr3"_s, ReportKind::DebtorDocument},
        {u"İhbar Mektubu"_s, u"ihbar_mektubu.fr3"_s, ReportKind::DebtorDocument},
        {u"Portföy Listesi"_s, u"portfoy_listesi.fr3"_s, ReportKind::Portfolio},
        {u"Vadesi Geçen Senetler"_s, u"vadesi_gecen.fr3"_s, ReportKind::Overdue},
        {u"Vadesi Gelenler Senetler"_s, u"Vadesi_Gelenler.fr3"_s, ReportKind::DueList},
        {u"Bakiye Listesi"_s, u"Bakiye_Listesi.fr3"_s, ReportKind::Balance},
    };
    return list;
}

const ReportEntry *entryOf(const QString &caption)
{
    for (const ReportEntry &entry : entries()) {
        if (entry.caption == caption)
            return &entry;
    }
    return nullptr;
}

const QString dueListFile = u"Vadesi_Gelenler.fr3"_s;

// The list query is the report's alone: it is closed once the report is
// done with it, however that ends. Its rows are fetched as the report walks
// them, so the first page waits for the first rows only, and a report left
// early never reads the rest.
class ListQueryUse
{
public:
    // Rows enough for a first page of any list, fetched with the statement.
    static constexpr int firstRows = 200;

    explicit ListQueryUse(fb::Dataset &query)
        : m_query(query)
    {
        m_query.setFetchInSlices(firstRows);
    }
    ~ListQueryUse()
    {
        m_query.close();
        m_query.setFetchInSlices(0);
    }
    ListQueryUse(const ListQueryUse &) = delete;
    ListQueryUse &operator=(const ListQueryUse &) = delete;

private:
    fb::Dataset &m_query;
};

} // namespace

QStringList ReportCommands::captions()
{
    QStringList list;
    for (const ReportEntry &entry : entries())
        list << entry.caption;
    return list;
}

bool ReportCommands::isDebtorDocument(const QString &caption)
{
    const ReportEntry *entry = entryOf(caption);
    return entry
           && (entry->kind == ReportKind::DebtorDocument || entry->kind == ReportKind::ForeignCurrencyReceipt);
}

bool ReportCommands::run(const QString &caption)
{
    const ReportEntry *entry = entryOf(caption);
    if (!entry)
        return false;
    switch (entry->kind) {
    case ReportKind::DebtorDocument:
        printDebtorDocument(entry->fileName, false);
        break;
    case ReportKind::ForeignCurrencyReceipt:
        printDebtorDocument(entry->fileName, true);
        break;
    case ReportKind::Portfolio:
        printList(entry->fileName, ListReportStatements::portfolio(), false);
        break;
    case ReportKind::Overdue:
        printList(entry->fileName, ListReportStatements::overdue(), true);
        break;
    case ReportKind::Balance:
        printList(entry->fileName, ListReportStatements::balance(), false);
        break;
    case ReportKind::DueList:
        printDueList(entry->fileName, m_reports.data().Ds_Vadesi_Gelen);
        break;
    }
    return true;
}

void ReportCommands::printDueNotesWindowList()
{
    printDueList(dueListFile, m_reports.data().Ds_Senet_Vade_Liste);
}

void ReportCommands::printDebtorDocument(const QString &fileName, bool printSelection)
{
    TFrm_DataModule &data = m_reports.data();
    m_reports.debtorRefresh();
    if (printSelection) {
        // The foreign-currency receipt lists the notes selected for printing
        // as they stand now.
        data.Tbl_Rapor.close();
        data.Tbl_Rapor.open();
    }
    m_reports.bind(u"Fr_Senet_Tutar"_s, printSelection ? data.Ds_Rapor : data.Ds_Senet_Tutar);
    m_reports.bindStandard();
    m_reports.frxReport1.load(m_reports.reportPath(fileName));
    m_reports.show();
}

void ReportCommands::printList(const QString &fileName, const QStringList &statement, bool beforeToday)
{
    fb::Dataset &query = m_reports.data().Tbl_Rapor1;
    query.close();
    query.setSelectSql(statement.join(u'\n'));
    if (beforeToday)
        query.setParam(u"p1"_s, QDate::currentDate());
    const ListQueryUse use(query);
    query.open();
    m_reports.bind(u"Fr_Rapor"_s, m_reports.data().Ds_Rapor1);
    // A list is filed under the company's letterhead. The company list has no
    // other source, so binding it here changes nothing for later commands,
    // and a list printed first after start-up still finds it.
    m_reports.bind(u"Fr_Firma"_s, m_reports.registry().Ds_Firmalar);
    m_reports.frxReport1.load(m_reports.reportPath(fileName));
    m_reports.show();
}

void ReportCommands::printDueList(const QString &fileName, fb::DataSource &dueNotes)
{
    TFrm_DataModule &data = m_reports.data();
    m_reports.bindStandard();
    m_reports.bind(u"Fr_Senet_Tutar"_s, data.Ds_Senet_Tutar);
    m_reports.bind(u"Fr_Vadesi_Gelen"_s, dueNotes);
    m_reports.frxReport1.load(m_reports.reportPath(fileName));
    m_reports.show();
}
