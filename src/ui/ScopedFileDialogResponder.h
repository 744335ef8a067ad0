#pragma once

#include "ui/FileDialogService.h"

#include <QList>
#include <QQueue>

// Answers every file dialog, save and open, while it lives, recording each request; the
// responder it replaced comes back when it goes. Names queued with
// answerNext() are chosen in order; with none left the dialog is cancelled.
class ScopedFileDialogResponder
{
public:
    ScopedFileDialogResponder();
    ~ScopedFileDialogResponder();
    ScopedFileDialogResponder(const ScopedFileDialogResponder &) = delete;
    ScopedFileDialogResponder &operator=(const ScopedFileDialogResponder &) = delete;

    void answerNext(const QString &fileName); // an empty name cancels
    const QList<SaveFileRequest> &requests() const { return m_requests; }
    const QList<OpenFileRequest> &openRequests() const { return m_openRequests; }

private:
    QString answer(const SaveFileRequest &request);
    QString answerOpen(const OpenFileRequest &request);

    QQueue<QString> m_answers;
    QList<SaveFileRequest> m_requests;
    QList<OpenFileRequest> m_openRequests;
    FileDialogService::Responder m_previous;
    FileDialogService::OpenResponder m_previousOpen;
};
