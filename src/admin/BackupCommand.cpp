/*
 * Runs the backup command as a chain of steps, and the person can back out at each one: choosing
 * the database, settling unsaved company changes, picking a file, then running the backup inside
 * the progress dialog. The connection parameters and the file name are copied into the work, so
 * the worker thread touches neither BackupSubjects nor any widget. Each of the three outcomes ends
 * with its own message.
 */
#include "BackupCommand.h"

#include "AdminMessages.h"
#include "BackupFileName.h"
#include "BackupProgressDialog.h"
#include "BackupSubjects.h"
#include "DatabaseChoiceDialog.h"

#include "data/DatabaseBackup.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"Yedekle"_s;

// Uses the documents folder, or the home folder when none is reported or it does not exist, joined
// with a name stamped with the current time.
QString proposedPath(const BackupSubjects &subjects, DatabaseKind::Kind kind)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(
        BackupFileName::proposed(kind, subjects.companyCode(), QDateTime::currentDateTime()));
}

} // namespace

BackupCommand::BackupCommand(BackupSubjects &subjects, QWidget *window, std::function<bool()> settleCompany)
    : m_subjects(subjects)
    , m_window(window)
    , m_settleCompany(std::move(settleCompany))
{
}

void BackupCommand::run()
{
    const auto kind = DatabaseChoiceDialog::ask(Title, m_subjects.companyCode(), m_window);
    if (!kind)
        return;
    // Only the company database needs settling first; the registry goes straight to the file
    // dialog.
    if (*kind == DatabaseKind::Company && !m_settleCompany())
        return;
    SaveFileRequest request{u"Yedek Dosyası"_s, proposedPath(m_subjects, *kind),
                            {u"Yedek dosyaları (*.%1)"_s.arg(BackupFileName::suffix), u"Tüm dosyalar (*)"_s},
                            BackupFileName::suffix};
    request.askBeforeReplacing = true;
    const QString file = FileDialogService::saveFileName(m_window, request);
    if (file.isEmpty())
        return;
    // Copied by value before the work starts, so the running backup needs nothing from m_subjects.
    const fb::ConnectionParams database = m_subjects.params(*kind);
    const auto outcome = BackupProgressDialog::run(
        Title,
        [database, file](const std::atomic_bool &cancelled, const fb::BackupRun::LineHandler &progress) {
            // The file dialog has had the person's yes to replacing a file.
            return DatabaseBackup(database, BackupDestination::Existing::Replace).run(file, cancelled, progress);
        },
        m_window);
    switch (outcome.result) {
    case BackupProgressDialog::Result::Finished:
        AdminMessages::information(m_window, u"Yedek alındı ve denetlendi:\n%1"_s.arg(file));
        return;
    case BackupProgressDialog::Result::Cancelled:
        AdminMessages::information(m_window, u"Yedekleme iptal edildi; hiçbir dosya değişmedi."_s);
        return;
    case BackupProgressDialog::Result::Failed:
        // `failure` holds the message the dialog caught from a SetupError or fb::Error.
        MessageService::show(m_window, outcome.failure, u"Hata"_s, QMessageBox::Critical);
        return;
    }
}
