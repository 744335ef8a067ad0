#pragma once

#include "data/GeneralDefinitions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TFrm_DataModule;

// "Genel Tanımlar": the company's two counters and default currency, and
// whether the due-notes list opens after login. A counter typed here is the
// last number issued: the next note or collection gets the number after it,
// so typing "T-0000" sets the pattern of the numbers to come. A counter
// another desk moves on while the window is open is kept (the user is told),
// so that no number is issued twice.
class TFrm_Tanimlar : public QDialog
{
    Q_OBJECT
public:
    explicit TFrm_Tanimlar(TFrm_DataModule &data, QWidget *parent = nullptr);

    static void openFor(TFrm_DataModule &data, QWidget *parent);

    QLineEdit *takipNo() const { return m_takipNo; }
    QLineEdit *tahsilatNo() const { return m_tahsilatNo; }
    QLineEdit *paraBirimi() const { return m_paraBirimi; }
    QCheckBox *vadeListe() const { return m_vadeListe; }
    QPushButton *kaydetButton() const { return m_kaydet; }
    QPushButton *vazgecButton() const { return m_vazgec; }

    // Escape cancels as "Vazgeç" does.
    void reject() override;

private:
    QLineEdit *addField(const QString &field);
    void showDefinitions();
    void kaydet();
    void vazgec();

    TFrm_DataModule &m_data;
    GeneralDefinitions m_definitions;
    QLineEdit *m_takipNo = nullptr;
    QLineEdit *m_tahsilatNo = nullptr;
    QLineEdit *m_paraBirimi = nullptr;
    QCheckBox *m_vadeListe = nullptr;
    QPushButton *m_kaydet = nullptr;
    QPushButton *m_vazgec = nullptr;
};
