#include "SenetApplication.h"

#include "ConnectionLossText.h"
#include "MessageService.h"

#include "fb/Error.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 RepeatQuietMs = 10000;

} // namespace

SenetApplication::SenetApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool SenetApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const fb::Error &error) {
        report(ConnectionLossText::of(error));
    } catch (const std::exception &error) {
        report(u"Beklenmeyen bir hata oluştu:\n\n"_s + QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void SenetApplication::report(const QString &text)
{
    const bool repeated = text == m_lastText && m_lastReport.isValid() && m_lastReport.elapsed() < RepeatQuietMs;
    m_lastText = text;
    m_lastReport.start();
    // The box runs an event loop of its own; what fails while it is open (a
    // timer, a repaint) goes to the diagnostic output instead of piling up
    // boxes.
    if (m_reporting || repeated) {
        qCritical("%s", qUtf8Printable(text));
        return;
    }
    m_reporting = true;
    MessageService::show(activeWindow(), text, applicationDisplayName(), QMessageBox::Critical);
    m_reporting = false;
}
