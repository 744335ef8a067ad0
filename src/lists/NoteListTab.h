#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QVariant>
#include <QWidget>

namespace fb { class DataSource; class Dataset; }
class DataGrid;
class QHBoxLayout;
class QLabel;
class QToolButton;

// What a company-wide note list of the main window shares: a coloured
// header strip with its title and buttons above a read-only banded grid of
// the debtor-note join, counted under the debtor's name, sorted and
// searched by it. A click on a row makes that note's debtor the current one.
// Each visit of the tab reads the list again (visit()).
class NoteListTab : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        QString title;
        QColor background;
        QStringList pictureNames; // icon theme names of the header's picture
    };

    // `debtorIdField` names the column of a row that holds its debtor's ID.
    NoteListTab(fb::DataSource *notes, const Look &look, const QString &debtorIdField, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }
    QToolButton *button(const QString &caption) const;

    // The save dialog "Excel'e Aktar" asks; lists of one window share one,
    // which remembers the last file chosen.
    void shareSaveDialog(SpreadsheetSaveDialog *dialog) { m_saveDialog = dialog; }

    // The tab has become the visible one.
    virtual void visit() = 0;

signals:
    // `debtorId` is the ID of the clicked row's debtor.
    void debtorChosen(const QVariant &debtorId);

protected:
    fb::Dataset *dataset() const;
    QToolButton *addHeaderButton(const QString &caption, const QIcon &icon);
    // "Kayıt Ara" and "Excel'e Aktar", after the list's own buttons.
    void addSearchAndExport();
    // "Kayıt Ara": the list shows all its rows, and the typing goes to the
    // filter entry under the debtor's name.
    virtual void searchRecords();
    void focusNameFilter();
    // Runs `load` (closing and opening the dataset), telling the user when
    // the database refuses.
    void reload(const std::function<void()> &load);

private:
    QWidget *createHeader(const Look &look);
    void rowClicked();
    void followFetch();

    QString m_debtorIdField;
    DataGrid *m_grid;
    QHBoxLayout *m_headerRow = nullptr;
    QLabel *m_fetchProgress = nullptr; // shown while the rest of a long list arrives
    SpreadsheetSaveDialog m_ownSaveDialog;
    SpreadsheetSaveDialog *m_saveDialog = &m_ownSaveDialog;
};
