/*
 * A modal dialog that asks for a start and end date in a two-row grid, both preset to today, and
 * prints the daily report over that range. openFor builds it on the stack and blocks in exec until
 * it closes. The first show centres it over its owner and puts focus on the start row. An
 * application-wide event filter moves focus to the report button when Return, Enter or Down leaves
 * the end row. raporla commits the open editor, refuses an empty date with a warning and focus on
 * its row, and accepts the dialog only when printing succeeds.
 */
#include "TFrm_Rapor_Filtre.h"

#include "ReportFailure.h"

#include "printing/DailyReport.h"
#include "ui/MessageService.h"
#include "ui/OwnerCentering.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrm_Rapor_Filtre::TFrm_Rapor_Filtre(TFrm_DataModule_Rapor &reports, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_reports(reports)
    , m_dates(new VerticalGrid(this))
    , m_iptal(new QPushButton(QIcon::fromTheme(u"dialog-cancel"_s), u"İ&ptal"_s, this))
    , m_raporla(new QPushButton(QIcon::fromTheme(u"document-print-preview"_s), u"&Raporla"_s, this))
{
    setWindowTitle(caption);
    using Row = VerticalGridRow;
    m_dates->setRows({Row::category(u"HAREKET TARİHİ"_s),
                      Row::field(u"Başlangıç Tarihi"_s, startKey, EditorKind::Date),
                      Row::field(u"Bitiş Tarihi"_s, endKey, EditorKind::Date)});
    m_dates->setCaptionWidth(110);

    // Enter belongs to the date rows.
    for (QPushButton *button : {m_iptal, m_raporla})
        button->setAutoDefault(false);
    connect(m_iptal, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_raporla, &QPushButton::clicked, this, &TFrm_Rapor_Filtre::raporla);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_iptal);
    buttons->addWidget(m_raporla);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_dates, 1);
    layout->addLayout(buttons);
    setFixedSize(300, 150);

    const QDate today = QDate::currentDate();
    m_dates->setValue(startKey, today);
    m_dates->setValue(endKey, today);
    // The editor of a row is made anew each time it opens, so the key that
    // leaves the last row is caught on its way to whichever editor it is.
    qApp->installEventFilter(this);
}

void TFrm_Rapor_Filtre::openFor(TFrm_DataModule_Rapor &reports, QWidget *mainWindow)
{
    TFrm_Rapor_Filtre window(reports, mainWindow);
    window.exec();
}

void TFrm_Rapor_Filtre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events come again each time a hidden dialog is shown, so centring and focusing happen
    // on the first show only.
    if (m_shown)
        return;
    m_shown = true;
    centerOverOwner(*this);
    m_dates->setFocus();
    m_dates->focusRow(startKey);
}

bool TFrm_Rapor_Filtre::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses while the end row is current are examined; every other event, and every key
    // on the start row, passes on unchanged.
    if (event->type() != QEvent::KeyPress || m_dates->currentKey() != endKey)
        return QDialog::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool leavesLastRow = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    // Keys aimed outside the grid, such as at the buttons, are left alone, as are all keys other
    // than the three that leave the row.
    if (!leavesLastRow || !widget || !m_dates->isAncestorOf(widget))
        return QDialog::eventFilter(watched, event);
    // The key is consumed either way; when the typed date cannot be committed, focus stays in the
    // editor so it can be corrected.
    if (m_dates->commitEditor())
        m_raporla->setFocus();
    return true;
}

bool TFrm_Rapor_Filtre::refuse(const QString &text, const QString &key)
{
    MessageService::show(this, text, u"Uyarı"_s, QMessageBox::Warning);
    m_dates->focusRow(key);
    return false;
}

void TFrm_Rapor_Filtre::raporla()
{
    // A date still being typed is committed first; if the editor refuses it, the dialog stays open
    // and nothing is printed.
    if (!m_dates->commitEditor())
        return;
    const QDate start = m_dates->value(startKey).toDate();
    const QDate end = m_dates->value(endKey).toDate();
    if (!start.isValid()) {
        refuse(u"Başlangıç tarihini giriniz."_s, startKey);
        return;
    }
    if (!end.isValid()) {
        refuse(u"Bitiş tarihini giriniz."_s, endKey);
        return;
    }
    // Only a true result from printShowingFailure closes the dialog; otherwise it stays open with
    // the dates as entered, so the range can be tried again.
    if (printShowingFailure(this, [&] { DailyReport(m_reports).print(start, end); }))
        accept();
}
