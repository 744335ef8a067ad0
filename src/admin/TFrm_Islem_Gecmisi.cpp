/*
 * Shows a read-only audit trail of record changes from two databases, the company's and the
 * registry's, each on its own tab under one shared filter bar. Each database has its own read
 * transaction, which feeds a trail dataset, then a data source, then a DataGrid, so the two lists
 * open and fail on their own. The constructor sets the first filter, either a debtor or a recent
 * period, fills the filter bar's user list from the registry, and then lists at once. Listing
 * closes each trail, applies the filter and reopens it. Export writes the grid on the front tab.
 */
#include "TFrm_Islem_Gecmisi.h"

#include "AuditTrailFilterBar.h"

#include "data/AuditTrailFilter.h"
#include "data/TFrm_DataModule.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "ui/WindowButtonRow.h"
#include "ui/MessageService.h"
#include "ui/OwnerCentering.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Band = DataGridColumn::Band;

// A long trail shows its newest screenful at once and fills in the rest
// while the user reads.
constexpr int FirstRowsOfLongList = 100;
// Without a debtor, the period runs from this many days before today up to today, so a window
// opened on day 40 of a year starts at day 10.
constexpr int DaysShownAtFirst = 30;

// Every trail column sits in the middle band at the given width; both grids get the same set
// through trailColumns.
DataGridColumn column(const QString &caption, const QString &field, int width)
{
    return {{caption, field, {}}, Band::Middle, false, width, true, {}};
}

QList<DataGridColumn> trailColumns()
{
    return {
        column(u"Tarih"_s, u"TARIH"_s, 130),
        column(u"Kullanıcı"_s, u"KULLANICI"_s, 100),
        column(u"Masa"_s, u"MASA"_s, 110),
        column(u"Tablo"_s, u"TABLO_ADI"_s, 100),
        column(u"Kayıt No"_s, u"KAYIT_ID"_s, 70),
        column(u"İşlem"_s, u"ISLEM"_s, 75),
        DataGridColumn::memo(u"Eski Değerler"_s, u"ESKI"_s, Band::Middle, 230),
        DataGridColumn::memo(u"Yeni Değerler"_s, u"YENI"_s, Band::Middle, 230),
    };
}

// The two tabs are built alike and differ only in source and object name; the grid's own filter
// row is hidden, so filtering goes only through the filter bar above.
DataGrid *trailGrid(fb::DataSource *source, const QString &name, QWidget *parent)
{
    auto *grid = new DataGrid(source, trailColumns(), parent);
    grid->setObjectName(name);
    grid->setAlternatingRowColors(true);
    grid->setFilterRowVisible(false);
    return grid;
}

void showDatabaseError(QWidget *parent, const fb::Error &error)
{
    MessageService::show(parent, error.message(), QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}

} // namespace

void TFrm_Islem_Gecmisi::openFor(TFrm_DataModule &data, TFrm_DataModule_Firma &registry, QWidget *owner,
                                 std::optional<Debtor> debtor)
{
    // The window lives on the stack: exec blocks until it closes, and leaving this scope runs the
    // destructor, which closes the datasets.
    TFrm_Islem_Gecmisi window(data, registry, owner, std::move(debtor));
    centerOverOwner(window);
    window.exec();
}

// The initializer order follows the member declaration order: each transaction exists before the
// dataset that reads through it, each dataset before its source, and each source before the grid
// that shows it.
TFrm_Islem_Gecmisi::TFrm_Islem_Gecmisi(TFrm_DataModule &data, TFrm_DataModule_Firma &registry, QWidget *parent,
                                       std::optional<Debtor> debtor)
    : QDialog(parent)
    , m_companyReads(data.Database)
    , m_registryReads(registry.IBDatabase)
    , m_companyTrail(m_companyReads)
    , m_registryTrail(m_registryReads)
    , m_companySource(&m_companyTrail)
    , m_registrySource(&m_registryTrail)
    , m_users(m_registryReads)
    , m_filterBar(new AuditTrailFilterBar(this))
    , m_tabs(new QTabWidget(this))
    , m_companyGrid(trailGrid(&m_companySource, u"companyTrailGrid"_s, this))
    , m_registryGrid(trailGrid(&m_registrySource, u"registryTrailGrid"_s, this))
{
    setWindowTitle(caption);
    setModal(true);
    resize(1100, 620);
    // Both trails are set to slices before the first listele below, so the very first open already
    // reads in slices.
    m_companyTrail.setFetchInSlices(FirstRowsOfLongList);
    m_registryTrail.setFetchInSlices(FirstRowsOfLongList);

    m_tabs->addTab(m_companyGrid, u"Firma Kayıtları"_s);
    m_tabs->addTab(m_registryGrid, u"Kullanıcı ve Firma Tanımları"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_filterBar);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(createButtons());
    connect(m_filterBar, &AuditTrailFilterBar::tableChosen, this, &TFrm_Islem_Gecmisi::showChosenTablesTab);

    // A debtor filter sets no period, so the whole history of that debtor is listed; only the
    // debtor-less case gets the date range.
    if (debtor) {
        m_filterBar->setDebtor(debtor->id, debtor->name);
    } else {
        const QDate today = QDate::currentDate();
        m_filterBar->setPeriod(today.addDays(-DaysShownAtFirst), today);
    }
    offerUsers();
    listele();
}

// The body runs before any member is destroyed, so every dataset is closed while its transaction
// still exists.
TFrm_Islem_Gecmisi::~TFrm_Islem_Gecmisi()
{
    m_companyTrail.close();
    m_registryTrail.close();
    m_users.close();
}

QPushButton *TFrm_Islem_Gecmisi::button(const QString &caption) const
{
    // m_buttons is set by createButtons during construction, so it is not null here once the
    // window exists.
    return m_buttons->button(caption);
}

WindowButtonRow *TFrm_Islem_Gecmisi::createButtons()
{
    m_buttons = new WindowButtonRow(this);
    const auto add = [this](const QString &caption) { return m_buttons->add(caption); };
    QPushButton *list = add(u"&Listele"_s);
    // Enter in any filter lists at once.
    list->setDefault(true);
    connect(list, &QPushButton::clicked, this, &TFrm_Islem_Gecmisi::listele);
    connect(add(u"Excel'e Aktar"_s), &QPushButton::clicked, this, &TFrm_Islem_Gecmisi::excelAktar);
    m_buttons->addStretch();
    connect(add(u"&Kapat"_s), &QPushButton::clicked, this, &QDialog::accept);
    return m_buttons;
}

// Reads the distinct user names from the registry, sorted. If a read fails, the error is shown and
// the filter bar still gets whatever names were read before the failure, which may be none.
void TFrm_Islem_Gecmisi::offerUsers()
{
    QStringList users;
    try {
        m_users.setSelectSql(u"SELECT DISTINCT KULLANICI_ADI FROM KULLANICI "
                             "WHERE KULLANICI_ADI IS NOT NULL ORDER BY 1"_s);
        m_users.open();
        for (m_users.first(); !m_users.eof(); m_users.next())
            users += m_users.text(u"KULLANICI_ADI"_s);
        m_users.close();
    } catch (const fb::Error &error) {
        showDatabaseError(this, error);
    }
    m_filterBar->setUsers(users);
}

void TFrm_Islem_Gecmisi::showChosenTablesTab()
{
    // Index 0 leaves the current tab alone; any later entry brings forward the tab whose database
    // holds the chosen table.
    if (m_filterBar->tableBox()->currentIndex() > 0)
        m_tabs->setCurrentWidget(m_filterBar->registryTableChosen() ? m_registryGrid : m_companyGrid);
}

void TFrm_Islem_Gecmisi::listele()
{
    const std::optional<AuditTrailFilter> filter = m_filterBar->read();
    // No filter leaves both lists as they stand, with nothing closed or reopened.
    if (!filter)
        return;
    try {
        // An error on the company trail stops the loop: that trail is left closed and empty, while
        // the registry trail keeps its earlier rows untouched.
        for (fb::Dataset *trail : {&m_companyTrail, &m_registryTrail}) {
            trail->close();
            filter->applyTo(*trail);
            trail->open();
        }
    } catch (const fb::Error &error) {
        showDatabaseError(this, error);
    }
}

void TFrm_Islem_Gecmisi::excelAktar()
{
    // Both tabs hold only DataGrid widgets, so the cast holds for whichever tab is in front.
    DataGridExportCommand::run(this, *static_cast<DataGrid *>(m_tabs->currentWidget()), m_saveDialog);
}
