#pragma once

#include <QHash>
#include <QWidget>

class LogoEditor;
class QPushButton;
class RegisterEditCycle;
class SenetAyarEditCycle;
class SenetFormPicture;
class SenetSekliChoice;
class TFrm_DataModule;

// The "Senet Ayarları" tab of the main window: the note's fixed print
// settings edited on a picture of a blank note form, each editor on the
// blank it completes, with the logo in the form's left band.
//
// Showing the tab puts the settings row into edit state and focuses the
// first editor. Leaving it with unsaved text changes asks whether to keep
// them; leaving is the tab being hidden (another tab chosen) or the focus
// moving from the tab to another control of the window. Both can happen for
// one move, so the question waits until the move is over and is asked once.
class SenetAyarlariTab : public QWidget
{
    Q_OBJECT
public:
    static inline const QString saveCaption = QStringLiteral("Senet Ayarlarını Kaydet");
    static inline const QString cancelCaption = QStringLiteral("Vazgeç");

    SenetAyarlariTab(TFrm_DataModule &data, RegisterEditCycle &flags, QWidget *parent = nullptr);

    SenetAyarEditCycle *editCycle() const { return m_cycle; }
    // The editor of a SENET_AYAR text column: a QComboBox or a QLineEdit.
    QWidget *editor(const QString &column) const { return m_editors.value(column); }
    // The form of note, edited with the text settings and saved with them.
    SenetSekliChoice *senetSekliChoice() const { return m_senetSekli; }
    SenetFormPicture *formPicture() const { return m_picture; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    LogoEditor *logoEditor() const { return m_logo; }

signals:
    void upperTabRequested(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createHints();
    QWidget *createForm();
    QWidget *createEditor(const QString &column, const QStringList &choices, QWidget *parent);
    void createSenetSekliChoice(QWidget *parent);
    void setFocusOrder();
    void offerEditingByRight();
    void loadEditors();
    void scheduleLeaveCheck();
    void checkLeaving();

    SenetAyarEditCycle *m_cycle;
    QHash<QString, QWidget *> m_editors;
    QList<QWidget *> m_focusOrder;
    SenetFormPicture *m_picture = nullptr;
    SenetSekliChoice *m_senetSekli = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    LogoEditor *m_logo = nullptr;
    bool m_leaveCheckScheduled = false;
};
