/*
 * Tests MessageService::show, which either passes a message to the innermost
 * ScopedMessageResponder, to be recorded and answered, or shows a real QMessageBox. The tests
 * cover queued and default answers, nested responders, and Qt's standard button texts in Turkish
 * once TurkishTranslation is installed. The last test drives a real modal box from inside its own
 * event loop.
 */
#include "ui/MessageService.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/TurkishTranslation.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstUiMessageService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void responderRecordsAndAnswersInOrder();
    void nestedRespondersRestoreTheOuterOne();
    void qtButtonTextsAreTurkish();
    void realBoxShowsTextCaptionAndTurkishButtons_data();
    void realBoxShowsTextCaptionAndTurkishButtons();
};

void TstUiMessageService::responderRecordsAndAnswersInOrder()
{
    // No is the default answer; answerNext queues Yes for the very next request only.
    ScopedMessageResponder responder(QMessageBox::No);
    responder.answerNext(QMessageBox::Yes);

    QCOMPARE(MessageService::show(nullptr, u"Programdan çıkmak istiyor musunuz?"_s, u"Uyarı"_s,
                                  QMessageBox::Information, QMessageBox::Yes | QMessageBox::No),
             QMessageBox::Yes);
    // The second request finds the queue empty and gets the default No. It gives no buttons, so it
    // is recorded with Ok alone.
    QCOMPARE(MessageService::show(nullptr, u"Silinecek kayıt bulunamadı !"_s, u"Uyarı"_s, QMessageBox::Warning),
             QMessageBox::No);

    QCOMPARE(responder.requests().size(), 2);
    const MessageRequest &first = responder.requests().at(0);
    QCOMPARE(first.text, u"Programdan çıkmak istiyor musunuz?"_s);
    QCOMPARE(first.caption, u"Uyarı"_s);
    QCOMPARE(first.icon, QMessageBox::Information);
    QCOMPARE(first.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(responder.requests().at(1).buttons, QMessageBox::Ok);
}

void TstUiMessageService::nestedRespondersRestoreTheOuterOne()
{
    ScopedMessageResponder outer(QMessageBox::Ok);
    {
        // While the inner responder lives it takes every request, and the outer one records
        // nothing.
        ScopedMessageResponder inner(QMessageBox::Cancel);
        QCOMPARE(MessageService::show(nullptr, u"iç"_s, u"Bilgi"_s, QMessageBox::Information), QMessageBox::Cancel);
        QCOMPARE(inner.requests().size(), 1);
    }
    // The inner responder restored the outer one when it left scope, so this request goes to the
    // outer responder alone.
    QCOMPARE(MessageService::show(nullptr, u"dış"_s, u"Bilgi"_s, QMessageBox::Information), QMessageBox::Ok);
    QCOMPARE(outer.requests().size(), 1);
    QCOMPARE(outer.requests().at(0).text, u"dış"_s);
}

void TstUiMessageService::initTestCase()
{
    // QtTest runs initTestCase before every other slot, so the translation is in place for each
    // test that follows.
    QVERIFY(TurkishTranslation::install(*QCoreApplication::instance()));
}

// Qt 6.4 names the standard buttons in the context of QPlatformTheme.
void TstUiMessageService::qtButtonTextsAreTurkish()
{
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Evet"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), u"&Hayır"_s);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), u"Tamam"_s);
}

void TstUiMessageService::realBoxShowsTextCaptionAndTurkishButtons_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pressed");

    QTest::newRow("ok") << int(QMessageBox::Ok) << QStringList{u"Tamam"_s} << int(QMessageBox::Ok);
    QTest::newRow("yes-no") << int(QMessageBox::Yes | QMessageBox::No) << QStringList{u"Evet"_s, u"Hayır"_s}
                            << int(QMessageBox::No);
}

// A real modal box: read and pressed from inside its own event loop.
void TstUiMessageService::realBoxShowsTextCaptionAndTurkishButtons()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QFETCH(int, pressed);

    QString caption;
    QString text;
    QStringList buttonTexts;
    QPushButton *defaultButton = nullptr;
    // No responder is active, so show opens a real modal box and blocks. A zero-delay timer fires
    // inside that box's event loop, reads it and clicks a button to end it.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            buttonTexts.append(button->text().remove(u'&'));
        defaultButton = box->defaultButton();
        // A single Ok button must be the default; with Yes and No, Yes must be.
        QCOMPARE(defaultButton, box->button(QMessageBox::StandardButton(texts.size() == 1 ? QMessageBox::Ok
                                                                                          : QMessageBox::Yes)));
        box->button(QMessageBox::StandardButton(pressed))->click();
    });

    const auto answer = MessageService::show(nullptr, u"Kaydedilsin mi?"_s, u"Onay"_s, QMessageBox::Question,
                                             QMessageBox::StandardButtons(buttons));
    QCOMPARE(int(answer), pressed);
    QCOMPARE(caption, u"Onay"_s);
    QCOMPARE(text, u"Kaydedilsin mi?"_s);
    // Both lists are sorted so only the labels are compared, not the order in which the box lays
    // out its buttons.
    buttonTexts.sort();
    texts.sort();
    QCOMPARE(buttonTexts, texts);
    QVERIFY(defaultButton);
}

QTEST_MAIN(TstUiMessageService)
#include "tst_ui_messageservice.moc"
