#pragma once

#include <QList>
#include <QWidget>

namespace fb { class DataSource; }
class QAction;
class VerticalGrid;
struct VerticalGridRow;

// The left part of the main window: a header strip and the current debtor's
// fields with both guarantors in a vertical grid, one row per field.
class MainWindowDebtorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindowDebtorPanel(fb::DataSource *debtors, QWidget *parent = nullptr);

    static QList<VerticalGridRow> debtorRows();

    VerticalGrid *grid() const { return m_grid; }
    // Offers the special codes of "Ozel_Kod.ini" in the "Özel Kod" row.
    void loadSpecialCodes();
    // The grid is editable only between Kayıt Ekle or Kayıt Değiştir and
    // the next Kaydet or Vazgeç.
    void setEditable(bool editable);
    void focusDebtorName();
    // Puts a button for `command` (the debtor's history) in the header strip.
    void showHistoryCommand(QAction *command);

private:
    QWidget *m_header;
    VerticalGrid *m_grid;
};
