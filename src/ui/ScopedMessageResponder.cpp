/*
 * Answers message boxes for its lifetime through a lambda holding this, and restores the previous
 * responder on destruction.
 */
#include "ScopedMessageResponder.h"

ScopedMessageResponder::ScopedMessageResponder(QMessageBox::StandardButton defaultAnswer)
    : m_defaultAnswer(defaultAnswer)
    , m_previous(MessageService::setResponder(
          [this](const MessageRequest &request) { return answer(request); }))
{
}

ScopedMessageResponder::~ScopedMessageResponder()
{
    MessageService::setResponder(std::move(m_previous));
}

void ScopedMessageResponder::answerNext(QMessageBox::StandardButton answer)
{
    m_answers.enqueue(answer);
}

QMessageBox::StandardButton ScopedMessageResponder::answer(const MessageRequest &request)
{
    m_requests.append(request);
    // For example, constructed with No after answerNext(Yes), the first box gets Yes and every
    // later box gets No.
    return m_answers.isEmpty() ? m_defaultAnswer : m_answers.dequeue();
}
