/*
 * Wires the database's connectionLost signal to a retry timer and the "Yeniden Bağlan" command,
 * and reloads the register once a reconnect succeeds. A loss enables the command, shows the status
 * text and starts the timer. Each timer tick, or the command, calls reconnect. On success,
 * reconnect stops the timer, disables the command, clears the status bar, has RegisterReconnection
 * read the rows again and then settles the edit cycle. `m_reconnecting` keeps a second reconnect
 * from starting while one is still running.
 */
#include "ConnectionRecovery.h"

#include "data/RegisterReconnection.h"
#include "data/TFrm_DataModule.h"
#include "fb/Error.h"
#include "register/RegisterEditCycle.h"
#include "ui/ConnectionLossText.h"
#include "ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

using namespace Qt::StringLiterals;

ConnectionRecovery::ConnectionRecovery(TFrm_DataModule &data, RegisterEditCycle &cycle, QAction *command,
                                       QMainWindow *window)
    : QObject(window)
    , m_data(data)
    , m_cycle(cycle)
    , m_command(command)
    , m_window(window)
{
    // Disabled until the first loss, since the connection is up when this object is built.
    m_command->setEnabled(false);
    m_retry.setInterval(RetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &ConnectionRecovery::retryQuietly);
    connect(&m_data.Database, &fb::Database::connectionLost, this, &ConnectionRecovery::connectionLost);
}

void ConnectionRecovery::reconnectNow()
{
    if (m_data.Database.isConnectionLost())
        reconnect(false);
}

// Reached from inside the failing call: only what needs no server happens here.
void ConnectionRecovery::connectionLost()
{
    m_command->setEnabled(true);
    m_window->statusBar()->showMessage(statusText);
    // start() restarts a timer that is already running, so repeated losses still leave a single
    // 3000 ms cycle.
    m_retry.start();
}

void ConnectionRecovery::retryQuietly()
{
    // Closed meanwhile (the program is ending): nothing to attach again.
    if (!m_data.Database.isConnectionLost()) {
        m_retry.stop();
        m_command->setEnabled(false);
        m_window->statusBar()->clearMessage();
        return;
    }
    // Not under a message box or an open menu: the command that showed it
    // is still on its way out and must find its rows as it left them.
    if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return;
    if (QApplication::activePopupWidget() != nullptr)
        return;
    reconnect(true);
}

void ConnectionRecovery::reconnect(bool quiet)
{
    // A call made while a reconnect is still running, for example from a nested event loop,
    // returns at once.
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    try {
        m_data.Database.reconnect();
    } catch (const fb::Error &error) {
        // Cleared before the warning so that a later tick or the command can try again; the timer
        // keeps running.
        m_reconnecting = false;
        if (!quiet) {
            MessageService::show(m_window,
                                 u"Sunucuya hâlâ bağlanılamıyor; program denemeyi sürdürüyor.\n\n"_s
                                     + error.message(),
                                 u"Uyarı"_s, QMessageBox::Warning);
        }
        return;
    }
    m_retry.stop();
    m_command->setEnabled(false);
    m_window->statusBar()->clearMessage();
    reloadRegister();
    // Cleared only after the reload and its messages have finished, so no other reconnect can
    // start in between.
    m_reconnecting = false;
}

void ConnectionRecovery::reloadRegister()
{
    RegisterReconnection reconnection(m_data);
    QString account;
    try {
        account = reconnection.reload();
    } catch (const fb::Error &error) {
        // A failed reload is reported and the edit cycle is not settled; the connection itself
        // stays up.
        MessageService::show(m_window, ConnectionLossText::of(error), QApplication::applicationDisplayName(),
                             QMessageBox::Critical);
        return;
    }
    // Settled only after a successful reload, and told whether the register was being edited.
    m_cycle.settleAfterReconnect(reconnection.isRegisterEditing());
    MessageService::show(m_window, account, u"Bilgi"_s, QMessageBox::Information);
}
