// Reading a register's rows again once its transaction died with a lost
// connection: what was posted but never committed is gone, what is being
// typed stays. The loss is stood in for by rolling the transaction back,
// which leaves the server in the same state.

#include "SenetFixture.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstFbReload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedRowSurvives_data();
    void typedRowSurvives();
    void postedRowsThatWereNeverCommittedGo();
    void detailReadsForTheTypedMaster();

private:
    std::unique_ptr<SenetFixture> f;
    QList<qint64> m_debtors;
};

void TstFbReload::init()
{
    f = std::make_unique<SenetFixture>();
    m_debtors = {f->addDebtor(u"İLKER"_s), f->addDebtor(u"ZEYNEP"_s)};
    f->addNote(m_debtors[0], u"2025-02-01"_s, u"100"_s);
}

void TstFbReload::cleanup()
{
    f.reset();
}

void TstFbReload::typedRowSurvives_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<fb::Dataset::State>("afterReload");
    QTest::addColumn<int>("debtorsStored"); // committed after the post

    // The new debtor of "Kayıt Ekle": appended and posted empty, then typed
    // into; its insert went with the transaction, so the post inserts again.
    QTest::newRow("posted new row in edit") << u"appendPostEdit"_s << fb::Dataset::State::Insert << 3;
    QTest::newRow("committed row in edit") << u"edit"_s << fb::Dataset::State::Edit << 2;
    QTest::newRow("row never posted") << u"append"_s << fb::Dataset::State::Insert << 3;
}

void TstFbReload::typedRowSurvives()
{
    QFETCH(QString, start);
    QFETCH(fb::Dataset::State, afterReload);
    QFETCH(int, debtorsStored);

    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    if (start == u"edit"_s) {
        debtors.edit();
    } else {
        debtors.append();
        if (start == u"appendPostEdit"_s) {
            debtors.post();
            debtors.edit();
        }
    }
    const QVariant key = debtors.value(u"ID"_s);
    debtors.setValue(u"BORCLU"_s, u"YAZILAN"_s);

    f->tr->rollbackRetaining();
    debtors.reloadKeepingEdit();

    QCOMPARE(debtors.state(), afterReload);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"YAZILAN"_s);
    QCOMPARE(debtors.value(u"ID"_s), key);
    QCOMPARE(debtors.recordCount(), 2);

    debtors.post();
    f->tr->commitRetaining();
    QCOMPARE(f->countElsewhere(u"SENET_BORCLU"_s), debtorsStored);
    QVERIFY(debtors.locate(u"ID"_s, key));
    QCOMPARE(debtors.text(u"BORCLU"_s), u"YAZILAN"_s);
}

void TstFbReload::postedRowsThatWereNeverCommittedGo()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.last();
    const QVariant current = debtors.value(u"ID"_s);
    debtors.append();
    debtors.setValue(u"BORCLU"_s, u"KAYBOLAN"_s);
    debtors.post();
    debtors.first();
    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"DEĞİŞEN"_s);
    debtors.post();
    debtors.last();
    QCOMPARE(debtors.recordCount(), 3);

    f->tr->rollbackRetaining();
    debtors.reloadKeepingEdit();

    QCOMPARE(debtors.state(), fb::Dataset::State::Browse);
    QCOMPARE(debtors.recordCount(), 2);
    QVERIFY(!debtors.locate(u"BORCLU"_s, u"KAYBOLAN"_s));
    QVERIFY(debtors.locate(u"ID"_s, m_debtors[0]));
    QCOMPARE(debtors.text(u"BORCLU"_s), u"İLKER"_s);
    QVERIFY(debtors.locate(u"ID"_s, current));
}

void TstFbReload::detailReadsForTheTypedMaster()
{
    fb::Dataset &debtors = *f->debtors;
    fb::Dataset &notes = *f->notes;
    debtors.open();
    QVERIFY(debtors.locate(u"ID"_s, m_debtors[0]));
    notes.insert();
    notes.setValue(u"SENET_BORCLU_ID"_s, m_debtors[0]);
    notes.setValue(u"TUTAR"_s, 7);
    notes.post();
    notes.insert();
    notes.setValue(u"SENET_BORCLU_ID"_s, m_debtors[0]);
    notes.setValue(u"TUTAR"_s, 9);
    QCOMPARE(notes.recordCount(), 2);

    f->tr->rollbackRetaining();
    debtors.reloadKeepingEdit();
    notes.reloadKeepingEdit();

    // The note posted since the commit is gone; the one being typed stays.
    QCOMPARE(notes.recordCount(), 1);
    QCOMPARE(notes.state(), fb::Dataset::State::Insert);
    QCOMPARE(notes.number(u"TUTAR"_s), 9.0);
    notes.post();
    QCOMPARE(notes.recordCount(), 2);
}

QTEST_MAIN(TstFbReload)
#include "tst_fb_reload.moc"
