/*
 * Shows first-use guidance as one label per line of guidance, with a check box for whether it
 * opens at start and a button to the note settings. The settings button accepts the dialog and
 * sets the flag that openFor returns. Every way of closing passes through done, which stores the
 * check box before the dialog ends.
 */
#include "TFrm_Kullanim.h"

#include "settings/IniWriteError.h"
#include "settings/StartupFlags.h"
#include "ui/MessageService.h"
#include "ui/ThemeIcons.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrm_Kullanim::TFrm_Kullanim(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_showAtStart(new QCheckBox(u"Açılışta bu ekranı göster"_s, this))
    , m_settings(new QPushButton(u"Senet ayarları \niçin tıklayınız."_s, this))
    , m_close(new QPushButton(u"&Kapat"_s, this))
{
    setWindowTitle(u"Program İlk Kullanım Bilgisi"_s);
    auto *heading = new QLabel(u"İlk Kullanım Bilgisi :"_s, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *picture = new QLabel(this);
    picture->setPixmap(ThemeIcons::themed({u"help-about"_s, u"dialog-information"_s}).pixmap(32, 32));
    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(heading, 1);

    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    for (const QString &line : guidance) {
        auto *label = new QLabel(line, this);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_settings);
    buttons->addWidget(m_showAtStart);
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    m_settings->setAutoDefault(false);
    resize(560, 320);

    // No stored state counts as off, so the box starts unchecked.
    if (StartupFlags().checkState(StartupFlags::Window::FirstUse).value_or(false))
        m_showAtStart->setChecked(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Accepts instead of opening the settings itself; openFor returns the flag and the caller
    // decides what opens next.
    connect(m_settings, &QPushButton::clicked, this, [this] {
        m_settingsRequested = true;
        accept();
    });
}

bool TFrm_Kullanim::openFor(QWidget *parent)
{
    TFrm_Kullanim window(parent);
    window.exec();
    return window.settingsRequested();
}

void TFrm_Kullanim::done(int result)
{
    // The window closes even when the setting cannot be stored; the user is told.
    try {
        // done runs for Kapat, for the settings button and for the title-bar close alike, so the
        // box is stored on every path.
        StartupFlags().setOpensAtStart(StartupFlags::Window::FirstUse, m_showAtStart->isChecked());
    } catch (const IniWriteError &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
    }
    QDialog::done(result);
}
