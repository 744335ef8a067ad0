/*
 * Shows the caller's lines in a frameless dialog beside a themed picture, with a single Tamam
 * button that accepts it. openFor() builds one on the stack and runs it modally, returning when
 * the person closes it.
 */
#include "TFRMHAKKINDA.h"

#include "ui/ThemeIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFRMHAKKINDA::TFRMHAKKINDA(const QStringList &details, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_details(new QListWidget(this))
    , m_ok(new QPushButton(u"&Tamam"_s, this))
{
    setWindowTitle(u"Hakkında"_s);
    auto *picture = new QLabel(this);
    picture->setPixmap(ThemeIcons::themed({u"help-about"_s, u"dialog-information"_s}).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);
    m_details->addItems(details);
    // The list neither selects nor takes focus, so keyboard focus stays on Tamam and Enter closes
    // the box.
    m_details->setSelectionMode(QAbstractItemView::NoSelection);
    m_details->setFocusPolicy(Qt::NoFocus);
    auto *body = new QHBoxLayout;
    body->addWidget(picture);
    body->addWidget(m_details, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *inner = new QVBoxLayout(frame);
    inner->addLayout(body);
    inner->addLayout(buttons);
    auto *outer = new QVBoxLayout(this);
    // Zero margins put the box frame right at the window's edge.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    resize(420, 220);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TFRMHAKKINDA::openFor(const QStringList &details, QWidget *parent)
{
    TFRMHAKKINDA window(details, parent);
    window.exec();
}
