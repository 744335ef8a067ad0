#pragma once

#include "fb/BackupRun.h"

#include <QDialog>

#include <atomic>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QThread;

// Runs one backup or restore on a thread of its own while the window stays
// responsive, showing each line the database service reports. "Vazgeç"
// asks the work to stop; the dialog stays until the work has really ended,
// so nothing is left running behind it.
class BackupProgressDialog : public QDialog
{
    Q_OBJECT
public:
    // The work returns false when it stopped on `cancelled`, and throws
    // SetupError or fb::Error when it failed. It must not touch a widget.
    using Work = std::function<bool(const std::atomic_bool &cancelled, const fb::BackupRun::LineHandler &progress)>;

    enum class Result { Finished, Cancelled, Failed };

    struct Outcome
    {
        Result result = Result::Failed;
        QString failure; // the Turkish message of a failed run
    };

    BackupProgressDialog(const QString &title, Work work, QWidget *parent = nullptr);
    ~BackupProgressDialog() override;

    static Outcome run(const QString &title, Work work, QWidget *parent);

    Outcome outcome() const { return m_outcome; }
    QPlainTextEdit *lines() const { return m_lines; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    void reject() override; // Escape and the close box cancel as "Vazgeç" does

protected:
    void showEvent(QShowEvent *event) override;

private:
    void appendLine(const QString &line);
    void cancel();
    void workEnded();

    Work m_work;
    std::atomic_bool m_cancelled = false;
    Outcome m_outcome;
    QThread *m_thread = nullptr;
    QPlainTextEdit *m_lines;
    QPushButton *m_cancel;
};
