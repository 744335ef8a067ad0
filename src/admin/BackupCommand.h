#pragma once

#include <functional>

class BackupSubjects;
class QWidget;

// "Yedekle": the person chooses the company's data or the registry and the
// file to write; the backup runs and is proven by a trial restore while a
// progress dialog shows the service's lines and can cancel it. A file that
// is there already is replaced only after a yes, and only by a proven
// backup: a cancelled or failed one leaves it as it was.
class BackupCommand
{
public:
    // `settleCompany` lets the person save or drop unsaved register changes
    // first, so the backup holds what the window shows; false stops.
    BackupCommand(BackupSubjects &subjects, QWidget *window, std::function<bool()> settleCompany);

    void run();

private:
    BackupSubjects &m_subjects;
    QWidget *m_window;
    std::function<bool()> m_settleCompany;
};
