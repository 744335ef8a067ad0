#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

class QWidget;
class RegisterEditCycle;
class TFrm_DataModule;

// Editing the note print settings: the first row of SENET_AYAR in its own
// transaction. Showing the settings puts the row into edit state (a new row
// when there is none); the text settings mark the settings as changed, the
// logo does not; Kaydet posts and commits, Vazgeç cancels and rolls back.
// Saving takes the right to change (DEGISTIR).
//
// A database error is shown with the client's text and leaves the flag and
// the shown tab as they were.
class SenetAyarEditCycle : public QObject
{
    Q_OBJECT
public:
    static inline const QString leaveQuestion =
        QStringLiteral("Senet Ayarlarında yaptığınız değişiklikleri kaydetmek istiyor musunuz?");

    SenetAyarEditCycle(TFrm_DataModule &data, RegisterEditCycle &flags, QWidget *dialogParent = nullptr,
                       QObject *parent = nullptr);

    // Opens the settings when needed and puts their row into edit state.
    bool beginEditing();

    QString text(const QString &column) const;
    // The declared length of a text column; 0 when unknown.
    int maxLength(const QString &column) const;
    // Both raise Ayar_Degisti; a null value stores NULL.
    void setText(const QString &column, const QString &value);
    void setValue(const QString &column, const QVariant &value);
    QByteArray logo() const;
    // Leaves Ayar_Degisti alone: the logo is stored with the next save.
    void setLogo(const QByteArray &jpeg);

    // "Senet Ayarlarını Kaydet" and the tab's "Vazgeç"; true on success.
    bool save();
    bool cancel();
    // Leaving the settings: with unsaved text changes, asks whether to keep
    // them and saves or cancels accordingly.
    void resolveOnLeave();

signals:
    void upperTabRequested(int index);
    // The row's values changed under the editors (cancelled, re-read).
    void rowReloaded();

private:
    bool ensureEditing();

    TFrm_DataModule &m_data;
    RegisterEditCycle &m_flags;
    QWidget *m_dialogParent;
};
