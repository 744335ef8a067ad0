#pragma once

#include <QObject>
#include <QTimer>

class QAction;
class QMainWindow;
class RegisterEditCycle;
class TFrm_DataModule;

// Keeps the main window working while the database server is out of reach:
// the status bar says so, the connection is tried again every few seconds
// without a word and "Yeniden Bağlan" tries at once. Once it is back the
// register reads its rows again, keeping what is being typed, and the user
// hears what never reached the server.
class ConnectionRecovery : public QObject
{
    Q_OBJECT
public:
    static inline const QString statusText = QStringLiteral("Sunucu bağlantısı yok — yeniden deneniyor…");
    static constexpr int RetryIntervalMs = 3000;

    // `command` is "Yeniden Bağlan", usable only while the connection is lost.
    ConnectionRecovery(TFrm_DataModule &data, RegisterEditCycle &cycle, QAction *command, QMainWindow *window);

    // "Yeniden Bağlan": tries at once and says why when the server still
    // cannot be reached.
    void reconnectNow();

private:
    void connectionLost();
    void retryQuietly();
    void reconnect(bool quiet);
    void reloadRegister();

    TFrm_DataModule &m_data;
    RegisterEditCycle &m_cycle;
    QAction *m_command;
    QMainWindow *m_window;
    QTimer m_retry;
    bool m_reconnecting = false;
};
