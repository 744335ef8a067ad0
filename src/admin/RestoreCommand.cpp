/*
 * Runs a restore as a fixed sequence in run(): choose the database, settle the company's unsaved
 * changes, pick a file, restore it beside the current database under a progress dialog, confirm,
 * then swap it in. Each step that answers false or empty ends the command with nothing replaced.
 * putInPlace() releases the connection through BackupSubjects before the swap and reopens it
 * afterwards whether or not the swap succeeded.
 */
#include "RestoreCommand.h"

#include "AdminMessages.h"
#include "BackupFileName.h"
#include "BackupProgressDialog.h"
#include "BackupSubjects.h"
#include "DatabaseChoiceDialog.h"

#include "data/DatabaseRestore.h"
#include "data/SetupError.h"
#include "fb/Error.h"
#include "ui/FileDialogService.h"
#include "ui/MessageService.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString Title = u"Geri Yükle"_s;

} // namespace

RestoreCommand::RestoreCommand(BackupSubjects &subjects, QWidget *window, Hooks hooks)
    : m_subjects(subjects)
    , m_window(window)
    , m_hooks(std::move(hooks))
{
}

void RestoreCommand::run()
{
    const auto kind = DatabaseChoiceDialog::ask(Title, m_subjects.companyCode(), m_window);
    if (!kind)
        return;
    // Only the company has a settling hook; a registry restore goes on without one.
    if (*kind == DatabaseKind::Company && !m_hooks.settleCompany())
        return;
    const QString file = FileDialogService::openFileName(
        m_window, {u"Geri Yüklenecek Yedek Dosyası"_s,
                   {u"Yedek dosyaları (*.%1 *.gbk)"_s.arg(BackupFileName::suffix), u"Tüm dosyalar (*)"_s},
                   BackupFileName::suffix});
    if (file.isEmpty())
        return;
    DatabaseRestore restore(m_subjects.params(*kind), *kind);
    if (!prepare(restore, file) || !confirmed(*kind, file))
        return;
    putInPlace(restore, *kind);
}

bool RestoreCommand::prepare(DatabaseRestore &restore, const QString &file)
{
    // The job receives the dialog's cancel flag and line handler and passes them to
    // DatabaseRestore::prepare.
    const auto outcome = BackupProgressDialog::run(
        Title,
        [&restore, file](const std::atomic_bool &cancelled, const fb::BackupRun::LineHandler &progress) {
            return restore.prepare(file, cancelled, progress);
        },
        m_window);
    switch (outcome.result) {
    case BackupProgressDialog::Result::Finished:
        return true;
    case BackupProgressDialog::Result::Cancelled:
        AdminMessages::information(m_window, u"Geri yükleme iptal edildi; hiçbir şey değişmedi."_s);
        return false;
    case BackupProgressDialog::Result::Failed:
        AdminMessages::warning(m_window, outcome.failure);
        return false;
    }
    // Reached only with a value outside the enum; it counts as not prepared.
    return false;
}

bool RestoreCommand::confirmed(DatabaseKind::Kind kind, const QString &file)
{
    // Names the checked backup, what will be replaced and the path of the current database file.
    const QString question =
        u"Yedek dosyası denetlendi:\n%1\n\n%2 bu yedekteki ile değiştirilecek:\n%3\n\n"
        "Şimdiki veri tabanı silinmez, yanında tarihli bir adla saklanır. Devam edilsin mi?"_s.arg(
            QDir::toNativeSeparators(file), m_subjects.describe(kind),
            QDir::toNativeSeparators(m_subjects.params(kind).path));
    return MessageService::show(m_window, question, u"Onay"_s, QMessageBox::Question,
                                QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void RestoreCommand::putInPlace(DatabaseRestore &restore, DatabaseKind::Kind kind)
{
    // The program's own connection would count as a desk still using the file.
    m_subjects.release(kind);
    // Stays empty unless putInPlace returns the name under which the old file was kept.
    QString kept;
    QString refusal;
    // Both error types become one refusal text, so the reopen below runs in every case and the
    // program connects again whether the swap happened or not.
    try {
        kept = restore.putInPlace();
    } catch (const SetupError &error) {
        refusal = error.message();
    } catch (const fb::Error &error) {
        refusal = error.message();
    }
    try {
        m_subjects.reopen(kind);
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(m_window, error);
        // If reopening fails the outcome of the swap is not reported.
        return;
    }
    // Runs after a refusal too, since the company connection was closed and opened again either
    // way.
    if (kind == DatabaseKind::Company)
        m_hooks.showCompany();
    if (!refusal.isEmpty()) {
        AdminMessages::warning(m_window, refusal + u"\nGeri yükleme yapılmadı."_s);
        return;
    }
    AdminMessages::information(m_window, u"Yedek geri yüklendi.\nEski veri tabanı şu adla saklandı:\n%1"_s.arg(
                                             QDir::toNativeSeparators(kept)));
}
