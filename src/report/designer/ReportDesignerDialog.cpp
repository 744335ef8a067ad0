/*
 * Implements the modal designer window: a toolbar above a splitter that holds the page tabs, the
 * canvas and the property panel, all sharing one DesignDocument built on the caller's template.
 * Toolbar actions and canvas activation become document edits through change or changePage, each
 * with its own label. Apart from the document, the dialog keeps the file name and whether a save
 * happened. Every way of closing goes through done, which offers to save or discard unsaved
 * changes.
 */
#include "ReportDesignerDialog.h"

#include "BandEdits.h"
#include "BandKindText.h"
#include "DesignCanvas.h"
#include "DesignDocument.h"
#include "DesignerIcons.h"
#include "ui/ThemeIcons.h"
#include "MemoEditorDialog.h"
#include "ObjectEdits.h"
#include "PageSetupDialog.h"
#include "PropertyPanel.h"

#include "report/template/Fr3Writer.h"
#include "report/template/ReportUnits.h"
#include "report/template/TemplateError.h"
#include "ui/MessageService.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString caption = u"Rapor Tasarımı"_s;

} // namespace

ReportDesignerDialog::ReportDesignerDialog(ReportTemplate &report, const QString &templateFile,
                                           const DesignerDictionary &dictionary, QWidget *parent)
    : QDialog(parent),
      m_report(report),
      m_templateFile(templateFile),
      m_dictionary(DesignerDictionary::orFromTemplate(dictionary, report))
{
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1280, 820);
    // The document is a child of the dialog and is destroyed with it; see the destructor.
    m_document = new DesignDocument(report, this);
    m_canvas = new DesignCanvas(*m_document, this);
    m_properties = new PropertyPanel(*m_document, m_dictionary, this);
    m_properties->setMinimumWidth(300);

    m_pageTabs = new QTabBar(this);
    m_pageTabs->setDocumentMode(true);
    auto *canvasPane = new QWidget(this);
    auto *canvasLayout = new QVBoxLayout(canvasPane);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    canvasLayout->setSpacing(0);
    canvasLayout->addWidget(m_pageTabs);
    canvasLayout->addWidget(m_canvas, 1);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(canvasPane);
    splitter->addWidget(m_properties);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({960, 320});

    buildToolBar();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(splitter, 1);

    // Tabs are filled before currentChanged is connected to setPageIndex.
    updatePageTabs();
    connect(m_pageTabs, &QTabBar::currentChanged, m_document, &DesignDocument::setPageIndex);
    connect(m_document, &DesignDocument::templateChanged, this, &ReportDesignerDialog::updatePageTabs);
    // The " *" in the title follows the undo stack's clean state.
    connect(&m_document->undoStack(), &QUndoStack::cleanChanged, this, &ReportDesignerDialog::updateTitle);
    connect(m_canvas, &DesignCanvas::objectActivated, this, &ReportDesignerDialog::editMemoText);
    updateTitle();
    m_canvas->setFocus();
}

QAction *ReportDesignerDialog::addToolAction(const QString &text, const QIcon &icon, const QKeySequence &shortcut)
{
    auto *action = m_toolBar->addAction(icon, text);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // Example tooltip: "Kaydet (Ctrl+S)".
        action->setToolTip(u"%1 (%2)"_s.arg(text, shortcut.toString(QKeySequence::NativeText)));
    }
    return action;
}

void ReportDesignerDialog::buildToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(22, 22));
    m_toolBar->setStyleSheet(u"QToolBar { border-bottom: 1px solid #D5DBE3; padding: 2px 6px; }"_s);

    connect(addToolAction(u"Kaydet"_s, ThemeIcons::themed({u"document-save"_s}), QKeySequence(u"Ctrl+S"_s)),
            &QAction::triggered, this, &ReportDesignerDialog::save);
    QUndoStack &undo = m_document->undoStack();
    QAction *undoAction =
        addToolAction(u"Geri Al"_s, ThemeIcons::themed({u"edit-undo"_s}), QKeySequence(u"Ctrl+Z"_s));
    QAction *redoAction =
        addToolAction(u"Yinele"_s, ThemeIcons::themed({u"edit-redo"_s}), QKeySequence(u"Ctrl+Y"_s));
    connect(undoAction, &QAction::triggered, &undo, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, &undo, &QUndoStack::redo);
    connect(&undo, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(&undo, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    // The stack is empty at first; after that the enabled state follows canUndoChanged and
    // canRedoChanged.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    m_toolBar->addSeparator();

    const QList<std::pair<ReportObjectKind, QString>> objects{{ReportObjectKind::Memo, u"Metin"_s},
                                                              {ReportObjectKind::Line, u"Çizgi"_s},
                                                              {ReportObjectKind::Shape, u"Dikdörtgen"_s}};
    for (const auto &[kind, text] : objects)
        connect(addToolAction(text, DesignerIcons::object(kind)), &QAction::triggered, this,
                [this, kind] { addObject(kind); });
    connect(addToolAction(u"Resim"_s, DesignerIcons::object(ReportObjectKind::Picture)), &QAction::triggered, this,
            &ReportDesignerDialog::choosePicture);
    connect(addToolAction(u"Metni Düzenle"_s, ThemeIcons::themed({u"accessories-text-editor"_s})),
            &QAction::triggered, this, [this] {
                // Only the first selected object is opened, and editMemoText ignores anything that
                // is not a memo.
                if (!m_document->selectedObjects().isEmpty())
                    editMemoText(m_document->selectedObjects().first());
            });
    m_toolBar->addSeparator();

    auto *bandMenu = new QMenu(this);
    for (const ReportBandKind kind : BandKindText::all())
        bandMenu->addAction(BandKindText::menuText(kind), this, [this, kind] { chooseBand(kind); });
    QAction *addBandAction = addToolAction(u"Bant Ekle"_s, ThemeIcons::themed({u"list-add"_s}));
    addBandAction->setMenu(bandMenu);
    // InstantPopup opens the band menu on any click, because the action itself has no slot.
    if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(addBandAction)))
        button->setPopupMode(QToolButton::InstantPopup);
    connect(addToolAction(u"Bandı Sil"_s, ThemeIcons::themed({u"list-remove"_s})), &QAction::triggered, this,
            &ReportDesignerDialog::deleteCurrentBand);
    m_toolBar->addSeparator();

    QAction *copy = addToolAction(u"Kopyala"_s, ThemeIcons::themed({u"edit-copy"_s}));
    QAction *paste = addToolAction(u"Yapıştır"_s, ThemeIcons::themed({u"edit-paste"_s}));
    QAction *remove = addToolAction(u"Sil"_s, ThemeIcons::themed({u"edit-delete"_s}));
    // The keys themselves are the canvas's, so that Ctrl+C or Delete in a
    // property box still edit that box.
    copy->setToolTip(u"Kopyala (Ctrl+C)"_s);
    paste->setToolTip(u"Yapıştır (Ctrl+V)"_s);
    remove->setToolTip(u"Sil (Del)"_s);
    connect(copy, &QAction::triggered, m_document, &DesignDocument::copySelection);
    connect(paste, &QAction::triggered, m_document, &DesignDocument::paste);
    connect(remove, &QAction::triggered, m_document, &DesignDocument::deleteSelection);
    m_toolBar->addSeparator();

    const QIcon pageSetupIcon = ThemeIcons::themed({u"document-page-setup"_s, u"document-properties"_s});
    connect(addToolAction(u"Sayfa Yapısı"_s, pageSetupIcon), &QAction::triggered, this,
            &ReportDesignerDialog::editPageSetup);
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    // reject goes through done, so unsaved changes are asked about here as well.
    connect(addToolAction(u"Kapat"_s, ThemeIcons::themed({u"window-close"_s})), &QAction::triggered, this,
            &QDialog::reject);
}

ReportDesignerDialog::~ReportDesignerDialog()
{
    // The document goes with this window's children, after its members: its
    // undo stack, cleaned up on the way, must not reach a title that is gone.
    disconnect(m_document, nullptr, this, nullptr);
    disconnect(&m_document->undoStack(), nullptr, this, nullptr);
}

void ReportDesignerDialog::updateTitle()
{
    // Example title: "Rapor Tasarımı - report.fr3 *", or "Adsız" before a file is chosen.
    const QString name = m_templateFile.isEmpty() ? u"Adsız"_s : QFileInfo(m_templateFile).fileName();
    setWindowTitle(u"%1 - %2%3"_s.arg(caption, name, m_document->isModified() ? u" *"_s : QString()));
}

void ReportDesignerDialog::updatePageTabs()
{
    // Blocked so that the removals and additions, which move the current tab, do not call
    // setPageIndex.
    const QSignalBlocker blocker(m_pageTabs);
    while (m_pageTabs->count() > 0)
        m_pageTabs->removeTab(0);
    for (const ReportPage &page : m_document->report().pages)
        m_pageTabs->addTab(page.name.isEmpty() ? u"Sayfa"_s : page.name);
    m_pageTabs->setCurrentIndex(m_document->pageIndex());
    // The tab bar is shown only for templates with more than one page.
    m_pageTabs->setVisible(m_pageTabs->count() > 1);
}

void ReportDesignerDialog::warn(const QString &text)
{
    MessageService::show(this, text, caption, QMessageBox::Warning);
}

bool ReportDesignerDialog::save()
{
    if (m_templateFile.isEmpty()) {
        const QString chosen = QFileDialog::getSaveFileName(this, u"Kaydet"_s, QString(),
                                                            u"Rapor Tasarim (*.fr3)"_s);
        // A cancelled file choice returns false, which makes done keep the dialog open.
        if (chosen.isEmpty())
            return false;
        // ".fr3" is appended unless it is already there in any case, so "Report.FR3" is kept as it
        // is.
        m_templateFile = chosen.endsWith(u".fr3"_s, Qt::CaseInsensitive) ? chosen : chosen + u".fr3"_s;
    }
    try {
        Fr3Writer::save(m_report, m_templateFile);
    } catch (const TemplateError &error) {
        // After a failed write the document stays modified and m_saved is left as it was.
        MessageService::show(this, error.message(), caption, QMessageBox::Critical);
        return false;
    }
    m_document->markSaved();
    m_saved = true;
    updateTitle();
    return true;
}

// Picks the current band if it exists on this page, else the first data band, else the first band,
// else an empty name when the page has no bands.
QString ReportDesignerDialog::bandForNewObject()
{
    const ReportPage &page = m_document->page();
    if (page.band(m_document->currentBand()))
        return m_document->currentBand();
    for (const ReportBand &band : page.bands) {
        if (band.isData())
            return band.name;
    }
    return page.bands.isEmpty() ? QString() : page.bands.first().name;
}

bool ReportDesignerDialog::insertObject(const ReportObject &object)
{
    const QString band = bandForNewObject();
    if (band.isEmpty()) {
        warn(u"Nesne eklemek için önce sayfaya bir bant ekleyin."_s);
        return false;
    }
    QString name;
    const int pageIndex = m_document->pageIndex();
    // The position is chosen before the object is added, and the band is refitted after, all as
    // one change; name is filled in from inside the lambda.
    m_document->change(u"Nesne ekle"_s, [&](ReportTemplate &report) {
        ReportPage &page = report.pages[pageIndex];
        ReportObject placed = object;
        placed.geometry.moveTopLeft(ObjectEdits::freeSpot(*BandEdits::find(page, band), placed.geometry.size(),
                                                          BandEdits::contentWidth(page)));
        name = ObjectEdits::add(report, pageIndex, band, placed);
        BandEdits::fitObjects(page, band);
    });
    // The new object is selected by the name ObjectEdits::add returned.
    m_document->select({name});
    m_canvas->setFocus();
    return true;
}

bool ReportDesignerDialog::addObject(ReportObjectKind kind)
{
    return insertObject(ObjectEdits::create(kind));
}

void ReportDesignerDialog::choosePicture()
{
    const QString file = QFileDialog::getOpenFileName(this, u"Resim Seç"_s, QString(),
                                                      u"Resimler (*.png *.jpg *.jpeg)"_s);
    if (!file.isEmpty())
        addPicture(file);
}

bool ReportDesignerDialog::addPicture(const QString &imageFile)
{
    QFile file(imageFile);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // An unreadable file leaves the bytes empty, which gives a null image and the warning below.
    const QImage image = QImage::fromData(bytes);
    // The format check reads the file itself, so a readable image in another format is still
    // refused.
    const QByteArray format = QImageReader::imageFormat(imageFile);
    if (image.isNull() || (format != "png" && format != "jpeg")) {
        warn(u"\"%1\" bir PNG ya da JPEG resmi olarak okunamadı."_s.arg(QFileInfo(imageFile).fileName()));
        return false;
    }
    ReportObject picture = ObjectEdits::create(ReportObjectKind::Picture);
    // The file's own bytes are stored, not a re-encoding of the decoded image.
    picture.picture = ReportPicture::fromImage(bytes);
    // Shown at its own size at 96 per inch, but no larger than 5 cm.
    const QSizeF largest(5 * ReportUnits::perCentimetre, 5 * ReportUnits::perCentimetre);
    QSizeF size = image.size();
    if (size.width() > largest.width() || size.height() > largest.height())
        size.scale(largest, Qt::KeepAspectRatio);
    picture.geometry.setSize(size);
    return insertObject(picture);
}

void ReportDesignerDialog::chooseBand(ReportBandKind kind)
{
    QString dataset;
    // Only the three data band kinds ask for a dataset; the list is editable, so a name may be
    // typed, and Cancel adds nothing.
    if (kind == ReportBandKind::MasterData || kind == ReportBandKind::DetailData ||
        kind == ReportBandKind::SubdetailData) {
        bool chosen = false;
        dataset = QInputDialog::getItem(this, BandKindText::menuText(kind), u"Veri kümesi:"_s,
                                        m_dictionary.datasetNames(), 0, true, &chosen);
        if (!chosen)
            return;
    }
    addBand(kind, dataset.trimmed());
}

bool ReportDesignerDialog::addBand(ReportBandKind kind, const QString &dataSetName)
{
    QString name;
    const int pageIndex = m_document->pageIndex();
    // The current band name is passed to BandEdits::add along with the kind and the dataset.
    const QString below = m_document->currentBand();
    m_document->change(u"Bant ekle"_s, [&](ReportTemplate &report) {
        name = BandEdits::add(report, pageIndex, kind, dataSetName, below);
    });
    // Clearing the object selection and making the new band current lets the panel show the band
    // editor; the result is false when add gave back no name.
    m_document->select({});
    m_document->setCurrentBand(name);
    return !name.isEmpty();
}

void ReportDesignerDialog::deleteCurrentBand()
{
    const QString band = m_document->currentBand();
    if (band.isEmpty()) {
        warn(u"Silinecek bandı sayfada seçin."_s);
        return;
    }
    m_document->changePage(u"Bandı sil"_s, [&](ReportPage &page) { BandEdits::remove(page, band); });
}

void ReportDesignerDialog::editMemoText(const QString &objectName)
{
    const ReportObject *object = ObjectEdits::find(m_document->page(), objectName);
    // Only Memo and SystemMemo objects have text to edit here.
    if (!object || (object->kind != ReportObjectKind::Memo && object->kind != ReportObjectKind::SystemMemo))
        return;
    MemoEditorDialog editor(object->text, m_dictionary, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    const QString text = editor.text();
    m_document->changePage(u"Metin"_s, [&](ReportPage &page) {
        // The object is found again by name in the page being changed, and nothing changes if it
        // is gone.
        if (ReportObject *edited = ObjectEdits::find(page, objectName))
            edited->text = text;
    });
}

void ReportDesignerDialog::editPageSetup()
{
    PageSetupDialog dialog(m_document->page(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ReportPage edited = dialog.page();
    m_document->changePage(u"Sayfa yapısı"_s, [&](ReportPage &page) {
        page = edited;
        // The bands are restacked to the new paper and margins in the same undo step.
        BandEdits::restack(page);
    });
}

void ReportDesignerDialog::done(int result)
{
    // Yes keeps the dialog open if the save fails or is cancelled; No discards the unsaved changes
    // from the caller's template; Cancel or closing the question keeps the dialog open.
    if (m_document->isModified()) {
        switch (MessageService::show(this, u"Değişiklikler kaydedilsin mi?"_s, caption, QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            if (!save())
                return;
            break;
        case QMessageBox::No:
            m_document->discardChanges();
            break;
        default:
            return;
        }
    }
    QDialog::done(result);
}
