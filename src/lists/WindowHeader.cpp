/*
 * Paints a strip in the given background with black text. The picture, scaled to 32 by 32, spans
 * both rows of the first column, and the bold title sits above the line in the second column,
 * which takes all the extra width.
 */
#include "WindowHeader.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>

WindowHeader::WindowHeader(const QColor &background, const QIcon &picture, const QString &title,
                           const QString &line, QWidget *parent)
    : QWidget(parent)
{
    // Without filling its background the widget would not paint the Window colour set below.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    auto *pictureLabel = new QLabel(this);
    pictureLabel->setPixmap(picture.pixmap(32, 32));
    auto *titleLabel = new QLabel(title, this);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto *lineLabel = new QLabel(line, this);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setHorizontalSpacing(10);
    layout->addWidget(pictureLabel, 0, 0, 2, 1);
    layout->addWidget(titleLabel, 0, 1);
    layout->addWidget(lineLabel, 1, 1);
    layout->setColumnStretch(1, 1);
}
