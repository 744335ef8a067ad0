#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>

class QMenu;

// The picture box of the logo printed on the notes. It shows the picture
// scaled into its frame ("Logo Ekle" while empty) and offers its operations
// through a right-click menu. It only shows what it is given: a picture the
// user chooses is announced by pictureChosen() as JPEG bytes, and the owner
// decides where it goes.
class LogoEditor : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a picture file; an empty answer means cancelled.
    using FileChooser = std::function<QString(QWidget *parent)>;

    explicit LogoEditor(QWidget *parent = nullptr);

    // Shows `jpeg` (empty: no logo) without announcing it.
    void setPicture(const QByteArray &jpeg);
    QByteArray picture() const { return m_jpeg; }
    bool isEmpty() const { return m_jpeg.isEmpty(); }

    // The file dialog by default; tests put an answer in its place.
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // The menu operations. A file or clipboard content that is not a usable
    // picture is refused with a message and changes nothing.
    bool loadFromFile(const QString &path);
    void loadChosenFile();
    void copyToClipboard() const;
    bool pasteFromClipboard();
    void clear();

    QMenu *createContextMenu(QWidget *parent);

signals:
    void pictureChosen(const QByteArray &jpeg);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void choose(const QByteArray &jpeg);
    void refuse(const QString &message);
    static QString chooseWithDialog(QWidget *parent);

    QByteArray m_jpeg;
    QImage m_shown;
    FileChooser m_chooseFile = &LogoEditor::chooseWithDialog;
};
