/*
 * Tests BandEdits, ObjectEdits, DesignNames and DesignDocument directly on ReportTemplate values,
 * with no window. It covers where a new band lands and how it links to master and data bands, and
 * how removing or resizing a band affects the others. It also covers names and geometry for pasted
 * and resized objects. Finally it tests how DesignDocument records one page change as one undo
 * step, skips changes that alter nothing, and returns to the last saved state. Most tests start
 * from noteListTemplate: a title band at 20 with height 40, a data band at 90 with height 30, and
 * Tutar at (40, 5, 120, 20).
 */
#include "DesignerFixture.h"

#include "report/designer/BandEdits.h"
#include "report/designer/DesignDocument.h"
#include "report/designer/DesignNames.h"
#include "report/designer/ObjectEdits.h"

#include <QSignalSpy>
#include <QTest>

// The edits behind the designer's commands, on the template alone.
class tst_DesignEdits : public QObject
{
    Q_OBJECT

private slots:
    void newTemplateGetsA4PortraitPage();
    void bandGoesWhereItsKindBelongs_data();
    void bandGoesWhereItsKindBelongs();
    void detailBandBelowMasterServesIt();
    void addedDataBandListsItsDataset();
    void removingBandTakesItsObjectsAndChildLink();
    void bandHeightPushesLowerBandsDown();
    void pasteGivesFreshNames();
    void objectsKeepPositiveSizeButLinesMayRunBackwards();
    void changeIsOneUndoableStep();
    void unchangedEditRecordsNothing();
    void discardGoesBackToSavedState();
};

void tst_DesignEdits::newTemplateGetsA4PortraitPage()
{
    ReportTemplate report;
    // Building a document over an empty template adds one 210 x 297 portrait page with 10 margins
    // on every side. The template does not count as modified.
    DesignDocument document(report);
    QCOMPARE(report.pages.size(), 1);
    const ReportPage &page = report.pages.first();
    QCOMPARE(page.paperSize, 9);
    QCOMPARE(page.orientation, PageOrientation::Portrait);
    QCOMPARE(page.paperWidth, 210.0);
    QCOMPARE(page.paperHeight, 297.0);
    QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
    QVERIFY(!document.isModified());
}

void tst_DesignEdits::bandGoesWhereItsKindBelongs_data()
{
    QTest::addColumn<ReportBandKind>("kind");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QStringList>("order");
    const QString title = u"ReportTitle1"_s;
    const QString data = u"MasterData1"_s;
    QTest::newRow("page header under the title") << ReportBandKind::PageHeader << QString()
                                                 << QStringList{title, u"PageHeader1"_s, data};
    QTest::newRow("page footer at the bottom") << ReportBandKind::PageFooter << title
                                               << QStringList{title, data, u"PageFooter1"_s};
    QTest::newRow("footer below the chosen data band") << ReportBandKind::Footer << data
                                                       << QStringList{title, data, u"Footer1"_s};
    QTest::newRow("header after the body when the title is chosen")
        << ReportBandKind::Header << title << QStringList{title, data, u"Header1"_s};
    QTest::newRow("summary at the bottom") << ReportBandKind::ReportSummary << QString()
                                           << QStringList{title, data, u"ReportSummary1"_s};
}

void tst_DesignEdits::bandGoesWhereItsKindBelongs()
{
    QFETCH(ReportBandKind, kind);
    QFETCH(QString, below);
    QFETCH(QStringList, order);
    ReportTemplate report = noteListTemplate();
    // Page 0, no dataset. Bands are sorted by top to get the page order. Each band must then start
    // at least captionGap below the previous one's bottom, allowing 0.001 for rounding.
    BandEdits::add(report, 0, kind, {}, below);
    QList<ReportBand> bands = report.pages.first().bands;
    std::sort(bands.begin(), bands.end(),
              [](const ReportBand &a, const ReportBand &b) { return a.geometry.top() < b.geometry.top(); });
    QStringList names;
    for (int i = 0; i < bands.size(); ++i) {
        names.append(bands.at(i).name);
        if (i > 0)
            QVERIFY2(bands.at(i).geometry.top() >= bands.at(i - 1).geometry.bottom() + BandEdits::captionGap - 0.001,
                     "bands overlap or leave no room for their captions");
    }
    QCOMPARE(names, order);
}

void tst_DesignEdits::detailBandBelowMasterServesIt()
{
    ReportTemplate report = noteListTemplate();
    // A detail band added below MasterData1 gets it as its master. A footer added below that
    // detail band gets the detail band as its data band.
    const QString detail = BandEdits::add(report, 0, ReportBandKind::DetailData, u"Fr_Senet_Tahsilat"_s,
                                          u"MasterData1"_s);
    const QString footer = BandEdits::add(report, 0, ReportBandKind::Footer, {}, detail);
    const ReportPage &page = report.pages.first();
    QCOMPARE(page.band(detail)->masterBand, u"MasterData1"_s);
    QCOMPARE(page.band(footer)->dataBand, detail);
}

void tst_DesignEdits::addedDataBandListsItsDataset()
{
    ReportTemplate report = noteListTemplate();
    const QString name = BandEdits::add(report, 0, ReportBandKind::MasterData, u"Fr_Senet_Borclu"_s, {});
    QCOMPARE(report.pages.first().band(name)->dataSetName, u"Fr_Senet_Borclu"_s);
    // The new band's dataset is added to the template's list after Fr_Senet_Tutar; adding another
    // band on the same dataset leaves the list at 2.
    QCOMPARE(report.datasets.size(), 2);
    QCOMPARE(report.datasets.last().name, u"Fr_Senet_Borclu"_s);
    BandEdits::add(report, 0, ReportBandKind::MasterData, u"Fr_Senet_Borclu"_s, {});
    QCOMPARE(report.datasets.size(), 2);
}

void tst_DesignEdits::removingBandTakesItsObjectsAndChildLink()
{
    ReportTemplate report = noteListTemplate();
    const QString child = BandEdits::add(report, 0, ReportBandKind::Child, {}, u"MasterData1"_s);
    ReportPage &page = report.pages.first();
    // The child link is set by hand. Removing the child clears it, and removing MasterData1 takes
    // Tutar with it, leaving only the title band.
    BandEdits::find(page, u"MasterData1"_s)->childName = child;
    BandEdits::remove(page, child);
    QVERIFY(page.band(u"MasterData1"_s)->childName.isEmpty());
    BandEdits::remove(page, u"MasterData1"_s);
    QCOMPARE(page.bands.size(), 1);
    QVERIFY(!ObjectEdits::find(page, u"Tutar"_s));
}

void tst_DesignEdits::bandHeightPushesLowerBandsDown()
{
    ReportTemplate report = noteListTemplate();
    ReportPage &page = report.pages.first();
    // The title now ends at 120. The data band moves down to 120 + captionGap and keeps its height
    // of 30.
    BandEdits::setHeight(page, u"ReportTitle1"_s, 100);
    const ReportBand *title = page.band(u"ReportTitle1"_s);
    const ReportBand *data = page.band(u"MasterData1"_s);
    QCOMPARE(title->geometry.height(), 100.0);
    QCOMPARE(data->geometry.top(), title->geometry.bottom() + BandEdits::captionGap);
    QCOMPARE(data->geometry.height(), 30.0);
}

void tst_DesignEdits::pasteGivesFreshNames()
{
    ReportTemplate report = noteListTemplate();
    const QList<ReportObject> copied = ObjectEdits::copies(report.pages.first(), {u"Tutar"_s});
    // Pasted into the title with an offset of 5: Tutar's (40, 5) becomes (45, 10), the size stays
    // 120 x 20, and the text is kept.
    const QStringList names = ObjectEdits::paste(report, 0, u"ReportTitle1"_s, copied, 5);
    QCOMPARE(names, QStringList{u"Memo1"_s});
    const ReportObject *pasted = ObjectEdits::find(report.pages.first(), u"Memo1"_s);
    QCOMPARE(pasted->geometry, QRectF(45, 10, 120, 20));
    QCOMPARE(pasted->text, u"[Fr_Senet_Tutar.\"TUTAR\"]"_s);
    QCOMPARE(ObjectEdits::bandOf(report.pages.first(), u"Memo1"_s)->name, u"ReportTitle1"_s);
    // Lower-case memo1 counts as used, so the name check ignores case. The next free Memo name is
    // then Memo2.
    QVERIFY(DesignNames::isUsed(report, u"memo1"_s));
    QCOMPARE(DesignNames::unique(report, u"Memo"_s), u"Memo2"_s);
}

void tst_DesignEdits::objectsKeepPositiveSizeButLinesMayRunBackwards()
{
    ReportTemplate report = noteListTemplate();
    ReportPage &page = report.pages.first();
    // A negative width or height is flipped. Left 100 with width -50 becomes left 50 with width
    // 50, and top 10 with height -4 becomes top 6 with height 4. A line keeps its negative width
    // as given.
    ObjectEdits::setGeometry(page, u"Tutar"_s, QRectF(100, 10, -50, -4));
    QCOMPARE(ObjectEdits::find(page, u"Tutar"_s)->geometry, QRectF(50, 6, 50, 4));
    const QString line = ObjectEdits::add(report, 0, u"MasterData1"_s, ObjectEdits::create(ReportObjectKind::Line));
    ObjectEdits::setGeometry(page, line, QRectF(100, 10, -50, 20));
    QCOMPARE(ObjectEdits::find(page, line)->geometry, QRectF(100, 10, -50, 20));
}

void tst_DesignEdits::changeIsOneUndoableStep()
{
    ReportTemplate report = noteListTemplate();
    const ReportTemplate original = report;
    DesignDocument document(report);
    QSignalSpy changed(&document, &DesignDocument::templateChanged);
    // Two objects moved inside one changePage call make one undo step and one templateChanged
    // signal. Tutar goes from (40, 5) to (43, 9) and Baslik from (0, 0) to (3, 4).
    document.changePage(u"Taşı"_s, [](ReportPage &page) {
        ObjectEdits::move(page, {u"Tutar"_s, u"Baslik"_s}, QPointF(3, 4));
    });
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Tutar"_s)->geometry.topLeft(), QPointF(43, 9));
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Baslik"_s)->geometry.topLeft(), QPointF(3, 4));
    QVERIFY(document.isModified());
    QCOMPARE(changed.size(), 1);
    document.undoStack().undo();
    QCOMPARE(report, original);
    // Undoing back to the state at construction clears the modified flag; redo applies the move
    // again.
    QVERIFY(!document.isModified());
    document.undoStack().redo();
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Tutar"_s)->geometry.topLeft(), QPointF(43, 9));
}

void tst_DesignEdits::unchangedEditRecordsNothing()
{
    ReportTemplate report = noteListTemplate();
    DesignDocument document(report);
    // A move by zero alters nothing, so no step is pushed.
    document.changePage(u"Taşı"_s, [](ReportPage &page) { ObjectEdits::move(page, {u"Tutar"_s}, QPointF()); });
    QCOMPARE(document.undoStack().count(), 0);
}

void tst_DesignEdits::discardGoesBackToSavedState()
{
    ReportTemplate report = noteListTemplate();
    DesignDocument document(report);
    document.select({u"Tutar"_s});
    document.deleteSelection();
    // The deletion happens before markSaved, so discarding returns to the state without Tutar, not
    // to the fixture. Only the later Baslik move is undone.
    document.markSaved();
    const ReportTemplate saved = report;
    document.changePage(u"Taşı"_s, [](ReportPage &page) { ObjectEdits::move(page, {u"Baslik"_s}, QPointF(1, 1)); });
    document.discardChanges();
    QCOMPARE(report, saved);
    QVERIFY(!ObjectEdits::find(report.pages.first(), u"Tutar"_s));
}

QTEST_MAIN(tst_DesignEdits)
#include "tst_DesignEdits.moc"
