#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The about box: the product, its version and how to reach its maker, in a
// read-only list the caller fills.
class TFRMHAKKINDA : public QDialog
{
    Q_OBJECT
public:
    TFRMHAKKINDA(const QStringList &details, QWidget *parent = nullptr);

    static void openFor(const QStringList &details, QWidget *parent);

    QListWidget *details() const { return m_details; }
    QPushButton *okButton() const { return m_ok; }

private:
    QListWidget *m_details;
    QPushButton *m_ok;
};
