#pragma once

#include "InstalmentPlan.h"
#include "InstalmentPreviewModel.h"

#include <QDialog>

#include <optional>

class InstalmentPreviewDelegate;
class InstalmentPreviewFooter;
class QPushButton;
class QTableView;
class TFrm_DataModule;
class VerticalGrid;

// The instalment window: from a total, a number of notes and a first due
// date it generates a series of notes for the current debtor, shows them in
// a preview the user may still edit, and stores one note per preview row,
// each with the next tracking number.
//
// A save that stops at a row (an emptied cell, a database error) keeps the
// notes stored so far in the register's transaction; they are dimmed in the
// preview, and the next Kaydet goes on from the row that stopped it rather
// than storing them twice, also when "Senet Oluştur" makes the same plan
// again.
class TFrm_Taksit_Giris : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Sıralı Senet ");

    TFrm_Taksit_Giris(TFrm_DataModule &data, QWidget *parent = nullptr);

    // The command of the main window: opens the window modally over
    // `mainWindow` when the debtor list has a debtor, else does nothing.
    static void openFor(TFrm_DataModule &data, QWidget *mainWindow);

    VerticalGrid *inputs() const { return m_inputs; }
    InstalmentPreviewModel *preview() const { return m_preview; }
    QTableView *previewView() const { return m_previewView; }
    InstalmentPreviewDelegate *previewDelegate() const { return m_previewDelegate; }
    InstalmentPreviewFooter *footer() const { return m_footer; }
    QPushButton *senetOlusturButton() const { return m_senetOlustur; }
    QPushButton *kaydetButton() const { return m_kaydet; }
    QPushButton *vazgecButton() const { return m_vazgec; }

    // "Senet Oluştur": true when the preview now holds a new plan.
    bool senetOlustur();
    // "Kaydet": true when every row was stored and the window closed.
    bool kaydet();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createPreview();
    QLayout *createButtons();
    void setInitialValues();
    bool refuse(const QString &text, const QString &focusKey);
    static QString unpayableSplitText(qint64 totalCents, const QList<qint64> &amounts);
    bool showPlan(const InstalmentPlan::Request &request, QList<InstalmentPreviewModel::Row> rows);
    bool confirmPlanBesideStoredNotes(int stored);
    bool storeRows();
    void reportEmptyCell(int row, int column);
    void reportSaveError(const QString &clientText);

    TFrm_DataModule &m_data;
    VerticalGrid *m_inputs;
    InstalmentPreviewModel *m_preview;
    QTableView *m_previewView = nullptr;
    InstalmentPreviewDelegate *m_previewDelegate = nullptr;
    InstalmentPreviewFooter *m_footer = nullptr;
    QPushButton *m_senetOlustur = nullptr;
    QPushButton *m_kaydet = nullptr;
    QPushButton *m_vazgec = nullptr;
    std::optional<InstalmentPlan::Request> m_previewRequest; // what the preview was made from
    bool m_shown = false;
};
