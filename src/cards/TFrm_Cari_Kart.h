#pragma once

#include <QDialog>

class DebtorCardGrid;
class QPushButton;
class TFrm_DataModule;

// "Borçlu Tanımları": the company's debtor cards, edited in place. Every
// card added, changed or deleted here is written at once inside the cards'
// own transaction and becomes permanent only with "Kaydet"; "Vazgeç" puts
// every card back as it was at the last commit. In selection mode
// "<< Kayıt Seç" also takes the current card for the current note debtor.
// The window is left only through its buttons.
class TFrm_Cari_Kart : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Borçlu Tanımları");

    enum class Mode { Definition, Selection };

    TFrm_Cari_Kart(TFrm_DataModule &data, Mode mode, QWidget *parent = nullptr);

    // The window, modal over `mainWindow`, created for this use only.
    static void openFor(TFrm_DataModule &data, Mode mode, QWidget *mainWindow);

    DebtorCardGrid *grid() const { return m_grid; }
    QPushButton *button(const QString &text) const; // null when there is none

public slots:
    // Esc and the window manager's close have no say: the buttons decide
    // what becomes of the changes.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLayout *createButtons();
    QPushButton *addButton(QLayout *row, const QString &text, void (TFrm_Cari_Kart::*command)());

    void kaydet();
    void vazgec();
    void borcluEkle();
    void borcluSil();
    void tumunuSil();
    void kayitSec();
    void excelDenAktar();

    // The value being typed and the card it is in go to the database
    // (inside the window's transaction); false, with the reason shown, when
    // they cannot.
    bool storeTypedCard();
    bool confirmDeletion(const QString &question);
    void closeWindow(int result);
    void openCards();

    TFrm_DataModule &m_data;
    Mode m_mode;
    DebtorCardGrid *m_grid;
    bool m_placed = false;
};
