#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTreeView;
class TFrm_DataModule_Rapor;

// "Çıktı Tasarla": browse to any template file ("*.fr3"), print it over the
// current debtor's data or open it in the designer. It opens on the note
// templates or on the report templates beside the program with the first
// file chosen; a place selector, a folder tree and the folder's file list
// reach any other. A folder that does not exist or holds no template shows
// an empty list. It has no close box: "Kapat" leaves it.
class TFRMTANIMLIRAPOR : public QDialog
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Çıktı Tasarla");
    static inline const QString fileMask = QStringLiteral("*.fr3");

    // The program-wide template folder mode: 1 note templates, 2 report
    // templates while the window is open, 0 otherwise.
    enum class Mode { NoteTemplates = 1, ReportTemplates = 2 };
    static int templateFolderMode() { return s_templateFolderMode; }

    // Opens the designer modally on the report module's loaded template.
    using DesignOpener = std::function<void(QWidget *window)>;

    // The report module's presenter shows what "Yazdır" prints.
    TFRMTANIMLIRAPOR(TFrm_DataModule_Rapor &reports, Mode mode, DesignOpener designOpener, QWidget *parent = nullptr);
    ~TFRMTANIMLIRAPOR() override;

    static void openFor(TFrm_DataModule_Rapor &reports, Mode mode, const DesignOpener &designOpener,
                        QWidget *mainWindow);

    // The program's folder with its trailing separator, set once shown.
    QString WPath() const { return m_wPath; }
    // The folder whose templates the list shows.
    QString folder() const { return m_folder; }
    // The chosen template's full path; empty when none is chosen.
    QString selectedFile() const;

    QComboBox *places() const { return m_places; }
    QTreeView *folderTree() const { return m_folderTree; }
    QListWidget *fileList() const { return m_fileList; }
    QPushButton *yazdirButton() const { return m_yazdir; }
    QPushButton *ciktiTasarlaButton() const { return m_ciktiTasarla; }
    QPushButton *kapatButton() const { return m_kapat; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createBrowser();
    QLayout *createButtons();
    void showPlace(int index);
    void showFolder(const QString &path);
    void fillFileList();
    void yazdir();
    void ciktiTasarla();
    void reportFailure(const QString &text);

    static inline int s_templateFolderMode = 0;

    TFrm_DataModule_Rapor &m_reports;
    Mode m_mode;
    DesignOpener m_designOpener;
    QString m_wPath;
    QString m_folder;
    QComboBox *m_places = nullptr;
    QFileSystemModel *m_folderModel = nullptr;
    QTreeView *m_folderTree = nullptr;
    QListWidget *m_fileList = nullptr;
    QPushButton *m_yazdir = nullptr;
    QPushButton *m_ciktiTasarla = nullptr;
    QPushButton *m_kapat = nullptr;
    bool m_shown = false;
};
