// An error escaping a slot or an event handler reaches the user as a message
// box and the program goes on, instead of ending in std::terminate.

#include "fb/Error.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/SenetApplication.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Throws what it is given from its event handler, as a grid or a command does
// when the database fails under it.
class ThrowingObject : public QObject
{
public:
    std::function<void()> failure;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            failure();
        return QObject::event(event);
    }
};

} // namespace

class TestSenetApplication : public QObject
{
    Q_OBJECT
private slots:
    void escapingErrorIsShown_data();
    void escapingErrorIsShown();
    void errorFromTimerSlotIsShown();
    void repeatedFailureIsShownOnce();
};

void TestSenetApplication::escapingErrorIsShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shownStart");

    QTest::newRow("lost connection")
        << u"lost"_s << u"Veritabanı sunucusuyla bağlantı koptu. Yazdıklarınız ekranda duruyor"_s;
    QTest::newRow("database refusal") << u"refusal"_s << u"violation of FOREIGN KEY constraint"_s;
    QTest::newRow("other exception") << u"other"_s << u"Beklenmeyen bir hata oluştu:\n\nbad_alloc"_s;
}

void TestSenetApplication::escapingErrorIsShown()
{
    QFETCH(QString, kind);
    QFETCH(QString, shownStart);
    ScopedMessageResponder responder;
    ThrowingObject object;
    object.failure = [kind] {
        if (kind == u"lost"_s)
            throw fb::Error::connectionLost();
        if (kind == u"refusal"_s)
            throw fb::Error(u"violation of FOREIGN KEY constraint"_s);
        throw std::runtime_error("bad_alloc");
    };

    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);

    QCOMPARE(responder.requests().size(), 1);
    QVERIFY2(responder.requests().at(0).text.startsWith(shownStart), qPrintable(responder.requests().at(0).text));
    QCOMPARE(responder.requests().at(0).icon, QMessageBox::Critical);
}

void TestSenetApplication::errorFromTimerSlotIsShown()
{
    ScopedMessageResponder responder;
    bool after = false;
    QTimer::singleShot(0, this, [] { throw fb::Error(u"deadlock"_s); });
    QTimer::singleShot(10, this, [&after] { after = true; });

    QTRY_VERIFY(after); // the event loop went on
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().at(0).text, u"deadlock"_s);
}

// A view that cannot read its rows fails on every repaint.
void TestSenetApplication::repeatedFailureIsShownOnce()
{
    ScopedMessageResponder responder;
    ThrowingObject object;
    object.failure = [] { throw fb::Error(u"Error reading data from the connection."_s); };
    for (int repaint = 0; repaint < 3; ++repaint) {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&object, &event);
    }
    // Another kind of failure is still shown.
    object.failure = [] { throw fb::Error(u"lock conflict"_s); };
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);

    QCOMPARE(responder.requests().size(), 2);
    QCOMPARE(responder.requests().at(0).text, u"Error reading data from the connection."_s);
    QCOMPARE(responder.requests().at(1).text, u"lock conflict"_s);
}

int main(int argc, char **argv)
{
    SenetApplication app(argc, argv);
    TestSenetApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_senetapplication.moc"
