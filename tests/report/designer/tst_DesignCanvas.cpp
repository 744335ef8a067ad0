/*
 * Drives the report designer dialog with real mouse, wheel and key events on its canvas. It checks
 * the results in the ReportTemplate the dialog edits in place, in the canvas items, in the
 * document's selection and in its undo stack. Each test opens a fresh noteListTemplate through a
 * DesignerSession made in init and dropped in cleanup, so the temporary folder and queued message
 * answers never outlast one test. Click and drag points come from items' scene rectangles.
 * Expected results are read back from the template with geometryOf, which gives an object's
 * rectangle inside its band.
 */
#include "DesignerSession.h"

#include <QApplication>
#include <QSpinBox>
#include <QTabBar>
#include <QWheelEvent>

// Selecting, moving, resizing, deleting and pasting on the page canvas, by
// mouse and keyboard, each one undoable step.
class tst_DesignCanvas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draggingMovesObjectAndUndoPutsItBack();
    void zoomedDragMovesByPageDistance();
    void keysMoveAndResize_data();
    void keysMoveAndResize();
    void handleResizesObject();
    void bandBottomEdgeSetsBandHeight();
    void clicksAndFrameSelect();
    void deleteKeyRemovesSelectionAndUndoRestoresIt();
    void copyAndPasteKeys();
    void addedObjectsSitSideBySideAndFitTheBand();
    void otherPageOpensFromItsTab();

private:
    std::unique_ptr<DesignerSession> m_session;
};

void tst_DesignCanvas::init()
{
    // A new session per test gives a new temporary folder; the check stops the test if that folder
    // could not be made.
    m_session = std::make_unique<DesignerSession>();
    QVERIFY(m_session->dir.isValid());
}

void tst_DesignCanvas::cleanup()
{
    m_session.reset();
}

void tst_DesignCanvas::draggingMovesObjectAndUndoPutsItBack()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    const QRectF before = geometryOf(report, u"Tutar"_s);
    const QPointF from = centreOf(canvas, u"Tutar"_s);
    // At the starting zoom one pixel is one scene unit, so the returned scene distance equals the
    // requested offset exactly.
    const QPointF moved = drag(canvas, from, from + QPointF(37, 11));
    QCOMPARE(moved, QPointF(37, 11));
    QCOMPARE(geometryOf(report, u"Tutar"_s), before.translated(moved));
    // The drag leaves the dragged object as the only selection.
    QCOMPARE(dialog->document().selectedObjects(), QStringList{u"Tutar"_s});
    QCOMPARE(canvas.objectItem(u"Tutar"_s)->geometry(), before.translated(moved));

    // Undo and redo are sent to the dialog rather than the canvas; each drag is one step, so one
    // Ctrl+Z restores the original rectangle.
    QTest::keyClick(dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(geometryOf(report, u"Tutar"_s), before);
    QTest::keyClick(dialog.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(geometryOf(report, u"Tutar"_s), before.translated(moved));
}

void tst_DesignCanvas::zoomedDragMovesByPageDistance()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    const QPoint at = canvas.viewport()->rect().center();
    for (int step = 0; step < 2; ++step) {
        // Two Ctrl+wheel notches of 120 each; the expected scale 1.5625 is 1.25 squared.
        QWheelEvent zoomIn(at, canvas.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas.viewport(), &zoomIn);
    }
    QCOMPARE(canvas.transform().m11(), 1.5625);
    const QRectF before = geometryOf(report, u"Tutar"_s);
    const QPointF from = centreOf(canvas, u"Tutar"_s);
    const QPointF moved = drag(canvas, from, from + QPointF(20, 8));
    // mapFromScene rounds to whole pixels, and at 1.5625 a pixel is 0.64 units, so the drag only
    // lands within one unit of 20, 8. The template must then move by exactly the distance the
    // scene saw.
    QVERIFY(qAbs(moved.x() - 20) < 1 && qAbs(moved.y() - 8) < 1);
    QCOMPARE(geometryOf(report, u"Tutar"_s), before.translated(moved));
}

void tst_DesignCanvas::keysMoveAndResize_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QRectF>("change"); // added to left, top, width, height
    // Plain arrows move by one unit, Ctrl arrows by a grid step, and Shift arrows change width or
    // height instead of position.
    const double grid = DesignCanvas::gridStep;
    QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << QRectF(1, 0, 0, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QRectF(0, -1, 0, 0);
    QTest::newRow("ctrl+left a grid step") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                           << QRectF(-grid, 0, 0, 0);
    QTest::newRow("ctrl+down a grid step") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                           << QRectF(0, grid, 0, 0);
    QTest::newRow("shift+right wider") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                       << QRectF(0, 0, 1, 0);
    QTest::newRow("shift+up lower") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << QRectF(0, 0, 0, -1);
}

void tst_DesignCanvas::keysMoveAndResize()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QRectF, change);
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    // Selects Tutar first, so the keys act on it.
    click(canvas, centreOf(canvas, u"Tutar"_s));
    const QRectF before = geometryOf(report, u"Tutar"_s);
    // Each key goes twice, so every change is doubled. For example, "right" takes Tutar from (40,
    // 5, 120, 20) to (42, 5, 120, 20).
    QTest::keyClick(&canvas, Qt::Key(key), modifiers);
    QTest::keyClick(&canvas, Qt::Key(key), modifiers);
    const QRectF expected(before.left() + 2 * change.left(), before.top() + 2 * change.top(),
                          before.width() + 2 * change.width(), before.height() + 2 * change.height());
    QCOMPARE(geometryOf(report, u"Tutar"_s), expected);
    // Each key press is its own undo step, so two undos are needed to get back.
    dialog->document().undoStack().undo();
    dialog->document().undoStack().undo();
    QCOMPARE(geometryOf(report, u"Tutar"_s), before);
}

void tst_DesignCanvas::handleResizesObject()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    click(canvas, centreOf(canvas, u"Tutar"_s));
    const QRectF before = geometryOf(report, u"Tutar"_s);
    // Item coordinates start at the object's top-left, so its width and height map to the
    // bottom-right corner handle; dragging it grows the size and keeps the top-left.
    const QPointF corner = canvas.objectItem(u"Tutar"_s)->mapToScene(before.size().width(), before.size().height());
    const QPointF moved = drag(canvas, corner, corner + QPointF(30, 8));
    QCOMPARE(geometryOf(report, u"Tutar"_s), QRectF(before.topLeft(), before.size() + QSizeF(moved.x(), moved.y())));

    // The left edge's midpoint, taken after the first resize. Dragging it moves only the left
    // side; the right edge keeps the first drag's result.
    const QPointF left = canvas.objectItem(u"Tutar"_s)->mapToScene(0, geometryOf(report, u"Tutar"_s).height() / 2);
    const QPointF leftMoved = drag(canvas, left, left + QPointF(10, 0));
    QCOMPARE(geometryOf(report, u"Tutar"_s).left(), before.left() + leftMoved.x());
    QCOMPARE(geometryOf(report, u"Tutar"_s).right(), before.right() + moved.x());
    dialog->document().undoStack().undo();
    dialog->document().undoStack().undo();
    QCOMPARE(geometryOf(report, u"Tutar"_s), before);
}

void tst_DesignCanvas::bandBottomEdgeSetsBandHeight()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    BandItem *title = canvas.bandItem(u"ReportTitle1"_s);
    // A point on the title band's bottom edge, 200 units in. Dragging it down by 25 takes the
    // height from 40 to about 65.
    const QPointF edge = title->mapToScene(200, title->height());
    const QPointF moved = drag(canvas, edge, edge + QPointF(0, 25));
    const ReportPage &page = report.pages.first();
    QCOMPARE(page.band(u"ReportTitle1"_s)->geometry.height(), 40 + moved.y());
    // The data band, at 90 before the drag, must move down enough to stay at least 20 below the
    // taller title. The title's own memo keeps its band-relative rectangle.
    QVERIFY(page.band(u"MasterData1"_s)->geometry.top() >= page.band(u"ReportTitle1"_s)->geometry.bottom() + 20);
    QCOMPARE(geometryOf(report, u"Baslik"_s), QRectF(0, 0, 300, 24));
}

void tst_DesignCanvas::clicksAndFrameSelect()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    DesignDocument &document = dialog->document();
    click(canvas, centreOf(canvas, u"Tutar"_s));
    QCOMPARE(document.selectedObjects(), QStringList{u"Tutar"_s});
    // Clicking an object also makes its band the current one.
    QCOMPARE(document.currentBand(), u"MasterData1"_s);
    click(canvas, centreOf(canvas, u"Baslik"_s), Qt::ControlModifier);
    QCOMPARE(document.selectedObjects(), (QStringList{u"Tutar"_s, u"Baslik"_s}));
    // Waits past the double-click interval so the next click is not taken as the second half of a
    // double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // A Ctrl-click on an already selected object takes it out of the selection.
    click(canvas, centreOf(canvas, u"Tutar"_s), Qt::ControlModifier);
    QCOMPARE(document.selectedObjects(), QStringList{u"Baslik"_s});

    // An empty spot of a band clears the selection and makes the band current.
    const QPointF emptySpot = canvas.bandItem(u"MasterData1"_s)->mapToScene(600, 15);
    click(canvas, emptySpot);
    QVERIFY(document.selectedObjects().isEmpty());
    QCOMPARE(document.currentBand(), u"MasterData1"_s);

    // A frame drawn from an empty spot over both objects selects both.
    const QPointF end = canvas.objectItem(u"Tutar"_s)->sceneBoundingRect().center();
    // This frame ends at Tutar's centre yet selects it, so covering part of an object is enough.
    drag(canvas, emptySpot, end);
    QCOMPARE(document.selectedObjects(), QStringList{u"Tutar"_s});
    // Starts 30 units above and 2 left of Baslik's corner, outside it as the next line checks, so
    // the press draws a frame instead of grabbing Baslik.
    const QPointF start = canvas.objectItem(u"Baslik"_s)->sceneBoundingRect().topLeft() + QPointF(-2, -30);
    QVERIFY(!canvas.objectItem(u"Baslik"_s)->sceneBoundingRect().contains(start));
    drag(canvas, start, end);
    // Compared as sets, because the test does not fix the order a frame lists objects in.
    QCOMPARE(QSet<QString>(document.selectedObjects().cbegin(), document.selectedObjects().cend()),
             (QSet<QString>{u"Tutar"_s, u"Baslik"_s}));
    // Selecting by click or frame records no undo step.
    QCOMPARE(document.undoStack().count(), 0);
}

void tst_DesignCanvas::deleteKeyRemovesSelectionAndUndoRestoresIt()
{
    ReportTemplate report = noteListTemplate();
    const ReportTemplate original = report;
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    click(canvas, centreOf(canvas, u"Tutar"_s));
    QTest::keyClick(&canvas, Qt::Key_Delete);
    QVERIFY(!ObjectEdits::find(report.pages.first(), u"Tutar"_s));
    QVERIFY(!canvas.objectItem(u"Tutar"_s));
    QVERIFY(dialog->document().selectedObjects().isEmpty());
    QTest::keyClick(dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    // After one undo the whole template equals the copy taken before the delete.
    QCOMPARE(report, original);
    QVERIFY(canvas.objectItem(u"Tutar"_s));
}

void tst_DesignCanvas::copyAndPasteKeys()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    DesignCanvas &canvas = dialog->canvas();
    click(canvas, centreOf(canvas, u"Tutar"_s));
    QTest::keyClick(&canvas, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&canvas, Qt::Key_V, Qt::ControlModifier);
    // The pasted copy gets the fresh name Memo1 and becomes the selection. It goes into
    // MasterData1, the band made current by clicking Tutar.
    QCOMPARE(dialog->document().selectedObjects(), QStringList{u"Memo1"_s});
    const ReportObject *pasted = ObjectEdits::find(report.pages.first(), u"Memo1"_s);
    QVERIFY(pasted);
    QCOMPARE(pasted->text, u"[Fr_Senet_Tutar.\"TUTAR\"]"_s);
    QCOMPARE(ObjectEdits::bandOf(report.pages.first(), u"Memo1"_s)->name, u"MasterData1"_s);
    QVERIFY(canvas.objectItem(u"Memo1"_s));
    QTest::keyClick(dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!ObjectEdits::find(report.pages.first(), u"Memo1"_s));
}

void tst_DesignCanvas::addedObjectsSitSideBySideAndFitTheBand()
{
    ReportTemplate report = noteListTemplate();
    auto dialog = m_session->open(report);
    dialog->document().setCurrentBand(u"MasterData1"_s);
    QVERIFY(dialog->addObject(ReportObjectKind::Memo));
    QVERIFY(dialog->addObject(ReportObjectKind::Shape));
    const QRectF memo = geometryOf(report, u"Memo1"_s);
    const QRectF shape = geometryOf(report, u"Shape1"_s);
    // The new memo starts at x 160, Tutar's right edge (40 + 120), at the band's top. The shape
    // then starts at the memo's right edge.
    QCOMPARE(memo.topLeft(), QPointF(160, 0));
    QCOMPARE(shape.topLeft(), QPointF(memo.right(), 0));
    const ReportBand *band = report.pages.first().band(u"MasterData1"_s);
    // The band's height is now the shape's height, changed from its original 30.
    QCOMPARE(band->geometry.height(), shape.height());
    QCOMPARE(ObjectEdits::find(report.pages.first(), u"Shape1"_s)->frame.lines, 15);

    // A shape has no text: its panel offers no font.
    QCOMPARE(dialog->document().selectedObjects(), QStringList{u"Shape1"_s});
    // The font size box stays hidden while the shape is selected and shows again when the memo is
    // selected.
    QVERIFY(!dialog->findChild<QSpinBox *>(u"fontSize"_s)->isVisibleTo(dialog.get()));
    dialog->document().select({u"Memo1"_s});
    QVERIFY(dialog->findChild<QSpinBox *>(u"fontSize"_s)->isVisibleTo(dialog.get()));

    // Undoing only the shape brings the band back to 30, the height it had after the memo was
    // added.
    dialog->document().undoStack().undo();
    QCOMPARE(report.pages.first().band(u"MasterData1"_s)->geometry.height(), 30.0);
}

void tst_DesignCanvas::otherPageOpensFromItsTab()
{
    ReportTemplate report = noteListTemplate();
    // The second page copies the first without its title band, and renames its band and object so
    // no name repeats across pages.
    ReportPage second = report.pages.first();
    second.name = u"Page2"_s;
    second.bands.removeFirst();
    second.bands.first().name = u"MasterData2"_s;
    second.bands.first().objects.first().name = u"Tutar2"_s;
    report.pages.append(second);
    auto dialog = m_session->open(report);
    auto *tabs = dialog->findChild<QTabBar *>();
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), u"Page2"_s);

    // dialog->canvas() is read after switching tabs, so it gives the second page's canvas, which
    // holds no Tutar.
    tabs->setCurrentIndex(1);
    DesignCanvas &canvas = dialog->canvas();
    QVERIFY(!canvas.objectItem(u"Tutar"_s));
    click(canvas, centreOf(canvas, u"Tutar2"_s));
    QTest::keyClick(&canvas, Qt::Key_Down);
    // One Down arrow takes Tutar2 from 5 to 6; Tutar on the first page stays at 5.
    QCOMPARE(ObjectEdits::find(report.pages.at(1), u"Tutar2"_s)->geometry.top(), 6.0);
    QCOMPARE(geometryOf(report, u"Tutar"_s).top(), 5.0);
}

QTEST_MAIN(tst_DesignCanvas)
#include "tst_DesignCanvas.moc"
