/*
 * Drives the report designer dialog the way a user would and checks that each edit reaches the
 * ReportTemplate it was opened on and the .fr3 file it saves. Each test gets a fresh
 * DesignerSession, which supplies a temporary directory, opens designers on a template and records
 * every message box instead of showing it. Modal dialogs such as the memo editor, page setup and
 * ReportDesigner::design are handled by a zero-delay QTimer::singleShot queued before the blocking
 * call. The lambda then runs inside that dialog's own event loop, finds it as the active modal
 * widget and answers it. Undo stack counts confirm that each edit is one undoable step and that
 * refused or cancelled edits leave nothing behind.
 */
#include "DesignerSession.h"
#include "SampleTemplates.h"

#include "report/designer/MemoEditorDialog.h"
#include "report/designer/PageSetupDialog.h"
#include "report/designer/ReportDesigner.h"
#include "report/template/Fr3Reader.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

// The designer window: memo texts from the dictionary, the property panel,
// bands, page setup, pictures, saving and the question on closing.
class tst_ReportDesignerDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each test function starts with a new session, so recorded messages, answers and temporary
    // files never carry over from one test to the next.
    void init();
    void cleanup();

    void newTemplateStartsOnA4Portrait();
    void titleNamesTheTemplateFile();
    void designReportsWhetherSaved();
    void memoEditorWritesFieldsAndVariablesAtCursor();
    void addedMemoGetsFieldFromDictionary();
    void emptyDictionaryOffersWhatTemplateLists();
    void propertyEditsLandInTemplate();
    void renamingKeepsNamesUnique();
    void dataBandPropertiesLandInTemplate();
    void addedDataBandShowsKindNameAndDataset();
    void pageSetupSetsPaperAndMargins();
    void pictureFromFileIsKeptInObject();
    void fitAndPictureSettingsAreSaved();
    void unreadablePictureIsRefused();
    void savedFileReadsBackWithMovedObjectAndEverythingElse();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void closingWithoutChangesAsksNothing();

private:
    // Owned per test function and destroyed in cleanup(), so its temporary directory and open
    // dialogs go away before the next test's init().
    std::unique_ptr<DesignerSession> m_session;
};

void tst_ReportDesignerDialog::init()
{
    m_session = std::make_unique<DesignerSession>();
    QVERIFY(m_session->dir.isValid());
}

// Resetting here, rather than when the test object is destroyed, makes each test's dialog and
// files go away before the next test starts.
void tst_ReportDesignerDialog::cleanup()
{
    m_session.reset();
}

void tst_ReportDesignerDialog::newTemplateStartsOnA4Portrait()
{
    // A default-constructed template has no pages; opening it in the designer must add the one
    // starting page that is checked below.
    ReportTemplate report;
    auto dialog = m_session->open(report);
    QCOMPARE(report.pages.size(), 1);
    const ReportPage &page = report.pages.first();
    // Paper code 9 with width 210 and height 297 is the expected default, and it must survive the
    // save and read-back below unchanged.
    QCOMPARE(page.paperSize, 9);
    QCOMPARE(QSizeF(page.paperWidth, page.paperHeight), QSizeF(210, 297));
    QCOMPARE(page.orientation, PageOrientation::Portrait);
    QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
    // A band and a memo are added so the saved file has an object in it; the first memo of a
    // template is named Memo1 and lands in the band that was just added.
    QVERIFY(dialog->addBand(ReportBandKind::MasterData, u"Fr_Senet_Tutar"_s));
    QVERIFY(dialog->addObject(ReportObjectKind::Memo));
    QVERIFY(dialog->save());
    const ReportTemplate saved = Fr3Reader::load(dialog->templateFile());
    QCOMPARE(saved.pages.first().paperSize, 9);
    QCOMPARE(saved.pages.first().margins, QMarginsF(10, 10, 10, 10));
    QCOMPARE(saved.pages.first().bands.first().objects.first().name, u"Memo1"_s);
}

void tst_ReportDesignerDialog::titleNamesTheTemplateFile()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    // The title is built from the template's file name; an unsaved change adds " *" to it, as
    // closingAsksAboutUnsavedChanges shows.
    QCOMPARE(dialog->windowTitle(), u"Rapor Tasarımı - Senet.fr3"_s);
}

void tst_ReportDesignerDialog::designReportsWhetherSaved()
{
    ReportTemplate report = noteListTemplate();
    const QString file = m_session->dir.filePath(u"Makbuz.fr3"_s);
    // design() blocks in its own modal loop, so this queued lambda runs only once that dialog is
    // showing and can be found as the active modal widget.
    QTimer::singleShot(0, this, [] {
        auto *designer = qobject_cast<ReportDesignerDialog *>(QApplication::activeModalWidget());
        QVERIFY(designer);
        QVERIFY(designer->isModal());
        designer->document().select({u"Tutar"_s});
        designer->document().deleteSelection();
        // The save happens before reject(), so design() still returns true: it reports whether
        // anything was saved during the session, not how the window was closed.
        QVERIFY(designer->save());
        designer->reject();
    });
    QVERIFY(ReportDesigner::design(report, file, noteDictionary()));
    QVERIFY(!ObjectEdits::find(Fr3Reader::load(file).pages.first(), u"Tutar"_s));

    // The second session closes without any change, so design() returns false and no
    // unsaved-changes question is recorded.
    QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(!ReportDesigner::design(report, file, noteDictionary()));
    QVERIFY(m_session->messages.requests().isEmpty());
}

void tst_ReportDesignerDialog::memoEditorWritesFieldsAndVariablesAtCursor()
{
    MemoEditorDialog editor(u"Tutar: "_s, noteDictionary());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *text = editor.findChild<QPlainTextEdit *>(u"memoText"_s);
    // The cursor is moved to the end of the preset "Tutar: " so each insertion below is appended
    // after it.
    text->moveCursor(QTextCursor::End);
    auto *tree = editor.findChild<QTreeWidget *>(u"datasetTree"_s);
    QTreeWidgetItem *amount = tree->topLevelItem(0)->child(0);
    QCOMPARE(amount->text(0), u"TUTAR"_s);
    // Double-clicking a field writes it at the cursor as [Dataset."FIELD"], and double-clicking a
    // variable writes it as [Name]. The " / " typed in between ends up between the two.
    doubleClick(tree, tree->visualItemRect(amount));
    QTest::keyClicks(text, u" / "_s);
    auto *variables = editor.findChild<QListWidget *>(u"variableList"_s);
    doubleClick(variables, variables->visualItemRect(variables->item(0)));
    QCOMPARE(editor.text(), u"Tutar: [Fr_Senet_Tutar.\"TUTAR\"] / [Senet_Yazi]"_s);

    // A dataset's own line is no field: nothing is written for it.
    doubleClick(tree, tree->visualItemRect(tree->topLevelItem(1)));
    QCOMPARE(editor.text(), u"Tutar: [Fr_Senet_Tutar.\"TUTAR\"] / [Senet_Yazi]"_s);
}

void tst_ReportDesignerDialog::addedMemoGetsFieldFromDictionary()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    // The click at (600, 15) in MasterData1's coordinates makes that band current, so the new memo
    // is placed in MasterData1 rather than in some other band.
    click(canvas, canvas.bandItem(u"MasterData1"_s)->mapToScene(600, 15));
    QVERIFY(dialog->addObject(ReportObjectKind::Memo));
    QCOMPARE(dialog->document().selectedObjects(), QStringList{u"Memo1"_s});
    QCOMPARE(ObjectEdits::bandOf(report.pages.first(), u"Memo1"_s)->name, u"MasterData1"_s);

    bool edited = false;
    // Queued before the double-click, because the memo editor opens modally and blocks until this
    // lambda accepts it.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<MemoEditorDialog *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        auto *tree = editor->findChild<QTreeWidget *>(u"datasetTree"_s);
        const QList<QTreeWidgetItem *> found = tree->findItems(u"VADE_TARIHI"_s, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        doubleClick(tree, tree->visualItemRect(found.first()));
        edited = true;
        editor->accept();
    });
    // A double-click on the memo opens its text editor.
    QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, {}, canvas.mapFromScene(centreOf(canvas, u"Memo1"_s)));
    // The flag proves the editor really opened; without it a double-click that opened nothing
    // would pass the checks below.
    QVERIFY(edited);
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Memo1"_s)->text, u"[Fr_Senet_Tutar.\"VADE_TARIHI\"]"_s);
    // The accepted text edit is a single undo command, so one undo clears the memo text again.
    dialog->document().undoStack().undo();
    QVERIFY(ObjectEdits::find(report.pages.first(), u"Memo1"_s)->text.isEmpty());
}

void tst_ReportDesignerDialog::emptyDictionaryOffersWhatTemplateLists()
{
    ReportTemplate report = noteListTemplate();
    // With no dictionary given, the editor falls back to the template's own datasets and
    // variables. Of these two variables only Firma_Adi is offered, while " Senet" is not.
    report.variables = {{u" Senet"_s, {}, {}}, {u"Firma_Adi"_s, u"'Senet A.Ş.'"_s, {}}};
    auto dialog = m_session->open(report, {}, DesignerDictionary());
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<MemoEditorDialog *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        auto *tree = editor->findChild<QTreeWidget *>(u"datasetTree"_s);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), u"Fr_Senet_Tutar"_s);
        auto *variables = editor->findChild<QListWidget *>(u"variableList"_s);
        QCOMPARE(variables->count(), 1);
        QCOMPARE(variables->item(0)->text(), u"Firma_Adi"_s);
        editor->reject();
    });
    dialog->editMemoText(u"Tutar"_s);
    // Rejecting the memo editor records nothing on the undo stack.
    QCOMPARE(dialog->document().undoStack().count(), 0);
}

void tst_ReportDesignerDialog::propertyEditsLandInTemplate()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    // Both objects are selected, so each property edit below applies to both of them but counts as
    // a single undo command.
    dialog->document().select({u"Tutar"_s, u"Baslik"_s});
    QUndoStack &undo = dialog->document().undoStack();

    dialog->findChild<QSpinBox *>(u"fontSize"_s)->setValue(14);
    for (const QString &name : {u"Tutar"_s, u"Baslik"_s}) {
        const ReportObject *object = ObjectEdits::find(report.pages.first(), name);
        // The font size is set in points and stored as a negative pixel height, so 14 becomes -19.
        // The object also stops taking its parent's font.
        QCOMPARE(object->font.height, -19);
        QVERIFY(!object->parentFont);
    }
    QCOMPARE(undo.count(), 1);

    dialog->findChild<QComboBox *>(u"horizontalAlignment"_s)->setCurrentIndex(1);
    dialog->findChild<QComboBox *>(u"verticalAlignment"_s)->setCurrentIndex(1);
    tick(dialog->findChild<QCheckBox *>(u"frameBottom"_s));
    tick(dialog->findChild<QCheckBox *>(u"frameTop"_s));
    dialog->findChild<QDoubleSpinBox *>(u"frameWidth"_s)->setValue(2.5);
    auto *formatKind = dialog->findChild<QComboBox *>(u"formatKind"_s);
    formatKind->setCurrentIndex(formatKind->findText(u"Sayı"_s));
    auto *format = dialog->findChild<QComboBox *>(u"formatString"_s);
    format->setCurrentText(u"#,##0.00"_s);
    // Typing into an editable combo commits only when editing finishes, so the signal is emitted
    // by hand to apply the format string.
    emit format->lineEdit()->editingFinished();

    const ReportObject *amount = ObjectEdits::find(report.pages.first(), u"Tutar"_s);
    QCOMPARE(amount->horizontalAlignment, HorizontalAlignment::Right);
    QCOMPARE(amount->verticalAlignment, VerticalAlignment::Center);
    QCOMPARE(amount->frame.lines, ReportFrame::Bottom | ReportFrame::Top);
    QCOMPARE(amount->frame.width, 2.5);
    QCOMPARE(amount->displayFormat.kind, ReportDisplayFormat::Kind::Numeric);
    QCOMPARE(amount->displayFormat.formatString, u"#,##0.00"_s);
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Baslik"_s)->frame.lines, ReportFrame::Bottom | ReportFrame::Top);
    // The font size edit plus seven edits (the two alignments, the two frame lines, frame width,
    // format kind and format string) make 8 undo commands.
    QCOMPARE(undo.count(), 8);

    // Position and size are given in millimetres and belong to the first selected.
    dialog->document().select({u"Tutar"_s});
    // The position field is in millimetres while geometry is stored in report units. 25 mm becomes
    // 25 * perMillimetre, and the width keeps its stored 120.
    dialog->findChild<QDoubleSpinBox *>(u"left"_s)->setValue(25.0);
    QCOMPARE(geometryOf(report, u"Tutar"_s).left(), 25.0 * ReportUnits::perMillimetre);
    QCOMPARE(geometryOf(report, u"Tutar"_s).width(), 120.0);

    // Undoing every command must bring the template back exactly to the untouched one, which shows
    // every edit above was recorded.
    while (undo.canUndo())
        undo.undo();
    QCOMPARE(report, noteListTemplate());
}

void tst_ReportDesignerDialog::renamingKeepsNamesUnique()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    dialog->document().select({u"Tutar"_s});
    auto *name = dialog->findChild<QLineEdit *>(u"name"_s);
    // MasterData1 is already used by a band, so this rename is refused with one message box. The
    // object keeps its name and the field shows "Tutar" again.
    name->setText(u"MasterData1"_s);
    emit name->editingFinished();
    QCOMPARE(m_session->messages.requests().size(), 1);
    QVERIFY(ObjectEdits::find(report.pages.first(), u"Tutar"_s));
    QCOMPARE(name->text(), u"Tutar"_s);

    // A free name renames the object in place: its geometry, its selection and its canvas item all
    // follow the new name.
    name->setText(u"SenetTutari"_s);
    emit name->editingFinished();
    QVERIFY(!ObjectEdits::find(report.pages.first(), u"Tutar"_s));
    QCOMPARE(geometryOf(report, u"SenetTutari"_s), QRectF(40, 5, 120, 20));
    QCOMPARE(dialog->document().selectedObjects(), QStringList{u"SenetTutari"_s});
    QVERIFY(dialog->canvas().objectItem(u"SenetTutari"_s)->isSelected());
}

void tst_ReportDesignerDialog::dataBandPropertiesLandInTemplate()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    dialog->document().setCurrentBand(u"MasterData1"_s);
    auto *dataset = dialog->findChild<QComboBox *>(u"bandDataset"_s);
    QVERIFY(dataset->isEnabled());
    dataset->setCurrentIndex(dataset->findText(u"Fr_Senet_Borclu"_s));
    // setCurrentIndex alone does not emit activated(), which only comes from user interaction, so
    // it is emitted by hand to apply the choice.
    emit dataset->activated(dataset->currentIndex());
    tick(dialog->findChild<QCheckBox *>(u"bandStartNewPage"_s));
    tick(dialog->findChild<QCheckBox *>(u"bandKeepTogether"_s));
    const ReportBand *band = report.pages.first().band(u"MasterData1"_s);
    QCOMPARE(band->dataSetName, u"Fr_Senet_Borclu"_s);
    QVERIFY(band->startNewPage);
    QVERIFY(band->keepTogether);
    // Choosing a dataset that the template did not list appends it to the template's datasets.
    QCOMPARE(report.datasets.last().name, u"Fr_Senet_Borclu"_s);

    dialog->document().setCurrentBand(u"ReportTitle1"_s);
    // The dataset choice is only offered for a data band; the report title band disables it.
    QVERIFY(!dataset->isEnabled());
}

void tst_ReportDesignerDialog::addedDataBandShowsKindNameAndDataset()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    dialog->document().setCurrentBand(u"MasterData1"_s);
    // Because MasterData1 is current, the new DetailData1 is linked to it as its master band and
    // becomes the current band itself.
    QVERIFY(dialog->addBand(ReportBandKind::DetailData, u"Fr_Senet_Tahsilat"_s));
    QCOMPARE(dialog->document().currentBand(), u"DetailData1"_s);
    const ReportBand *detail = report.pages.first().band(u"DetailData1"_s);
    QCOMPARE(detail->masterBand, u"MasterData1"_s);
    QVERIFY(dialog->canvas().bandItem(u"DetailData1"_s));

    dialog->deleteCurrentBand();
    QVERIFY(!report.pages.first().band(u"DetailData1"_s));
    dialog->document().setCurrentBand(u"MasterData1"_s);
    // Deleting the master band also removes its objects, such as Tutar, leaving one band on the
    // page. A single undo brings them back.
    dialog->deleteCurrentBand();
    QCOMPARE(report.pages.first().bands.size(), 1);
    QVERIFY(!dialog->canvas().objectItem(u"Tutar"_s));
    dialog->document().undoStack().undo();
    QVERIFY(ObjectEdits::find(report.pages.first(), u"Tutar"_s));
}

void tst_ReportDesignerDialog::pageSetupSetsPaperAndMargins()
{
    ReportPage page;
    PageSetupDialog setup(page);
    // Paper entry 1 set to landscape gives code 11 with width and height swapped to 210 by 148.
    // The left margin changes while the other three stay at 10.
    setup.findChild<QComboBox *>(u"paper"_s)->setCurrentIndex(1);
    QTest::mouseClick(setup.findChild<QRadioButton *>(u"landscape"_s), Qt::LeftButton);
    setup.findChild<QDoubleSpinBox *>(u"marginLeft"_s)->setValue(25);
    ReportPage edited = setup.page();
    QCOMPARE(edited.paperSize, 11);
    QCOMPARE(edited.orientation, PageOrientation::Landscape);
    QCOMPARE(QSizeF(edited.paperWidth, edited.paperHeight), QSizeF(210, 148));
    QCOMPARE(edited.margins, QMarginsF(25, 10, 10, 10));

    // Entry 2 with width and height typed in by hand is stored as ReportPage::paperSizeCustom with
    // exactly those sizes.
    setup.findChild<QComboBox *>(u"paper"_s)->setCurrentIndex(2);
    setup.findChild<QDoubleSpinBox *>(u"paperWidth"_s)->setValue(240);
    setup.findChild<QDoubleSpinBox *>(u"paperHeight"_s)->setValue(120);
    edited = setup.page();
    QCOMPARE(edited.paperSize, ReportPage::paperSizeCustom);
    QCOMPARE(QSizeF(edited.paperWidth, edited.paperHeight), QSizeF(240, 120));

    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    QTimer::singleShot(0, this, [] {
        auto *modal = qobject_cast<PageSetupDialog *>(QApplication::activeModalWidget());
        QVERIFY(modal);
        modal->findChild<QDoubleSpinBox *>(u"marginRight"_s)->setValue(30);
        modal->accept();
    });
    // editPageSetup blocks on the modal page setup, which the queued lambda changes and accepts.
    // After that the margins are in the template and the bands are laid out again.
    dialog->editPageSetup();
    QCOMPARE(report.pages.first().margins.right(), 30.0);
    // Bands span the page between its margins.
    QCOMPARE(report.pages.first().bands.first().geometry.width(), 170.0 * ReportUnits::perMillimetre);
}

void tst_ReportDesignerDialog::pictureFromFileIsKeptInObject()
{
    // A 40 by 20 image is written to disk so the picture's stored bytes and its size can be
    // checked against a known file.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = m_session->dir.filePath(u"logo.png"_s);
    QVERIFY(image.save(file));
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    const QByteArray bytes = read.readAll();

    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    QVERIFY(dialog->addPicture(file));
    const ReportObject *picture = ObjectEdits::find(report.pages.first(), u"Picture1"_s);
    QVERIFY(picture);
    QCOMPARE(picture->kind, ReportObjectKind::Picture);
    // The object keeps the file's bytes exactly as read from disk, and its geometry takes the
    // image's pixel size of 40 by 20.
    QCOMPARE(picture->picture.image, bytes);
    QCOMPARE(picture->geometry.size(), QSizeF(40, 20));
    QVERIFY(dialog->save());
    const ReportTemplate saved = Fr3Reader::load(dialog->templateFile());
    QCOMPARE(ObjectEdits::find(saved.pages.first(), u"Picture1"_s)->picture.image, bytes);
}

// How a memo fits its text and how a picture fills its box are set in the
// property panel and written to the file.
void tst_ReportDesignerDialog::fitAndPictureSettingsAreSaved()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = m_session->dir.filePath(u"logo.png"_s);
    QVERIFY(image.save(file));
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);

    dialog->document().select({u"Tutar"_s});
    // Memo fit settings are changed on Tutar, and picture fill settings are changed on a new
    // picture. The results are then checked on the saved file, not on the template in memory.
    tick(dialog->findChild<QCheckBox *>(u"wordBreak"_s));
    tick(dialog->findChild<QCheckBox *>(u"shrinkToFit"_s));
    dialog->findChild<QSpinBox *>(u"shrinkMinSize"_s)->setValue(7);
    QVERIFY(dialog->addPicture(file));
    dialog->document().select({u"Picture1"_s});
    tick(dialog->findChild<QCheckBox *>(u"keepAspectRatio"_s));
    tick(dialog->findChild<QCheckBox *>(u"pictureCentered"_s));
    QVERIFY(dialog->save());

    const ReportTemplate saved = Fr3Reader::load(dialog->templateFile());
    const ReportObject *amount = ObjectEdits::find(saved.pages.first(), u"Tutar"_s);
    QVERIFY(amount->wordBreak);
    QVERIFY(amount->shrinkToFit);
    // Like the font size, the minimum shrink size entered in points comes back in pixels.
    QCOMPARE(amount->shrinkMinSize, 9); // 7 points in pixels
    const ReportObject *picture = ObjectEdits::find(saved.pages.first(), u"Picture1"_s);
    QVERIFY(picture->pictureStretched);
    QVERIFY(!picture->keepAspectRatio);
    QVERIFY(picture->pictureCentered);
}

void tst_ReportDesignerDialog::unreadablePictureIsRefused()
{
    const QString file = m_session->dir.filePath(u"not-a-picture.png"_s);
    QFile text(file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    // A file that does not decode as an image is refused with one warning. No object is added and
    // no undo command is recorded.
    QVERIFY(!dialog->addPicture(file));
    QCOMPARE(m_session->messages.requests().size(), 1);
    QCOMPARE(m_session->messages.requests().first().icon, QMessageBox::Warning);
    QCOMPARE(dialog->document().undoStack().count(), 0);
}

void tst_ReportDesignerDialog::savedFileReadsBackWithMovedObjectAndEverythingElse()
{
    SKIP_WITHOUT_SAMPLE_TEMPLATES();
    const QString file = m_session->dir.filePath(u"list-with-page-header.fr3"_s);
    // The sample is copied into the temporary directory so that saving overwrites the copy. The
    // permissions are set so the copy can be written even if the sample was read-only.
    QVERIFY(QFile::copy(SampleTemplates::file(u"list-with-page-header.fr3"_s), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ReportTemplate report = Fr3Reader::load(file);
    // Every change made through the canvas is made on this copy as well, so after saving the whole
    // template can be compared and not just the moved memo.
    ReportTemplate expected = report;

    auto dialog = m_session->open(report, file);
    DesignCanvas &canvas = dialog->canvas();
    const QString name = u"Memo9"_s;
    const QPointF from = centreOf(canvas, name);
    // drag returns where the object ended up, and the Right key then nudges the selection by one
    // unit. The expected position is therefore the dropped position plus (1, 0).
    const QPointF moved = drag(canvas, from, from + QPointF(0, 6));
    QTest::keyClick(&canvas, Qt::Key_Right);
    ObjectEdits::move(expected.pages.first(), {name}, moved + QPointF(1, 0));
    // Ctrl+S saves through the window's shortcut. Afterwards the dialog reports a save and the
    // document is no longer marked modified.
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialog->wasSaved());
    QVERIFY(!dialog->document().isModified());

    const ReportTemplate saved = Fr3Reader::load(file);
    QCOMPARE(geometryOf(saved, name), geometryOf(expected, name));
    QCOMPARE(saved, expected);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Attributes the template model may not cover, such as preview zoom and styles, must still be
    // in the written text.
    QVERIFY(text.contains("PreviewOptions.Zoom=\"1\""));
    QVERIFY(text.contains("Style=\"Header line\""));
    QVERIFY(text.contains("<Styles>"));
}

void tst_ReportDesignerDialog::closingAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("keepsChange");
    // Each row gives the scripted answer to the close question and then whether the window closes,
    // whether the file is written and whether the deletion stays in the template.
    QTest::newRow("Evet saves and closes") << QMessageBox::Yes << true << true << true;
    QTest::newRow("Hayır closes and takes the change back") << QMessageBox::No << true << false << false;
    QTest::newRow("Vazgeç stays open") << QMessageBox::Cancel << false << false << true;
}

void tst_ReportDesignerDialog::closingAsksAboutUnsavedChanges()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    QFETCH(bool, keepsChange);
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    // The canvas needs focus for the Delete key to reach it after the click has selected Tutar.
    dialog->canvas().setFocus();
    click(dialog->canvas(), centreOf(dialog->canvas(), u"Tutar"_s));
    QTest::keyClick(&dialog->canvas(), Qt::Key_Delete);
    QCOMPARE(dialog->windowTitle(), u"Rapor Tasarımı - Senet.fr3 *"_s);

    // The answer is scripted before Escape, because the close question is asked while the key is
    // being handled.
    m_session->messages.answerNext(answer);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(m_session->messages.requests().size(), 1);
    const MessageRequest &question = m_session->messages.requests().first();
    QCOMPARE(question.text, u"Değişiklikler kaydedilsin mi?"_s);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(dialog->isVisible(), !closes);
    // Opening a designer does not create the template file, so the file exists only when the Yes
    // answer saved it.
    QCOMPARE(QFile::exists(dialog->templateFile()), written);
    // With No the deletion is taken back in the template. With Cancel the window stays open and
    // still holds the deletion, but nothing has been written.
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Tutar"_s) == nullptr, keepsChange);
    if (written)
        QVERIFY(!ObjectEdits::find(Fr3Reader::load(dialog->templateFile()).pages.first(), u"Tutar"_s));
}

void tst_ReportDesignerDialog::closingWithoutChangesAsksNothing()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    // With no changes, reject() closes at once: no question is recorded and no file is created.
    dialog->reject();
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_session->messages.requests().isEmpty());
    QVERIFY(!QFile::exists(dialog->templateFile()));
}

QTEST_MAIN(tst_ReportDesignerDialog)
#include "tst_ReportDesignerDialog.moc"
