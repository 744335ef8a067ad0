/*
 * Builds the note settings tab: a column of hint labels beside a fixed-size form picture that
 * carries the seven settings editors, the note form choice, the save and cancel buttons and the
 * logo editor. Every editor writes through the SenetAyarEditCycle the tab owns. The cycle's
 * rowReloaded signal refills the editors with their signals blocked, so loading marks nothing as
 * changed. A non-spontaneous show begins editing and focuses the first setting; leaving the tab,
 * by focus or by hiding, queues a single check that asks about unsaved changes. Without the right
 * to change, the editors, the form choice and the logo are disabled.
 */
#include "SenetAyarlariTab.h"

#include "EnterKeyFocusChain.h"
#include "FocusLeaveWatcher.h"
#include "FormChoiceBox.h"
#include "LogoEditor.h"
#include "SenetAyarEditCycle.h"
#include "SenetAyarFields.h"
#include "SenetFormPicture.h"
#include "SenetSekliChoice.h"
#include "data/SessionRights.h"
#include "ui/RightCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor paleYellow(0xff, 0xf9, 0xdc);

// The editors write in red Tahoma 8 pt; where Tahoma is not installed, the
// nearest installed sans of the same family of metrics stands in.
QFont editorFont()
{
    QFont font;
    font.setFamilies({u"Tahoma"_s, u"Liberation Sans"_s, u"Arial"_s, u"DejaVu Sans"_s});
    font.setPointSize(8);
    return font;
}

QPalette editorPalette(QPalette palette)
{
    const QColor red(0xd0, 0x00, 0x00);
    const QColor field(0xff, 0xfd, 0xef);
    // Only the Active and Inactive groups are recoloured, so disabled editors keep the style's
    // disabled colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, red);
        palette.setColor(group, QPalette::ButtonText, red);
        palette.setColor(group, QPalette::Base, field);
        palette.setColor(group, QPalette::Button, field);
    }
    return palette;
}

QLabel *hintLabel(const QString &text, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    // Plain text keeps the hint strings from ever being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QIcon settingsIcon()
{
    // Theme names are tried in order; when the theme provides none of them, the style's standard
    // detailed-view icon is used.
    for (const QString &name : {u"document-properties"_s, u"preferences-other"_s, u"document-edit"_s}) {
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull())
            return themed;
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
}

} // namespace

SenetAyarlariTab::SenetAyarlariTab(TFrm_DataModule &data, RegisterEditCycle &flags, QWidget *parent)
    : QWidget(parent)
    , m_cycle(new SenetAyarEditCycle(data, flags, this, this))
{
    setObjectName(u"senetAyarlariTab"_s);
    // Without autoFillBackground the pale yellow Window colour would not be painted behind the
    // tab.
    setAutoFillBackground(true);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, paleYellow);
    setPalette(panel);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(16);
    layout->addWidget(createHints(), 0, Qt::AlignTop);
    layout->addWidget(createForm(), 0, Qt::AlignTop);
    layout->addStretch(1);
    // Both calls walk widgets that createForm has just created and listed, so they must come after
    // the layout is built.
    setFocusOrder();
    offerEditingByRight();

    connect(m_cycle, &SenetAyarEditCycle::upperTabRequested, this, &SenetAyarlariTab::upperTabRequested);
    connect(m_cycle, &SenetAyarEditCycle::rowReloaded, this, &SenetAyarlariTab::loadEditors);
    // The chosen picture goes straight to the cycle, which writes it without raising Ayar_Degisti.
    connect(m_logo, &LogoEditor::pictureChosen, m_cycle, &SenetAyarEditCycle::setLogo);
    // The watcher is owned by the tab; its focusLeft signal queues the same leave check that
    // hiding does.
    connect(new FocusLeaveWatcher(this, this), &FocusLeaveWatcher::focusLeft, this,
            &SenetAyarlariTab::scheduleLeaveCheck);
}

void SenetAyarlariTab::offerEditingByRight()
{
    // Without the right to change them the settings are only shown.
    const bool mayChange = SessionRights::allows(UserRights::Right::Degistir);
    // With the right, every editor stays enabled and nothing else is changed.
    if (mayChange)
        return;
    for (QWidget *editor : std::as_const(m_editors))
        editor->setEnabled(false);
    m_senetSekli->setEnabled(false);
    m_logo->setEnabled(false);
    // Reached only without the right, so mayChange is always false here.
    RightCheck::present(m_save, mayChange);
}

void SenetAyarlariTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, such as a window restored by the window system, neither restart editing
    // nor move focus.
    if (event->spontaneous())
        return;
    // On success beginEditing emits rowReloaded, which fills the editors before focus moves; when
    // it fails, the editors keep their content and focus still moves.
    m_cycle->beginEditing();
    // The list is never empty here, since createForm adds the seven settings first.
    m_focusOrder.constFirst()->setFocus(Qt::OtherFocusReason);
}

void SenetAyarlariTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A window that closes or minimises takes the tab with it: that is not
    // the user leaving the tab.
    if (!event->spontaneous() && window()->isVisible())
        scheduleLeaveCheck();
}

QWidget *SenetAyarlariTab::createHints()
{
    auto *hints = new QWidget(this);
    auto *column = new QVBoxLayout(hints);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(0);

    auto *picture = new QLabel(hints);
    picture->setPixmap(settingsIcon().pixmap(32, 32));
    column->addWidget(picture);
    column->addSpacing(6);
    column->addWidget(hintLabel(u"Senet Ayarları Bölümü:"_s, hints, true));
    column->addSpacing(2);
    column->addWidget(hintLabel(u"Bu bölümde senette basılacak olan sabit"_s, hints));
    column->addWidget(hintLabel(u"alanların tanımlarının yapıldığı bölümdür."_s, hints));
    column->addWidget(hintLabel(u"Bu ayarlar senet basılırken  kullanılacaktır."_s, hints));
    column->addSpacing(12);
    column->addWidget(hintLabel(u"Logo eklemek için Fare ile sağ tıklayıp yükle "_s, hints));
    column->addWidget(hintLabel(u"butonuna tıklayınız."_s, hints));
    column->addWidget(hintLabel(u"Logo Ölçüleri  :"_s, hints, true));
    column->addWidget(hintLabel(u"Yükseklik : 12.35 cm"_s, hints));
    column->addWidget(hintLabel(u"Genişlik : 2.80 cm"_s, hints));
    column->addSpacing(12);
    column->addWidget(hintLabel(u"Ayarları kaydetmek için :"_s, hints, true));
    // The hint quotes saveCaption, so it names the button exactly as the button is labelled.
    column->addWidget(hintLabel(u"\"%1\" butonuna tıklayınız."_s.arg(saveCaption), hints));
    return hints;
}

QWidget *SenetAyarlariTab::createForm()
{
    auto *form = new SenetFormPicture(this);
    // The fixed size keeps the form at 515 x 305, the area the field rectangles are laid out in.
    form->setFixedSize(SenetAyarFields::areaSize());
    m_picture = form;

    // Editors follow the order of SenetAyarFields::all(), so these are the first seven entries of
    // m_focusOrder, and m_editors maps each column to its widget for loadEditors.
    for (const SenetAyarField &field : SenetAyarFields::all()) {
        QWidget *editor = createEditor(field.column, field.choices, form);
        editor->setGeometry(field.geometry);
        m_editors.insert(field.column, editor);
        m_focusOrder.append(editor);
    }
    // The form choice becomes the eighth entry of m_focusOrder, followed by save, cancel and the
    // logo, eleven entries in all.
    createSenetSekliChoice(form);

    // No picture on the button: its caption alone fills the width it is given.
    m_save = new QPushButton(saveCaption, form);
    m_save->setObjectName(u"senetAyarKaydet"_s);
    m_save->setGeometry(SenetAyarFields::saveButtonGeometry());
    // With auto-default off, the button does not act as a default button when it takes focus.
    m_save->setAutoDefault(false);
    // The bool that save returns is dropped here; the cycle reports errors and missing rights
    // itself.
    connect(m_save, &QPushButton::clicked, m_cycle, &SenetAyarEditCycle::save);

    m_cancel = new QPushButton(cancelCaption, form);
    m_cancel->setObjectName(u"senetAyarVazgec"_s);
    m_cancel->setGeometry(SenetAyarFields::cancelButtonGeometry());
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, m_cycle, &SenetAyarEditCycle::cancel);

    m_logo = new LogoEditor(form);
    m_logo->setGeometry(SenetAyarFields::logoGeometry());

    m_focusOrder << m_save << m_cancel << m_logo;
    return form;
}

QWidget *SenetAyarlariTab::createEditor(const QString &column, const QStringList &choices, QWidget *parent)
{
    QWidget *editor = nullptr;
    // An empty choice list means free text, the same test as SenetAyarField::isDropDown.
    if (choices.isEmpty()) {
        auto *line = new QLineEdit(parent);
        line->setFrame(false);
        // Every keystroke writes the text into the row and raises Ayar_Degisti, so any typed
        // change counts as unsaved.
        connect(line, &QLineEdit::textChanged, this,
                [this, column](const QString &text) { m_cycle->setText(column, text); });
        editor = line;
    } else {
        auto *combo = new FormChoiceBox(parent);
        combo->addItems(choices);
        // The combo writes its current text, not its index, so the chosen word itself is stored;
        // the last, empty choice stores an empty text.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, column, combo] { m_cycle->setText(column, combo->currentText()); });
        editor = combo;
    }
    // The column name becomes the object name, which lets each editor be found by its column.
    editor->setObjectName(column);
    editor->setFont(editorFont());
    // The palette starts from the editor's own, so roles other than the four recoloured ones keep
    // the style's values.
    editor->setPalette(editorPalette(editor->palette()));
    return editor;
}

void SenetAyarlariTab::createSenetSekliChoice(QWidget *parent)
{
    m_senetSekli = new SenetSekliChoice(parent);
    m_senetSekli->setObjectName(SenetSekliChoice::column);
    m_senetSekli->setGeometry(SenetAyarFields::senetSekliGeometry());
    m_senetSekli->setFont(editorFont());
    m_senetSekli->setPalette(editorPalette(m_senetSekli->palette()));
    connect(m_senetSekli, &QComboBox::currentIndexChanged, this, [this] {
        // The picture follows the choice at once, and the stored value goes through setValue,
        // which raises Ayar_Degisti like the text editors do.
        m_picture->setNamed(m_senetSekli->isNamedChosen());
        m_cycle->setValue(SenetSekliChoice::column, m_senetSekli->storedValue());
    });

    auto *label = new QLabel(u"Senet Şekli:"_s, parent);
    label->setGeometry(SenetAyarFields::senetSekliLabelGeometry());
    label->setFont(editorFont());
    label->setBuddy(m_senetSekli);
    m_focusOrder.append(m_senetSekli);
}

void SenetAyarlariTab::setFocusOrder()
{
    // Tab order links each widget to the next, from the first setting to the logo.
    for (qsizetype i = 0; i + 1 < m_focusOrder.size(); ++i)
        setTabOrder(m_focusOrder.at(i), m_focusOrder.at(i + 1));
    // Enter walks the settings, the form of note last, and stops on the save
    // button without pressing it.
    new EnterKeyFocusChain(m_focusOrder.mid(0, SenetAyarFields::all().size() + 2), this);
}

void SenetAyarlariTab::loadEditors()
{
    for (const SenetAyarField &field : SenetAyarFields::all()) {
        QWidget *editor = m_editors.value(field.column);
        // With signals blocked, filling the editor does not write back into the row or raise
        // Ayar_Degisti.
        const QSignalBlocker quiet(editor);
        const QString value = m_cycle->text(field.column);
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(combo->findText(value));
        else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // The limit is set before the text; a length of 0 (unknown or non-text column) leaves
            // the editor's existing limit in place.
            if (const int length = m_cycle->maxLength(field.column); length > 0)
                line->setMaxLength(length);
            line->setText(value);
        }
    }
    {
        const QSignalBlocker quiet(m_senetSekli);
        m_senetSekli->setStoredValue(m_cycle->text(SenetSekliChoice::column));
    }
    // The picture is updated here because, with signals blocked, the choice's own handler did not
    // run.
    m_picture->setNamed(m_senetSekli->isNamedChosen());
    m_logo->setPicture(m_cycle->logo());
}

void SenetAyarlariTab::scheduleLeaveCheck()
{
    // Further leave events that arrive before the queued check runs are merged into that one
    // check.
    if (m_leaveCheckScheduled)
        return;
    m_leaveCheckScheduled = true;
    // Queued, so the check runs from the event loop after the focus change or hide has finished.
    QMetaObject::invokeMethod(this, &SenetAyarlariTab::checkLeaving, Qt::QueuedConnection);
}

void SenetAyarlariTab::checkLeaving()
{
    // Moves that come while the question waits are part of the same leaving.
    m_cycle->resolveOnLeave();
    // The flag is reset only after resolveOnLeave returns, so events during its question box queue
    // no second check.
    m_leaveCheckScheduled = false;
}
