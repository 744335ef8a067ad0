#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QPushButton;

// "Program İlk Kullanım Bilgisi": first steps for a new user, and whether it
// opens after login. However it closes, the check box is stored.
class TFrm_Kullanim : public QDialog
{
    Q_OBJECT
public:
    static inline const QStringList guidance = {
        QStringLiteral("1- Programın ilk kullanımında öncelikle \"Senet Ayarları\" bölümünden senet alacaklı ve "
                       "gerekli bilgilerin girşini yapınız."),
        QStringLiteral("2- Yeni senet düzenlemek için \"Kayıt Ekle\" butonuna tıklayınız. Borçlu bilgileri ve "
                       "kefil bilgilerini giriş yapınız."),
        QStringLiteral("3- Tekli veya sıralı senet eklemek için \"Yeni Senet Ekle\" butonuna tıklayınız."),
        QStringLiteral("4- Girişi tamamlanan senetleri yazdırmak için \"Senet Yazdır\" butona tıklayıp size uygun "
                       "senet şablonundan çıktı alabilirsiniz."),
        QStringLiteral("5- Raporlama ve diğer özellikler için menüleri kullanabilirsiniz."),
    };

    explicit TFrm_Kullanim(QWidget *parent = nullptr);

    // Shows the window modally; true when the user asked for the note print
    // settings.
    static bool openFor(QWidget *parent);

    QCheckBox *showAtStart() const { return m_showAtStart; }
    QPushButton *settingsButton() const { return m_settings; }
    QPushButton *closeButton() const { return m_close; }
    bool settingsRequested() const { return m_settingsRequested; }

    void done(int result) override;

private:
    QCheckBox *m_showAtStart;
    QPushButton *m_settings;
    QPushButton *m_close;
    bool m_settingsRequested = false;
};
