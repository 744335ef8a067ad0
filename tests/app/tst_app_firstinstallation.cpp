/*
 * Drives the first-installation dialog through its four line edits and its OK and Cancel buttons,
 * finding each by object name. The data-driven confirm test fills company, user, password and
 * repeat, then clicks OK. It then expects one of two outcomes. Either no message, an Accepted
 * result and an account whose code and name are trimmed but whose password is untouched, or
 * exactly one warning with the row's text, the dialog still visible and the named field focused. A
 * separate test checks that Cancel leaves the dialog Rejected even with text entered.
 */
#include "app/FirstInstallationDialog.h"
#include "ui/ScopedMessageResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestFirstInstallationDialog : public QObject
{
    Q_OBJECT
private slots:
    void confirm_data();
    void confirm();
    void cancelGivesNoAccount();
};

// The rows pin down trimming and comparison. " FİRMA " and " AYŞE" must come back trimmed while "
// p " keeps its blanks. A company of only blanks counts as empty and focuses company. "parola"
// against "Parola" shows the repeat check is case-sensitive and focuses repeat.
void TestFirstInstallationDialog::confirm_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    // The last column is the object name of the field that must hold the focus after a refusal; it
    // is empty for accepted rows.
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focused");

    QTest::newRow("complete") << u"FİRMA"_s << u"AYŞE"_s << u"Şifre 1"_s << u"Şifre 1"_s << QString() << QString();
    QTest::newRow("blanks around code and name")
        << u" FİRMA "_s << u" AYŞE"_s << u" p "_s << u" p "_s << QString() << QString();
    QTest::newRow("no company") << u"  "_s << u"AYŞE"_s << u"p"_s << u"p"_s
                                << u"Firma kodu boş bırakılamaz."_s << u"company"_s;
    QTest::newRow("no user") << u"FİRMA"_s << QString() << u"p"_s << u"p"_s
                             << u"Kullanıcı adı boş bırakılamaz."_s << u"user"_s;
    QTest::newRow("no password") << u"FİRMA"_s << u"AYŞE"_s << QString() << QString()
                                 << u"Şifre boş bırakılamaz."_s << u"password"_s;
    QTest::newRow("passwords differ in case") << u"FİRMA"_s << u"AYŞE"_s << u"parola"_s << u"Parola"_s
                                              << u"Girilen iki şifre aynı değil."_s << u"repeat"_s;
}

void TestFirstInstallationDialog::confirm()
{
    QFETCH(QString, company);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    // Made before the dialog, so any message box raised by the OK click lands in requests() for
    // the checks below.
    ScopedMessageResponder messages;
    FirstInstallationDialog dialog(u"/tmp/Veri"_s);
    // Shown so that visibility and focus after the click can be checked.
    dialog.show();
    dialog.findChild<QLineEdit *>(u"company"_s)->setText(company);
    dialog.findChild<QLineEdit *>(u"user"_s)->setText(user);
    dialog.findChild<QLineEdit *>(u"password"_s)->setText(password);
    dialog.findChild<QLineEdit *>(u"repeat"_s)->setText(repeat);

    dialog.findChild<QPushButton *>(u"ok"_s)->click();

    if (message.isEmpty()) {
        QVERIFY(messages.requests().isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const InstallationAccount account = dialog.account();
        QCOMPARE(account.companyCode, company.trimmed());
        QCOMPARE(account.userName, user.trimmed());
        QCOMPARE(account.password, password); // blanks in a password are part of it
        return;
    }
    // Exactly one message per refusal: the first empty or mismatched field stops the check.
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().text, message);
    QCOMPARE(messages.requests().first().caption, u"Uyarı"_s);
    QVERIFY(dialog.isVisible());
    // Compared by object name, since the data row names the field rather than holding a pointer.
    QCOMPARE(dialog.focusWidget()->objectName(), focused);
}

void TestFirstInstallationDialog::cancelGivesNoAccount()
{
    FirstInstallationDialog dialog(u"/tmp/Veri"_s);
    dialog.show();
    dialog.findChild<QLineEdit *>(u"company"_s)->setText(u"FİRMA"_s);
    // Only the result is checked; text in company does not turn Cancel into acceptance.
    dialog.findChild<QPushButton *>(u"cancel"_s)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestFirstInstallationDialog)
#include "tst_app_firstinstallation.moc"
