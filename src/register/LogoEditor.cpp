/*
 * Keeps the logo's JPEG bytes beside a decoded image for painting. Every user action ends in
 * choose(), which shows the new bytes and then emits pictureChosen, while setPicture shows bytes
 * without emitting. Files and pasted images become JPEG bytes through LogoPicture; a failure is
 * shown as a warning by refuse() and leaves the picture as it was. The file dialog sits in a
 * replaceable function, and the context menu is built afresh on each right click.
 */
#include "LogoEditor.h"

#include "LogoPicture.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

LogoEditor::LogoEditor(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"logoEditor"_s);
    // Taking focus lets paintEvent draw the frame in the highlight colour while focused.
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(u"Logo eklemek için sağ tıklayınız."_s);
}

void LogoEditor::setPicture(const QByteArray &jpeg)
{
    m_jpeg = jpeg;
    // Empty bytes give a null image, drawn as the "Logo Ekle" placeholder; bytes that fail to
    // decode also give a null image while m_jpeg keeps them, so isEmpty() stays false.
    m_shown = jpeg.isEmpty() ? QImage() : QImage::fromData(jpeg);
    update();
}

bool LogoEditor::loadFromFile(const QString &path)
{
    const LogoPicture::Result result = LogoPicture::fromFile(path);
    if (!result.ok()) {
        refuse(result.error);
        return false;
    }
    choose(result.jpeg);
    return true;
}

void LogoEditor::loadChosenFile()
{
    const QString path = m_chooseFile(this);
    // An empty path means the chooser was cancelled, and nothing is loaded.
    if (!path.isEmpty())
        loadFromFile(path);
}

void LogoEditor::copyToClipboard() const
{
    // The decoded image goes to the clipboard, not the JPEG bytes; with nothing shown, nothing is
    // copied.
    if (!m_shown.isNull())
        QApplication::clipboard()->setImage(m_shown);
}

bool LogoEditor::pasteFromClipboard()
{
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull()) {
        refuse(u"Panoda yapıştırılacak bir resim yok."_s);
        return false;
    }
    const QByteArray jpeg = LogoPicture::toJpeg(image);
    if (jpeg.isEmpty()) {
        refuse(u"Panodaki resim JPEG biçimine dönüştürülemedi."_s);
        return false;
    }
    choose(jpeg);
    return true;
}

void LogoEditor::clear()
{
    // Clearing an empty box announces nothing; otherwise empty bytes are chosen and announced like
    // any other picture.
    if (!isEmpty())
        choose({});
}

QMenu *LogoEditor::createContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(u"Yükle..."_s, this, &LogoEditor::loadChosenFile);
    menu->addSeparator();
    menu->addAction(u"Kopyala"_s, this, &LogoEditor::copyToClipboard)->setEnabled(!isEmpty());
    // Paste is enabled only when the clipboard says it holds an image; pasteFromClipboard still
    // checks the image it reads.
    menu->addAction(u"Yapıştır"_s, this, &LogoEditor::pasteFromClipboard)
        ->setEnabled(QApplication::clipboard()->mimeData()
                     && QApplication::clipboard()->mimeData()->hasImage());
    menu->addSeparator();
    menu->addAction(u"Temizle"_s, this, &LogoEditor::clear)->setEnabled(!isEmpty());
    return menu;
}

void LogoEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel antialiased border inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(frame, Qt::white);
    if (m_shown.isNull()) {
        painter.setPen(QColor(0x9a, 0x9a, 0x9a));
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, u"Logo Ekle"_s);
    } else {
        // The picture is fitted into the widget less two pixels on each side, keeping its
        // proportions: 200x100 in a 104x54 box becomes 100x50, placed at (2,2).
        const QSize fitted = m_shown.size().scaled(size() - QSize(4, 4), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_shown);
    }
    QPen border(hasFocus() ? palette().color(QPalette::Highlight) : QColor(0xb8, 0xb8, 0xb8));
    // Dashed while empty, solid once there is a picture.
    border.setStyle(m_shown.isNull() ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void LogoEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu(this);
    // popup() returns at once and nothing else keeps the menu, so it deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LogoEditor::choose(const QByteArray &jpeg)
{
    // The picture is shown before it is announced.
    setPicture(jpeg);
    emit pictureChosen(jpeg);
}

void LogoEditor::refuse(const QString &message)
{
    MessageService::show(this, message, u"Uyarı"_s, QMessageBox::Warning);
}

QString LogoEditor::chooseWithDialog(QWidget *parent)
{
    QStringList patterns;
    // The filter offers every suffix the installed image readers support, so the dialog lists what
    // QImageReader can decode.
    for (const QByteArray &suffix : QImageReader::supportedImageFormats())
        patterns << u"*."_s + QString::fromLatin1(suffix);
    const QString filter = u"Resim dosyaları (%1)"_s.arg(patterns.join(u' '));
    return QFileDialog::getOpenFileName(parent, u"Logo Seç"_s,
                                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                        filter);
}
