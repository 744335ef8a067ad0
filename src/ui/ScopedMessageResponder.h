#pragma once

#include "ui/MessageService.h"

#include <QList>
#include <QQueue>

// Answers every message box while it lives, recording each request; the
// responder it replaced comes back when it goes. Answers queued with
// answerNext() are used in order, then `defaultAnswer` for the rest.
class ScopedMessageResponder
{
public:
    explicit ScopedMessageResponder(QMessageBox::StandardButton defaultAnswer = QMessageBox::Ok);
    ~ScopedMessageResponder();
    ScopedMessageResponder(const ScopedMessageResponder &) = delete;
    ScopedMessageResponder &operator=(const ScopedMessageResponder &) = delete;

    void answerNext(QMessageBox::StandardButton answer);
    const QList<MessageRequest> &requests() const { return m_requests; }

private:
    QMessageBox::StandardButton answer(const MessageRequest &request);

    QMessageBox::StandardButton m_defaultAnswer;
    QQueue<QMessageBox::StandardButton> m_answers;
    QList<MessageRequest> m_requests;
    MessageService::Responder m_previous;
};
