/*
 * The base widget of the company-wide note list tabs: a coloured header strip (picture, title,
 * fetch progress and buttons) above a DataGrid over the notes data source. The constructor sorts
 * and searches on the debtor name and counts rows in the footer. A click on a row in any band
 * emits debtorChosen with the current row's debtor id field. Subclasses add header buttons and run
 * their loads through reload, which shows database errors instead of letting them escape.
 */
#include "NoteListTab.h"

#include "NoteListColumns.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "ui/DatasetTableModel.h"
#include "ui/MessageService.h"
#include "ui/ThemeIcons.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridExportCommand.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QIcon themedIcon(const QStringList &names, QStyle::StandardPixmap fallback)
{
    const QIcon themed = ThemeIcons::themed(names);
    // Falls back to a style pixmap when the theme has none of the names.
    return themed.isNull() ? QApplication::style()->standardIcon(fallback) : themed;
}

} // namespace

NoteListTab::NoteListTab(fb::DataSource *notes, const Look &look, const QString &debtorIdField, QWidget *parent)
    : QWidget(parent)
    , m_debtorIdField(debtorIdField)
    , m_grid(new DataGrid(notes, NoteListColumns::columns(themedIcon({u"x-office-document"_s, u"text-x-generic"_s},
                                                                              QStyle::SP_FileIcon)),
                          this))
{
    m_grid->setFilterPrompt(u"Arama ve Filtreleme için tıklayınız ..."_s);
    m_grid->setAlternatingRowColors(true);
    // The BORCLU column index serves the footer count, the search column and the sort.
    const int name = m_grid->columnOf(u"BORCLU"_s);
    m_grid->setFooterItems({{DataGridFooterItem::Kind::Count, name, u",0"_s}});
    m_grid->setSearchColumn(name);
    m_grid->sortBy(name);
    // The grid has three band views; a click in any of them reports the chosen debtor.
    for (auto band : {DataGridColumn::Band::Left, DataGridColumn::Band::Middle, DataGridColumn::Band::Right})
        connect(m_grid->bandView(band), &QAbstractItemView::clicked, this, &NoteListTab::rowClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Must run before followFetch, since it creates m_fetchProgress, and before any
    // addHeaderButton, since it creates m_headerRow.
    layout->addWidget(createHeader(look));
    layout->addWidget(m_grid, 1);
    followFetch();
}

void NoteListTab::followFetch()
{
    fb::Dataset *notes = dataset();
    // Without a dataset the progress label is never wired and stays hidden.
    if (!notes)
        return;
    // The label is the context object, so these connections end when the label is destroyed.
    connect(notes, &fb::Dataset::fetchProgress, m_fetchProgress, [this, notes](int rows) {
        m_fetchProgress->setText(u"%L1 kayıt okundu ..."_s.arg(rows));
        // Visible only while fetching, so a report that arrives after the fetch has ended hides
        // the label.
        m_fetchProgress->setVisible(notes->isFetching());
    });
    connect(notes, &fb::Dataset::rowsReset, m_fetchProgress, [this, notes] {
        m_fetchProgress->setVisible(notes->isFetching());
    });
    connect(notes, &fb::Dataset::fetchFailed, this, [this](const QString &message) {
        // A failed fetch will not finish, so the label is hidden here.
        m_fetchProgress->hide();
        MessageService::show(this, message, QApplication::applicationDisplayName(), QMessageBox::Critical);
    });
}

QToolButton *NoteListTab::button(const QString &caption) const
{
    // Looks through every descendant tool button by its text and returns the first match, or null
    // when there is none.
    const auto buttons = findChildren<QToolButton *>();
    for (QToolButton *candidate : buttons) {
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}

fb::Dataset *NoteListTab::dataset() const
{
    return m_grid->datasetModel()->dataSource()->dataset();
}

QWidget *NoteListTab::createHeader(const Look &look)
{
    auto *strip = new QWidget(this);
    strip->setObjectName(u"noteListHeader"_s);
    // Without autofill the Window colour of the palette would not be painted behind the strip.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, look.background);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    strip->setPalette(palette);

    auto *picture = new QLabel(strip);
    picture->setPixmap(themedIcon(look.pictureNames, QStyle::SP_FileDialogListView).pixmap(24, 24));
    auto *title = new QLabel(look.title, strip);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    m_headerRow = new QHBoxLayout(strip);
    m_headerRow->setContentsMargins(6, 4, 6, 4);
    m_headerRow->addWidget(picture);
    m_headerRow->addWidget(title);
    m_fetchProgress = new QLabel(strip);
    m_fetchProgress->setObjectName(u"fetchProgress"_s);
    m_fetchProgress->hide();
    m_headerRow->addWidget(m_fetchProgress);
    // The stretch goes in last, so buttons added later by addHeaderButton land after it, at the
    // right of the strip.
    m_headerRow->addStretch(1);
    return strip;
}

QToolButton *NoteListTab::addHeaderButton(const QString &caption, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    m_headerRow->addWidget(button);
    return button;
}

void NoteListTab::addSearchAndExport()
{
    QToolButton *search = addHeaderButton(u"Kayıt Ara"_s, themedIcon({u"edit-find"_s}, QStyle::SP_FileDialogContentsView));
    connect(search, &QToolButton::clicked, this, &NoteListTab::searchRecords);
    QToolButton *excel =
        addHeaderButton(u"Excel'e Aktar"_s, themedIcon({u"x-office-spreadsheet"_s}, QStyle::SP_DialogSaveButton));
    // The lambda is called once at setup to present the button and again at each click, so the
    // right is checked afresh when exporting.
    const auto mayExport = [] { return SessionRights::allows(UserRights::Right::Incele); };
    RightCheck::present(excel, mayExport());
    connect(excel, &QToolButton::clicked, this, [this, mayExport] {
        // The export runs only when RightCheck::admits accepts the current right.
        if (RightCheck::admits(mayExport(), this))
            DataGridExportCommand::run(this, *m_grid, *m_saveDialog);
    });
}

void NoteListTab::searchRecords()
{
    // The base search clears the filter row but does not reload the dataset.
    m_grid->clearFilter();
    focusNameFilter();
}

void NoteListTab::focusNameFilter()
{
    // The grid takes focus first, then the filter cell of the name column does.
    m_grid->setFocus();
    m_grid->focusFilter(m_grid->columnOf(u"BORCLU"_s));
}

void NoteListTab::reload(const std::function<void()> &load)
{
    try {
        // Only fb::Error is caught; any other exception goes on to the caller.
        load();
    } catch (const fb::Error &error) {
        MessageService::show(this, error.message(), QApplication::applicationDisplayName(), QMessageBox::Critical);
    }
}

void NoteListTab::rowClicked()
{
    const fb::Dataset *notes = dataset();
    // Emits nothing when there is no dataset or no current row (-1).
    if (!notes || notes->currentRow() < 0)
        return;
    // The field name comes from the constructor; DueNotesTab passes "ID".
    emit debtorChosen(notes->value(m_debtorIdField));
}
