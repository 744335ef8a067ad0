/*
 * Asks the user for file names through QFileDialog, or through a responder function when one is
 * set, such as in tests. The responders sit in function-local statics. setResponder() and
 * setOpenResponder() install a new one and return the old, so a caller can restore it.
 * saveFileName() asks the overwrite question itself, around either source of names, and offers the
 * choice again after a "No".
 */
#include "FileDialogService.h"

#include "MessageService.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

FileDialogService::Responder &currentFileResponder()
{
    static FileDialogService::Responder responder;
    return responder;
}

FileDialogService::OpenResponder &currentOpenResponder()
{
    static FileDialogService::OpenResponder responder;
    return responder;
}

bool replaceAgreed(QWidget *parent, const QString &fileName)
{
    // The buttons are No and Yes, and only Yes agrees. Any other answer, such as closing the box,
    // counts as a refusal.
    return MessageService::show(parent,
                                u"'%1' zaten var. Üzerine yazılsın mı?"_s.arg(QDir::toNativeSeparators(fileName)),
                                u"Onay"_s, QMessageBox::Question, QMessageBox::No | QMessageBox::Yes)
        == QMessageBox::Yes;
}

} // namespace

QString FileDialogService::saveFileName(QWidget *parent, const SaveFileRequest &request)
{
    // "No" to the question offers the dialog again, at the name refused.
    SaveFileRequest asked = request;
    for (;;) {
        const QString chosen = chooseSaveFileName(parent, asked);
        // An empty name means the choice was cancelled and is returned as is. A name is also
        // returned at once when no confirmation is asked, when no file exists there, or when the
        // user agrees to replace it.
        if (chosen.isEmpty() || !asked.askBeforeReplacing || !QFileInfo::exists(chosen)
            || replaceAgreed(parent, chosen))
            return chosen;
        // The next dialog opens at the refused name, so the user can edit it rather than retype
        // it.
        asked.fileName = chosen;
    }
}

QString FileDialogService::chooseSaveFileName(QWidget *parent, const SaveFileRequest &request)
{
    // A responder that is set answers in place of the dialog. Its answer still passes through the
    // overwrite question in saveFileName().
    if (const Responder &responder = currentFileResponder())
        return responder(request);

    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog's own overwrite question is turned off, so saveFileName() asks only once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without an extension takes the one of the chosen type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // Given "CSV dosyası (*.csv)", "*." is found and the text after it is "csv)". The part
        // before ')' gives "csv". With several patterns, the last one wins.
        const qsizetype star = filter.lastIndexOf(QStringLiteral("*."));
        if (star >= 0)
            dialog.setDefaultSuffix(filter.mid(star + 2).section(QLatin1Char(')'), 0, 0));
    });
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A cancelled dialog, or an accepted one with nothing selected, gives an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogService::Responder FileDialogService::setResponder(Responder responder)
{
    // The previous responder is handed back, so the caller can put it back.
    return std::exchange(currentFileResponder(), std::move(responder));
}

QString FileDialogService::openFileName(QWidget *parent, const OpenFileRequest &request)
{
    // An open responder is not followed by any question, because an open needs no confirmation.
    if (const OpenResponder &responder = currentOpenResponder())
        return responder(request);

    QFileDialog dialog(parent, request.caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.nameFilters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogService::OpenResponder FileDialogService::setOpenResponder(OpenResponder responder)
{
    return std::exchange(currentOpenResponder(), std::move(responder));
}
