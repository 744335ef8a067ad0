#pragma once

#include "data/DatabaseKind.h"

#include <QDialog>

#include <optional>

class QRadioButton;

// Asks which database a backup or restore is about: the logged-in company's
// or the registry "FIRMA.FDB" of every company and user. The company is
// chosen first, being what a person means nearly always.
class DatabaseChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    DatabaseChoiceDialog(const QString &title, const QString &companyCode, QWidget *parent = nullptr);

    DatabaseKind::Kind chosen() const;

    // Empty when the person said "Vazgeç".
    static std::optional<DatabaseKind::Kind> ask(const QString &title, const QString &companyCode,
                                                 QWidget *parent);

private:
    QRadioButton *m_company;
    QRadioButton *m_registry;
};
