#pragma once

#include "data/AuditTrailFilter.h"

#include <QWidget>

#include <optional>

class CalendarDateEditor;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The filters above the "İşlem Geçmişi" lists: a period of two dates, the
// user, the table (by its Turkish name), the record number and, when the
// window was opened for a debtor, whether to show that debtor's history
// only. Empty fields do not filter.
class AuditTrailFilterBar : public QWidget
{
    Q_OBJECT
public:
    explicit AuditTrailFilterBar(QWidget *parent = nullptr);

    void setPeriod(const QDate &from, const QDate &to);
    void setUsers(const QStringList &users); // offered; any name may be typed
    // Offers "Yalnız bu borçlu" for `debtorId`, checked.
    void setDebtor(int debtorId, const QString &debtorName);

    // The filter as the fields give it; nullopt after telling the user why
    // a field cannot be read (an impossible date, say), with that field
    // focused.
    std::optional<AuditTrailFilter> read();

    // True when the chosen table lives in the registry (users, companies).
    bool registryTableChosen() const;

    CalendarDateEditor *fromEditor() const { return m_from; }
    CalendarDateEditor *toEditor() const { return m_to; }
    QComboBox *userBox() const { return m_user; }
    QComboBox *tableBox() const { return m_table; }
    QLineEdit *recordEntry() const { return m_record; }
    QCheckBox *debtorOnlyBox() const { return m_debtorOnly; }

signals:
    void tableChosen();

private:
    std::optional<QDate> readDate(CalendarDateEditor *editor);

    CalendarDateEditor *m_from;
    CalendarDateEditor *m_to;
    QComboBox *m_user;
    QComboBox *m_table;
    QLineEdit *m_record;
    QCheckBox *m_debtorOnly;
    std::optional<int> m_debtorId;
};
