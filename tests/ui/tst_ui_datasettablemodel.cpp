/*
 * Tests DatasetTableModel, which shows dataset rows as a Qt table through a DataSource and follows
 * each change the dataset makes. Every test starts from a fixture with two debtors, three notes
 * for the first one, a model over the notes and a QAbstractItemModelTester. The tester checks the
 * model's signals and invariants on every change. Further tests check that the model follows its
 * master dataset and a swapped dataset. DatasetCurrentRowLink keeps the view's current index and
 * the dataset's current row in step, and a failing post keeps both where they were.
 */
#include "SenetFixture.h"

#include "ui/DatasetCurrentRowLink.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The text before the semicolon formats positive values and the text after it formats negative
// ones: grouped thousands, two decimals and a trailing space. With the test locale, 1250.00 shows
// as "1.250,00 ".
const QString kAmountPattern = u",0.00 ;-,0.00 "_s;

QList<DatasetColumn> noteColumns()
{
    // Each column holds a header caption, a field name and an optional format. "yazdir" is written
    // in lower case yet still finds its field, and "YOK" names no field, so that column shows
    // empty cells and has field index -1.
    return {{u"Vade Tarihi"_s, u"VADE_TARIHI"_s, {}},
            {u"Tutar"_s, u"TUTAR"_s, kAmountPattern},
            {u"Yazdır"_s, u"yazdir"_s, {}},
            {u"Yok"_s, u"YOK"_s, {}}};
}

// The model's display texts of one column, top to bottom.
QStringList columnTexts(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

} // namespace

class TstUiDatasetTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsRowsWithFormats();
    void followsEditsOfTheDataset_data();
    void followsEditsOfTheDataset();
    void followsMasterAndExchangedDataset();
    void viewAndDatasetShareTheCurrentRow();
    void failingPostKeepsViewOnDatasetRow();

private:
    std::unique_ptr<SenetFixture> f;
    std::unique_ptr<fb::DataSource> noteSource;
    std::unique_ptr<DatasetTableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    qint64 ayse = 0;
};

void TstUiDatasetTableModel::init()
{
    f = std::make_unique<SenetFixture>();
    ayse = f->addDebtor(u"Ayşe"_s);
    f->addDebtor(u"Ilgaz"_s);
    f->addNote(ayse, u"2024-03-05"_s, u"1250.00"_s);
    f->addNote(ayse, u"2024-04-07"_s, u"-12.50"_s);
    f->addNote(ayse, u"2024-12-31"_s, u"1234567.89"_s);
    // The model is built before the debtors are opened, so it must pick up the rows when the notes
    // open with their master.
    noteSource = std::make_unique<fb::DataSource>(f->notes.get());
    model = std::make_unique<DatasetTableModel>(noteSource.get(), noteColumns());
    // The tester reports broken model invariants as QtTest failures during every later test step.
    tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    f->debtors->open();
}

void TstUiDatasetTableModel::cleanup()
{
    // Objects go in reverse order of their dependencies: the tester watches the model, the model
    // uses the source and the source points at the notes dataset.
    tester.reset();
    model.reset();
    noteSource.reset();
    f.reset();
}

void TstUiDatasetTableModel::showsRowsWithFormats()
{
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(columnTexts(*model, 0), (QStringList{u"05.03.2024"_s, u"07.04.2024"_s, u"31.12.2024"_s}));
    QCOMPARE(columnTexts(*model, 1), (QStringList{u"1.250,00 "_s, u"-12,50 "_s, u"1.234.567,89 "_s}));
    QCOMPARE(columnTexts(*model, 2), (QStringList{u"False"_s, u"False"_s, u"False"_s}));
    QCOMPARE(columnTexts(*model, 3), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(model->fieldIndex(3), -1);

    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), u"Tutar"_s);
    // Only the formatted amount column asks for right alignment; the other columns return no
    // alignment at all.
    QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!model->index(0, 2).data(Qt::TextAlignmentRole).isValid());
    // ValueRole gives the raw field value, here a QDate, next to the formatted display text.
    QCOMPARE(model->index(0, 0).data(DatasetTableModel::ValueRole).toDate(), QDate(2024, 3, 5));
}

void TstUiDatasetTableModel::followsEditsOfTheDataset_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("dates");

    // The dataset stands on row 1 before each change, so an insert goes before the second note and
    // an append goes after the last one.
    QTest::newRow("insert in the middle") << u"insert"_s
                                          << QStringList{u"05.03.2024"_s, u"01.01.2025"_s, u"07.04.2024"_s,
                                                         u"31.12.2024"_s};
    QTest::newRow("append") << u"append"_s
                            << QStringList{u"05.03.2024"_s, u"07.04.2024"_s, u"31.12.2024"_s, u"01.01.2025"_s};
    QTest::newRow("edit") << u"edit"_s << QStringList{u"05.03.2024"_s, u"01.01.2025"_s, u"31.12.2024"_s};
    QTest::newRow("remove") << u"remove"_s << QStringList{u"05.03.2024"_s, u"31.12.2024"_s};
    QTest::newRow("filter") << u"filter"_s << QStringList{u"07.04.2024"_s};
    QTest::newRow("close") << u"close"_s << QStringList{};
    // A note added straight to the database appears only after the notes are closed and opened
    // again, at its place by due date.
    QTest::newRow("reopen") << u"reopen"_s
                            << QStringList{u"05.03.2024"_s, u"07.04.2024"_s, u"31.12.2024"_s, u"02.02.2025"_s};
}

void TstUiDatasetTableModel::followsEditsOfTheDataset()
{
    QFETCH(QString, change);
    QFETCH(QStringList, dates);
    fb::Dataset &notes = *f->notes;
    // Row 1 is the 2024-04-07 note, which edit, remove and insert act on.
    notes.moveTo(1);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    if (change == u"insert" || change == u"append") {
        // Only the debtor and due date are set; the new row shows 01.01.2025 at the place where
        // the dataset put it.
        change == u"insert" ? notes.insert() : notes.append();
        notes.setValue(u"SENET_BORCLU_ID"_s, ayse);
        notes.setValue(u"VADE_TARIHI"_s, QDate(2025, 1, 1));
        notes.post();
    } else if (change == u"edit") {
        notes.edit();
        notes.setValue(u"VADE_TARIHI"_s, QDate(2025, 1, 1));
        notes.post();
        // An edit changes one row in place: one dataChanged signal covering every column of row 1,
        // with no reset and no insert.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model->index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model->index(1, 3));
    } else if (change == u"remove") {
        notes.remove();
    } else if (change == u"filter") {
        const int amount = notes.fieldIndex(u"TUTAR"_s);
        // The filter keeps only negative amounts, which leaves the -12.50 note.
        notes.setFilter([amount](const fb::RowView &row) { return row.decimal(amount).units < 0; });
    } else if (change == u"close") {
        notes.close();
    } else if (change == u"reopen") {
        f->addNote(ayse, u"2025-02-02"_s, u"1.00"_s);
        notes.close();
        notes.open();
    }
    QCOMPARE(columnTexts(*model, 0), dates);
}

void TstUiDatasetTableModel::followsMasterAndExchangedDataset()
{
    // The second debtor has no notes, so the detail rows follow the master down to none.
    f->debtors->next();
    QCOMPARE(model->rowCount(), 0);
    f->debtors->first();
    QCOMPARE(model->rowCount(), 3);

    // The same columns over another dataset: the debtors have no VADE_TARIHI.
    noteSource->setDataset(f->debtors.get());
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->fieldIndex(0), -1);
    QCOMPARE(columnTexts(*model, 0), (QStringList{QString(), QString()}));

    // Signals of the dataset left behind reach the model no more.
    noteSource->setDataset(f->notes.get());
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    f->debtors->close();
    // Closing the debtors resets the model once, through the notes.
    QCOMPARE(reset.size(), 1); // the notes close with their master
    QCOMPARE(model->rowCount(), 0);
}

void TstUiDatasetTableModel::viewAndDatasetShareTheCurrentRow()
{
    fb::Dataset &notes = *f->notes;
    QItemSelectionModel selection(model.get());
    DatasetCurrentRowLink link(model.get(), &selection);
    // The link sets the view's current row from the dataset's current row as soon as it is built.
    QCOMPARE(selection.currentIndex().row(), notes.currentRow());

    selection.setCurrentIndex(model->index(2, 1), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(notes.currentRow(), 2);

    notes.first();
    QCOMPARE(selection.currentIndex(), model->index(0, 1)); // the column stays
    QVERIFY(selection.isRowSelected(0));

    // Closing the dataset leaves no current index, and reopening it puts the view back on the
    // first row.
    notes.close();
    QVERIFY(!selection.currentIndex().isValid());
    notes.open();
    QCOMPARE(selection.currentIndex().row(), 0);
}

void TstUiDatasetTableModel::failingPostKeepsViewOnDatasetRow()
{
    fb::DataSource debtorSource(f->debtors.get());
    DatasetTableModel debtorModel(&debtorSource, {{u"Borçlu Adı"_s, u"BORCLU"_s, {}}});
    QItemSelectionModel selection(&debtorModel);
    DatasetCurrentRowLink link(&debtorModel, &selection);
    // The responder records the error box instead of showing it, and gives it a default answer.
    ScopedMessageResponder messages;

    f->debtors->edit();
    f->debtors->setValue(u"BORCLU"_s, u"Adı yirmi harften çok daha uzun bir borçlu"_s);
    // Moving to row 1 makes the dataset post the pending edit, and that post fails here.
    selection.setCurrentIndex(debtorModel.index(1, 0), QItemSelectionModel::ClearAndSelect);

    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().at(0).icon, QMessageBox::Critical);
    QVERIFY(!messages.requests().at(0).text.isEmpty());
    // After the failure both the dataset and the view stay on row 0, and the edit stays open so
    // the user can correct it.
    QCOMPARE(f->debtors->currentRow(), 0);
    QCOMPARE(selection.currentIndex().row(), 0);
    QCOMPARE(f->debtors->state(), fb::Dataset::State::Edit);
}

QTEST_MAIN(TstUiDatasetTableModel)
#include "tst_ui_datasettablemodel.moc"
