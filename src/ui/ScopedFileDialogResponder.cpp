/*
 * Installs lambdas that capture this as both file-dialog responders for the object's lifetime.
 * Save and open requests are recorded in separate lists but take their names from one shared
 * queue, so answerNext answers whichever dialog comes next.
 */
#include "ScopedFileDialogResponder.h"

// The lambdas hold this, which is why the class cannot be copied.
ScopedFileDialogResponder::ScopedFileDialogResponder()
    : m_previous(FileDialogService::setResponder([this](const SaveFileRequest &request) { return answer(request); }))
    , m_previousOpen(FileDialogService::setOpenResponder(
          [this](const OpenFileRequest &request) { return answerOpen(request); }))
{
}

ScopedFileDialogResponder::~ScopedFileDialogResponder()
{
    // Puts the previous responders back, so the ones pointing at this object are gone before it
    // is.
    FileDialogService::setOpenResponder(std::move(m_previousOpen));
    FileDialogService::setResponder(std::move(m_previous));
}

void ScopedFileDialogResponder::answerNext(const QString &fileName)
{
    m_answers.enqueue(fileName);
}

QString ScopedFileDialogResponder::answer(const SaveFileRequest &request)
{
    m_requests.append(request);
    // An empty queue gives an empty name, which callers read as a cancelled dialog.
    return m_answers.isEmpty() ? QString() : m_answers.dequeue();
}

QString ScopedFileDialogResponder::answerOpen(const OpenFileRequest &request)
{
    m_openRequests.append(request);
    return m_answers.isEmpty() ? QString() : m_answers.dequeue();
}
