// Two desks working on one company through a Firebird server, each through
// the register's own commands: what the second desk meets while the first
// holds a debtor's row, and that neither loses what was typed.

#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "register/RegisterEditCycle.h"
#include "settings/DatabasePaths.h"
#include "ui/ScopedMessageResponder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One program instance: its data module on the served company and the
// register's edit cycle over it.
struct Desk
{
    Desk(const QString &user, const QString &password, const QString &companyFile)
        : data(user, password)
        , cycle(data)
    {
        data.openDatabase(companyFile);
        data.openMainWindowDatasets();
    }

    void type(const QString &field, const QString &value)
    {
        data.Tbl_Senet_Borclu.setValue(field, value);
        cycle.setKayit_Degisti(1);
    }

    TFrm_DataModule data;
    RegisterEditCycle cycle;
};

} // namespace

class tst_server_register : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void secondDeskMeetsTheLockAndKeepsItsTyping();

private:
    QTemporaryDir m_dir;
    QString m_user, m_password, m_companyFile;
};

void tst_server_register::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    const QString folder = m_dir.path() + u"/kurulum"_s;
    const InstallationResult installation =
        Installation(m_user, m_password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    m_companyFile = DatabasePaths::companyDatabase(server + u':' + folder, installation.dataYol);

    Desk setup(m_user, m_password, m_companyFile);
    setup.data.Tbl_Senet_Borclu.append();
    setup.data.Tbl_Senet_Borclu.setValue(u"BORCLU"_s, u"IŞIL ÖZTÜRK"_s);
    setup.data.Tbl_Senet_Borclu.post();
    QVERIFY(setup.cycle.kaydet());
}

void tst_server_register::secondDeskMeetsTheLockAndKeepsItsTyping()
{
    Desk first(m_user, m_password, m_companyFile);
    Desk second(m_user, m_password, m_companyFile);

    // The first desk changes the debtor and moves on: its change is written
    // but not saved, so the row stays locked by it.
    first.cycle.kayitDegistir();
    first.type(u"ADRES_1"_s, u"BİRİNCİ MASA"_s);
    first.data.Tbl_Senet_Borclu.post();

    second.cycle.kayitDegistir();
    second.type(u"ADRES_1"_s, u"İKİNCİ MASA"_s);
    {
        ScopedMessageResponder responder;
        QVERIFY(!second.cycle.kaydet());
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).icon, QMessageBox::Critical);
        QVERIFY(responder.requests().at(0).text.startsWith(
            u"Bu kayıt başka bir kullanıcı tarafından değiştirilmiş ve henüz kaydedilmemiş."_s));
    }
    // Nothing typed at the second desk is lost: the edit is still open with it.
    QCOMPARE(second.data.Tbl_Senet_Borclu.state(), fb::Dataset::State::Edit);
    QCOMPARE(second.data.Tbl_Senet_Borclu.text(u"ADRES_1"_s), u"İKİNCİ MASA"_s);
    QCOMPARE(second.cycle.Kayit_Degisti(), 1);
    QVERIFY(second.cycle.isDebtorPanelEnabled());

    // Once the first desk saves, the second desk's Kaydet no longer waits
    // but meets the saved change: it keeps its typing and writes nothing
    // over the first desk's address until it has seen it.
    QVERIFY(first.cycle.kaydet());
    {
        ScopedMessageResponder responder(QMessageBox::No);
        QVERIFY(!second.cycle.kaydet());
        QCOMPARE(responder.requests().size(), 1);
        QCOMPARE(responder.requests().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(second.data.Tbl_Senet_Borclu.text(u"ADRES_1"_s), u"İKİNCİ MASA"_s);
    QCOMPARE(second.cycle.Kayit_Degisti(), 1);
    {
        ScopedMessageResponder responder(QMessageBox::Yes);
        QVERIFY(!second.cycle.kaydet());
    }
    QCOMPARE(second.data.Tbl_Senet_Borclu.text(u"ADRES_1"_s), u"BİRİNCİ MASA"_s);
    {
        // Nothing else is pending: saving it first changes nothing.
        ScopedMessageResponder responder(QMessageBox::Yes);
        second.cycle.kayitDegistir();
    }
    second.type(u"ADRES_1"_s, u"İKİNCİ MASA"_s);
    {
        ScopedMessageResponder responder;
        QVERIFY(second.cycle.kaydet());
        QVERIFY(responder.requests().isEmpty());
    }
    first.data.Tbl_Senet_Borclu.fullRefresh();
    QCOMPARE(first.data.Tbl_Senet_Borclu.text(u"ADRES_1"_s), u"İKİNCİ MASA"_s);
    QCOMPARE(second.cycle.Kayit_Degisti(), 0);
}

QTEST_MAIN(tst_server_register)
#include "tst_server_register.moc"
