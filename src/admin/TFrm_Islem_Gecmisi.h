#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <QDialog>

#include <optional>

class AuditTrailFilterBar;
class DataGrid;
class QPushButton;
class WindowButtonRow;
class QTabWidget;
class TFrm_DataModule;
class TFrm_DataModule_Firma;

// "İşlem Geçmişi": who added, changed or deleted what, and when, from the
// trail of changes. The company's own records (debtors, notes, collections,
// cards, note settings, general definitions) and the registry's (users,
// companies) live in two databases and are listed on two tabs under one set
// of filters; "&Listele" reads both again, "Excel'e Aktar" writes the list
// on the tab in front. Opened for a debtor it shows that debtor's history:
// the debtor row, its notes and its collections.
//
// The window reads in transactions of its own, so it sees what has been
// committed, and changes nothing.
class TFrm_Islem_Gecmisi : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("İşlem Geçmişi");

    struct Debtor
    {
        int id = 0;
        QString name;
    };

    // Shows the window modally over `owner`; returns once it is closed.
    static void openFor(TFrm_DataModule &data, TFrm_DataModule_Firma &registry, QWidget *owner,
                        std::optional<Debtor> debtor = std::nullopt);

    // Without a debtor the list starts with the last thirty days; for a
    // debtor, with the whole history. A database error is shown and leaves
    // the list empty.
    TFrm_Islem_Gecmisi(TFrm_DataModule &data, TFrm_DataModule_Firma &registry, QWidget *parent = nullptr,
                       std::optional<Debtor> debtor = std::nullopt);
    ~TFrm_Islem_Gecmisi() override;

    AuditTrailFilterBar *filterBar() const { return m_filterBar; }
    QTabWidget *tabs() const { return m_tabs; }
    DataGrid *companyList() const { return m_companyGrid; }
    DataGrid *registryList() const { return m_registryGrid; }
    QPushButton *button(const QString &caption) const; // null for a caption not shown

private:
    WindowButtonRow *createButtons();
    void offerUsers();
    void showChosenTablesTab();
    void listele();
    void excelAktar();

    fb::Transaction m_companyReads;
    fb::Transaction m_registryReads;
    fb::Dataset m_companyTrail;
    fb::Dataset m_registryTrail;
    fb::DataSource m_companySource;
    fb::DataSource m_registrySource;
    fb::Dataset m_users;
    AuditTrailFilterBar *m_filterBar;
    QTabWidget *m_tabs;
    DataGrid *m_companyGrid;
    DataGrid *m_registryGrid;
    WindowButtonRow *m_buttons = nullptr;
    SpreadsheetSaveDialog m_saveDialog;
};
