#include "ScopedFileDialogResponder.h"

ScopedFileDialogResponder::ScopedFileDialogResponder()
    : m_previous(FileDialogService::setResponder([this](const SaveFileRequest &request) { return answer(request); }))
{
}

ScopedFileDialogResponder::~ScopedFileDialogResponder()
{
    FileDialogService::setResponder(std::move(m_previous));
}

void ScopedFileDialogResponder::answerNext(const QString &fileName)
{
    m_answers.enqueue(fileName);
}

QString ScopedFileDialogResponder::answer(const SaveFileRequest &request)
{
    m_requests.append(request);
    return m_answers.isEmpty() ? QString() : m_answers.dequeue();
}
