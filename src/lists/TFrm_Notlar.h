#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class TFrm_DataModule;

// "Notlar": edits the remarks of the note on the current row of the
// due-notes list (Tbl_Senet_Vade_Liste) without going through the register.
//
// "Kaydet" writes the text to that one note in the register's transaction
// and commits it (retaining), then reads the list again so it shows the new
// text. "Vazgeç" (or Esc) leaves everything as it was: nothing was written
// before "Kaydet", so there is nothing to undo, and the register's own
// unsaved changes in the shared transaction are none of this window's
// business. Lines are stored separated by CR LF.
class TFrm_Notlar : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Notlar");

    explicit TFrm_Notlar(TFrm_DataModule &data, QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return m_editor; }
    QPushButton *kaydetButton() const { return m_kaydet; }
    QPushButton *vazgecButton() const { return m_vazgec; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void kaydet();

    TFrm_DataModule &m_data;
    QPlainTextEdit *m_editor;
    QPushButton *m_kaydet;
    QPushButton *m_vazgec;
    bool m_placed = false;
};
