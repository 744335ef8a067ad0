/*
 * A modal template browser made of a place selector, a folder tree over a QFileSystemModel and a
 * list of the *.fr3 files in the current folder. Picking a place roots the tree on it. Moving in
 * the tree calls showFolder, which refills the list. On the first show the start folder comes from
 * the report module. Print and design go through DefinedReportCommands, and their database,
 * template or expression failures appear as an error box over the dialog.
 */
#include "TFRMTANIMLIRAPOR.h"

#include "ReadableVolumes.h"

#include "data/SessionRights.h"
#include "fb/Error.h"
#include "printing/DefinedReportCommands.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/expression/ReportExpressionError.h"
#include "report/template/TemplateError.h"
#include "settings/ProgramFolder.h"
#include "ui/MessageService.h"
#include "ui/RightCheck.h"

#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Place items and file items keep their real path under this role, while the shown text may
// differ.
constexpr int pathRole = Qt::UserRole;

} // namespace

TFRMTANIMLIRAPOR::TFRMTANIMLIRAPOR(TFrm_DataModule_Rapor &reports, Mode mode, DesignOpener designOpener,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_reports(reports)
    , m_mode(mode)
    , m_designOpener(std::move(designOpener))
{
    // Makes the mode visible program-wide while the dialog exists; the destructor sets it back to
    // 0.
    s_templateFolderMode = int(mode);
    setWindowTitle(caption);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(createBrowser(), 1);
    layout->addLayout(createButtons());
    setFixedSize(720, 420);
}

TFRMTANIMLIRAPOR::~TFRMTANIMLIRAPOR()
{
    s_templateFolderMode = 0;
}

void TFRMTANIMLIRAPOR::openFor(TFrm_DataModule_Rapor &reports, Mode mode, const DesignOpener &designOpener,
                               QWidget *mainWindow)
{
    // The window lives on the stack, so the mode is reset as soon as exec returns.
    TFRMTANIMLIRAPOR window(reports, mode, designOpener, mainWindow);
    window.exec();
}

QWidget *TFRMTANIMLIRAPOR::createBrowser()
{
    auto *browser = new QWidget(this);
    m_places = new QComboBox(browser);
    // Drive names are shown in capitals; the path itself keeps its case.
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    for (const QString &path : ReadableVolumes::paths())
        m_places->addItem(QFileIconProvider().icon(QFileIconProvider::Drive), turkish.toUpper(path), path);

    m_folderModel = new QFileSystemModel(browser);
    // The tree lists folders only; the files of the current folder appear in the list.
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folderModel->setReadOnly(true);
    m_folderTree = new QTreeView(browser);
    m_folderTree->setModel(m_folderModel);
    // Only the name column stays; size, type and date columns are hidden.
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folderTree->hideColumn(column);
    m_folderTree->setHeaderHidden(true);

    m_fileList = new QListWidget(browser);
    m_fileList->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(m_places, &QComboBox::activated, this, &TFRMTANIMLIRAPOR::showPlace);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // An invalid current index, such as after the selection is cleared, leaves the
                // list as it is.
                if (current.isValid())
                    showFolder(m_folderModel->filePath(current));
            });

    auto *left = new QVBoxLayout;
    left->addWidget(m_places);
    left->addWidget(m_folderTree, 1);
    auto *layout = new QHBoxLayout(browser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 2);
    layout->addWidget(m_fileList, 3);
    return browser;
}

QLayout *TFRMTANIMLIRAPOR::createButtons()
{
    m_yazdir = new QPushButton(QIcon::fromTheme(u"document-print"_s), u"Yazdır"_s, this);
    m_ciktiTasarla = new QPushButton(QIcon::fromTheme(u"document-edit"_s), u"Çıktı Tasarla"_s, this);
    QFont bold = m_ciktiTasarla->font();
    bold.setBold(true);
    m_ciktiTasarla->setFont(bold);
    m_kapat = new QPushButton(QIcon::fromTheme(u"window-close"_s), u"Kapat"_s, this);
    for (QPushButton *button : {m_yazdir, m_ciktiTasarla, m_kapat}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(120);
    }
    // Rights are read here to set up the buttons and read again in each click handler.
    RightCheck::present(m_yazdir, SessionRights::allows(UserRights::Right::Incele));
    RightCheck::present(m_ciktiTasarla, SessionRights::allows(UserRights::Right::Yonetici));
    connect(m_yazdir, &QPushButton::clicked, this, &TFRMTANIMLIRAPOR::yazdir);
    connect(m_ciktiTasarla, &QPushButton::clicked, this, &TFRMTANIMLIRAPOR::ciktiTasarla);
    connect(m_kapat, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_yazdir);
    buttons->addWidget(m_ciktiTasarla);
    buttons->addStretch(1);
    buttons->addWidget(m_kapat);
    return buttons;
}

void TFRMTANIMLIRAPOR::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show, but the start folder is chosen only the first time, so a later
    // show keeps the user's place.
    if (m_shown)
        return;
    m_shown = true;
    m_wPath = QDir::toNativeSeparators(QDir(ProgramFolder::path()).absolutePath() + u'/');
    // The start folder is the note template folder or the report template folder, by mode.
    const QString start = m_mode == Mode::NoteTemplates ? m_reports.templatePath(QString())
                                                        : m_reports.reportPath(QString());
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(start));
    const int place =
        m_places->findData(ReadableVolumes::holding(ReadableVolumes::paths(), folder), pathRole, Qt::MatchExactly);
    // When no listed place holds the folder, the selector is left as it is and only the tree and
    // list move.
    if (place >= 0) {
        m_places->setCurrentIndex(place);
        // showPlace roots the tree on the volume first; showFolder then moves inside it to the
        // start folder.
        showPlace(place);
    }
    showFolder(folder);
}

QString TFRMTANIMLIRAPOR::selectedFile() const
{
    const QListWidgetItem *item = m_fileList->currentItem();
    // A current item that is not selected counts as no choice, so the empty string is returned.
    return item && item->isSelected() ? item->data(pathRole).toString() : QString();
}

void TFRMTANIMLIRAPOR::showPlace(int index)
{
    const QString root = m_places->itemData(index, pathRole).toString();
    // The model has to be rooted on the volume before index(root) can give the tree its top.
    m_folderModel->setRootPath(root);
    m_folderTree->setRootIndex(m_folderModel->index(root));
    showFolder(root);
}

void TFRMTANIMLIRAPOR::showFolder(const QString &path)
{
    // An unchanged path returns at once, so the list is not refilled for the same folder.
    if (path == m_folder)
        return;
    // m_folder is set before the tree moves, because moving it can emit currentChanged and call
    // back here.
    m_folder = path;
    const QModelIndex index = m_folderModel->index(path);
    if (index.isValid()) {
        m_folderTree->setCurrentIndex(index);
        m_folderTree->scrollTo(index);
    }
    fillFileList();
}

void TFRMTANIMLIRAPOR::fillFileList()
{
    m_fileList->clear();
    const QFileIconProvider icons;
    // Matches fileMask only, sorted by name ignoring case. A missing folder gives no entries and
    // so an empty list.
    const QFileInfoList files = QDir(m_folder).entryInfoList({fileMask}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        auto *item = new QListWidgetItem(icons.icon(file), file.fileName(), m_fileList);
        item->setData(pathRole, QDir::toNativeSeparators(file.absoluteFilePath()));
    }
    // The first file is made current, so Yazdır works without a click.
    if (m_fileList->count() > 0)
        m_fileList->setCurrentRow(0);
}

void TFRMTANIMLIRAPOR::yazdir()
{
    // Rights are checked again on click, not only when the button is set up.
    if (!RightCheck::admits(SessionRights::allows(UserRights::Right::Incele), this))
        return;
    try {
        DefinedReportCommands(m_reports).print(selectedFile());
    } catch (const fb::Error &error) {
        reportFailure(error.message());
    } catch (const TemplateError &error) {
        reportFailure(error.message());
    } catch (const ReportExpressionError &error) {
        reportFailure(error.message());
    }
}

void TFRMTANIMLIRAPOR::ciktiTasarla()
{
    if (!RightCheck::admits(SessionRights::allows(UserRights::Right::Yonetici), this))
        return;
    // The shown file name is kept before the designer runs, so the same file can be chosen again
    // once the list is refilled.
    const QString chosen = m_fileList->currentItem() ? m_fileList->currentItem()->text() : QString();
    // The designer opens only after loading succeeds; a failure shows its text and returns.
    try {
        DefinedReportCommands(m_reports).loadForDesign(selectedFile());
    } catch (const fb::Error &error) {
        reportFailure(error.message());
        return;
    } catch (const TemplateError &error) {
        reportFailure(error.message());
        return;
    }
    m_designOpener(this);
    // A template saved under a new name joins the list.
    fillFileList();
    // Exact file-name match. When nothing matches, the first row that fillFileList made current
    // stays.
    const QList<QListWidgetItem *> same = m_fileList->findItems(chosen, Qt::MatchExactly);
    if (!same.isEmpty())
        m_fileList->setCurrentItem(same.first());
}

void TFRMTANIMLIRAPOR::reportFailure(const QString &text)
{
    MessageService::show(this, text, QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}
