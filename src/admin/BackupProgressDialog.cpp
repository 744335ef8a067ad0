/*
 * Runs the given work on a QThread created the first time the dialog is shown, and keeps the
 * dialog open until that thread finishes. The worker sends each line to the GUI thread through a
 * queued call and shares only the atomic cancel flag and m_outcome with the dialog. m_outcome is
 * read only after the thread has been waited for. The button, Escape and the close box only raise
 * the flag; the dialog closes from workEnded.
 */
#include "BackupProgressDialog.h"

#include "data/SetupError.h"
#include "fb/Error.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A long database reports thousands of lines; the newest are what matter.
constexpr int KeptLines = 2000;

} // namespace

BackupProgressDialog::BackupProgressDialog(const QString &title, Work work, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_work(std::move(work))
    , m_lines(new QPlainTextEdit(this))
    , m_cancel(new QPushButton(u"Vazgeç"_s, this))
{
    setWindowTitle(title);
    setModal(true);
    m_lines->setReadOnly(true);
    // Older lines drop off once 2000 are held.
    m_lines->setMaximumBlockCount(KeptLines);
    m_lines->setMinimumSize(560, 260);
    m_lines->setFocusPolicy(Qt::NoFocus);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(m_cancel, &QPushButton::clicked, this, &BackupProgressDialog::cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lines);
    layout->addWidget(buttons);
    m_cancel->setFocus();
}

BackupProgressDialog::~BackupProgressDialog()
{
    // If the dialog is destroyed while the work still runs, the flag is raised and the destructor
    // blocks until the thread returns, so the work never outlives the members it uses.
    if (m_thread) {
        m_cancelled = true;
        m_thread->wait();
    }
}

BackupProgressDialog::Outcome BackupProgressDialog::run(const QString &title, Work work, QWidget *parent)
{
    BackupProgressDialog dialog(title, std::move(work), parent);
    // exec() returns only after workEnded calls done(), because reject() only cancels.
    dialog.exec();
    return dialog.outcome();
}

void BackupProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A second show leaves the running thread alone, so one dialog never starts the work twice.
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        const auto report = [this](const QString &line) {
            // Queued so that appendLine runs on the GUI thread while the worker keeps going.
            QMetaObject::invokeMethod(this, [this, line] { appendLine(line); }, Qt::QueuedConnection);
        };
        Outcome outcome;
        try {
            // outcome starts out as Failed, so a caught exception keeps Failed and adds its
            // message.
            outcome.result = m_work(m_cancelled, report) ? Result::Finished : Result::Cancelled;
        } catch (const SetupError &error) {
            outcome.failure = error.message();
        } catch (const fb::Error &error) {
            outcome.failure = error.message();
        }
        m_outcome = outcome;
    });
    // Parented to the dialog so the QThread object is deleted along with it.
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &BackupProgressDialog::workEnded);
    m_thread->start();
}

void BackupProgressDialog::reject()
{
    cancel();
}

void BackupProgressDialog::appendLine(const QString &line)
{
    m_lines->appendPlainText(line);
}

void BackupProgressDialog::cancel()
{
    // A second press, or Escape after the first, adds no further line.
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_cancel->setEnabled(false);
    appendLine(u"İptal ediliyor..."_s);
}

void BackupProgressDialog::workEnded()
{
    // finished is emitted just before the thread ends; wait() makes sure it has returned before
    // m_outcome is read and m_thread is cleared.
    m_thread->wait();
    m_thread = nullptr;
    // Failed closes as Rejected, while Finished and Cancelled close as Accepted; run() returns
    // outcome() either way.
    done(m_outcome.result == Result::Failed ? QDialog::Rejected : QDialog::Accepted);
}
