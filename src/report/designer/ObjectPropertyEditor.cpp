/*
 * Property panel for the designer's selected report objects. The constructor stacks titled form
 * sections, gives all their labels one width, and only then connects the widgets. `refresh` loads
 * the first selected object into the widgets while `m_loading` is set, so the change signals this
 * fires write nothing back. Each later widget change goes through `applyToSelection`, which runs a
 * small edit on every selected object inside one `DesignDocument::changePage` step named by a
 * Turkish label. Renaming and geometry have their own paths: a name must be new and not empty, and
 * geometry edits only the first selected object.
 */
#include "ObjectPropertyEditor.h"

#include "ColorButton.h"
#include "DesignDocument.h"
#include "DesignNames.h"
#include "DisplayFormatEditor.h"
#include "ObjectEdits.h"

#include "report/template/ReportUnits.h"
#include "ui/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// 72 points per inch over 96 pixels per inch: 0.75 points per pixel.
constexpr double pointsPerPixel = 72.0 / 96.0;

int pointSize(double pixels)
{
    // Rounds to the nearest point: 13 px × 0.75 = 9.75, which gives 10 pt.
    return int(std::lround(pixels * pointsPerPixel));
}

int pointSize(const ReportFont &font)
{
    return pointSize(font.pixelSize());
}

int pixelSize(int points)
{
    // The reverse direction: 10 pt / 0.75 = 13.33, which gives 13 px.
    return int(std::lround(points / pointsPerPixel));
}

double toMillimetres(double units)
{
    // Report units to millimetres through `ReportUnits::perMillimetre`; `toUnits` is the inverse.
    return units / ReportUnits::perMillimetre;
}

double toUnits(double millimetres)
{
    return millimetres * ReportUnits::perMillimetre;
}

// One label column for all sections, so that their fields line up.
void alignLabels(const QWidget &editor)
{
    // Every label is collected first, because the common width is known only after all form
    // layouts below the editor have been seen.
    QList<QWidget *> labels;
    int widest = 0;
    for (const QFormLayout *form : editor.findChildren<QFormLayout *>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole);
            if (item && item->widget()) {
                labels.append(item->widget());
                widest = qMax(widest, item->widget()->sizeHint().width());
            }
        }
    }
    // Each label gets the widest label's width as its minimum and, if it is a `QLabel`, right
    // alignment.
    for (QWidget *label : std::as_const(labels)) {
        label->setMinimumWidth(widest);
        if (auto *text = qobject_cast<QLabel *>(label))
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

ObjectPropertyEditor::ObjectPropertyEditor(DesignDocument &document, QWidget *parent)
    : QWidget(parent), m_document(document)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Sections are stacked top to bottom in call order; `addSection` appends to the layout created
    // just above.
    buildGeneral();
    buildFont();
    buildLayout();
    buildFrame();
    buildPicture();
    buildFormat();
    layout->addStretch();
    // Must come after every section is built so that all labels are measured.
    alignLabels(*this);
    // Connecting last keeps setup changes such as filling the combo boxes or setting ranges away
    // from the document.
    connectEdits();
}

QFormLayout *ObjectPropertyEditor::addSection(const QString &title, QWidget *&section)
{
    // The section widget goes back through the reference so the caller can keep it and show or
    // hide the whole section later.
    section = new QWidget(this);
    auto *sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(title, section);
    heading->setObjectName(u"sectionHeading"_s);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setContentsMargins(4, 0, 0, 0);
    sectionLayout->addWidget(heading);
    sectionLayout->addLayout(form);
    // Appends to the constructor's vertical layout, which must exist before any section is added.
    layout()->addWidget(section);
    return form;
}

QDoubleSpinBox *ObjectPropertyEditor::millimetreBox(const QString &objectName)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(objectName);
    // Allows -1000 to 2000 mm at one decimal. With keyboard tracking off, a value is sent once on
    // Enter or focus loss, not on each keystroke.
    box->setRange(-1000.0, 2000.0);
    box->setDecimals(1);
    box->setSuffix(u" mm"_s);
    box->setKeyboardTracking(false);
    return box;
}

QToolButton *ObjectPropertyEditor::styleButton(const QString &text, const QString &objectName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setCheckable(true);
    button->setFixedWidth(28);
    return button;
}

void ObjectPropertyEditor::buildGeneral()
{
    // The general section is always shown, so its widget pointer is not kept.
    QWidget *section = nullptr;
    QFormLayout *form = addSection(u"Genel"_s, section);
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"name"_s);
    form->addRow(u"Ad"_s, m_name);
    m_left = millimetreBox(u"left"_s);
    m_top = millimetreBox(u"top"_s);
    m_width = millimetreBox(u"width"_s);
    m_height = millimetreBox(u"height"_s);
    form->addRow(u"Sol"_s, m_left);
    form->addRow(u"Üst"_s, m_top);
    form->addRow(u"Genişlik"_s, m_width);
    form->addRow(u"Yükseklik"_s, m_height);
}

void ObjectPropertyEditor::buildFont()
{
    QFormLayout *form = addSection(u"Yazı Tipi"_s, m_fontSection);
    m_fontFamily = new QComboBox(this);
    m_fontFamily->setObjectName(u"fontFamily"_s);
    // Editable, so any family can be typed; each change of the text is applied to the selection.
    m_fontFamily->setEditable(true);
    m_fontFamily->addItems({u"Arial"_s, u"Tahoma"_s, u"Times New Roman"_s, u"Courier New"_s});
    form->addRow(u"Yazı tipi"_s, m_fontFamily);
    m_fontSize = new QSpinBox(this);
    m_fontSize->setObjectName(u"fontSize"_s);
    m_fontSize->setRange(1, 200);
    m_fontSize->setSuffix(u" pt"_s);
    m_fontSize->setKeyboardTracking(false);
    form->addRow(u"Boyut"_s, m_fontSize);
    auto *styles = new QHBoxLayout;
    // The style buttons carry single letters, each shown in the style it toggles.
    m_bold = styleButton(u"K"_s, u"fontBold"_s);
    m_italic = styleButton(u"İ"_s, u"fontItalic"_s);
    m_underline = styleButton(u"A"_s, u"fontUnderline"_s);
    QFont font = m_bold->font();
    font.setBold(true);
    m_bold->setFont(font);
    font.setBold(false);
    font.setItalic(true);
    m_italic->setFont(font);
    font.setItalic(false);
    font.setUnderline(true);
    m_underline->setFont(font);
    m_bold->setToolTip(u"Kalın"_s);
    m_italic->setToolTip(u"İtalik"_s);
    m_underline->setToolTip(u"Altı çizili"_s);
    styles->addWidget(m_bold);
    styles->addWidget(m_italic);
    styles->addWidget(m_underline);
    styles->addStretch();
    form->addRow(u"Stil"_s, styles);
    m_fontColor = new ColorButton(false, this);
    m_fontColor->setObjectName(u"fontColor"_s);
    form->addRow(u"Renk"_s, m_fontColor);
}

void ObjectPropertyEditor::buildLayout()
{
    QFormLayout *form = addSection(u"Hizalama"_s, m_layoutSection);
    m_horizontal = new QComboBox(this);
    m_horizontal->setObjectName(u"horizontalAlignment"_s);
    // The item index is cast straight to the alignment enum, so the item order must follow the
    // enum's value order; the same holds for the vertical and stretch combos.
    m_horizontal->addItems({u"Sola"_s, u"Sağa"_s, u"Ortala"_s, u"İki yana"_s});
    form->addRow(u"Yatay"_s, m_horizontal);
    m_vertical = new QComboBox(this);
    m_vertical->setObjectName(u"verticalAlignment"_s);
    m_vertical->addItems({u"Üst"_s, u"Orta"_s, u"Alt"_s});
    form->addRow(u"Dikey"_s, m_vertical);
    m_wordWrap = new QCheckBox(u"Sözcükleri alt satıra kaydır"_s, this);
    m_wordWrap->setObjectName(u"wordWrap"_s);
    // An empty label puts the check box in the field column, under the other fields.
    form->addRow(QString(), m_wordWrap);
    m_wordBreak = new QCheckBox(u"Satıra sığmayan sözcüğü böl"_s, this);
    m_wordBreak->setObjectName(u"wordBreak"_s);
    form->addRow(QString(), m_wordBreak);
    m_shrinkToFit = new QCheckBox(u"Sığmayan yazıyı küçült"_s, this);
    m_shrinkToFit->setObjectName(u"shrinkToFit"_s);
    form->addRow(QString(), m_shrinkToFit);
    m_shrinkMinSize = new QSpinBox(this);
    m_shrinkMinSize->setObjectName(u"shrinkMinSize"_s);
    // The minimum size for shrinking runs from 1 to 72 pt; it is stored in pixels.
    m_shrinkMinSize->setRange(1, 72);
    m_shrinkMinSize->setSuffix(u" pt"_s);
    m_shrinkMinSize->setKeyboardTracking(false);
    form->addRow(u"En küçük"_s, m_shrinkMinSize);
    m_stretch = new QComboBox(this);
    m_stretch->setObjectName(u"stretch"_s);
    m_stretch->addItems({u"Uzamaz"_s, u"Metin kadar uzar"_s, u"Bant boyunca uzar"_s});
    form->addRow(u"Uzama"_s, m_stretch);
}

void ObjectPropertyEditor::buildPicture()
{
    QFormLayout *form = addSection(u"Resim"_s, m_pictureSection);
    m_pictureStretched = new QCheckBox(u"Kutuya göre ölçekle"_s, this);
    m_pictureStretched->setObjectName(u"pictureStretched"_s);
    form->addRow(QString(), m_pictureStretched);
    m_keepAspectRatio = new QCheckBox(u"En-boy oranını koru"_s, this);
    m_keepAspectRatio->setObjectName(u"keepAspectRatio"_s);
    form->addRow(QString(), m_keepAspectRatio);
    m_pictureCentered = new QCheckBox(u"Kutuda ortala"_s, this);
    m_pictureCentered->setObjectName(u"pictureCentered"_s);
    form->addRow(QString(), m_pictureCentered);
}

void ObjectPropertyEditor::buildFrame()
{
    // Frame and fill apply to every kind, so this section is never hidden and its widget is not
    // kept.
    QWidget *section = nullptr;
    QFormLayout *form = addSection(u"Çerçeve ve Dolgu"_s, section);
    auto *lines = new QHBoxLayout;
    m_frameLeft = new QCheckBox(u"Sol"_s, this);
    m_frameRight = new QCheckBox(u"Sağ"_s, this);
    m_frameTop = new QCheckBox(u"Üst"_s, this);
    m_frameBottom = new QCheckBox(u"Alt"_s, this);
    m_frameLeft->setObjectName(u"frameLeft"_s);
    m_frameRight->setObjectName(u"frameRight"_s);
    m_frameTop->setObjectName(u"frameTop"_s);
    m_frameBottom->setObjectName(u"frameBottom"_s);
    for (QCheckBox *box : {m_frameLeft, m_frameRight, m_frameTop, m_frameBottom})
        lines->addWidget(box);
    lines->addStretch();
    form->addRow(u"Çizgiler"_s, lines);
    m_frameWidth = new QDoubleSpinBox(this);
    m_frameWidth->setObjectName(u"frameWidth"_s);
    // Frame width from 0.1 to 20 in steps of 0.5.
    m_frameWidth->setRange(0.1, 20.0);
    m_frameWidth->setDecimals(1);
    m_frameWidth->setSingleStep(0.5);
    m_frameWidth->setKeyboardTracking(false);
    form->addRow(u"Kalınlık"_s, m_frameWidth);
    m_frameColor = new ColorButton(false, this);
    m_frameColor->setObjectName(u"frameColor"_s);
    form->addRow(u"Çizgi rengi"_s, m_frameColor);
    m_fill = new ColorButton(true, this);
    m_fill->setObjectName(u"fillColor"_s);
    form->addRow(u"Dolgu"_s, m_fill);
}

void ObjectPropertyEditor::buildFormat()
{
    QFormLayout *form = addSection(u"Görüntü Biçimi"_s, m_formatSection);
    m_format = new DisplayFormatEditor(this);
    // The format editor fills the whole row, with no label.
    form->addRow(m_format);
}

void ObjectPropertyEditor::connectEdits()
{
    // `editingFinished` fires on Enter or focus loss, so a rename is checked once per edit, not
    // per keystroke.
    connect(m_name, &QLineEdit::editingFinished, this, &ObjectPropertyEditor::rename);
    for (QDoubleSpinBox *box : {m_left, m_top, m_width, m_height})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ObjectPropertyEditor::applyGeometry);
    connect(m_fontFamily, &QComboBox::currentTextChanged, this, [this](const QString &family) {
        // A blank family is ignored and surrounding spaces are dropped. Font edits here also clear
        // `parentFont` along with the value they set.
        if (!family.trimmed().isEmpty())
            applyToSelection(u"Yazı tipi"_s, [&](ReportObject &object) {
                object.font.family = family.trimmed();
                object.parentFont = false;
            });
    });
    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int points) {
        // Height is stored as a negative pixel count: 10 pt gives -13.
        const int height = -int(std::lround(points / pointsPerPixel));
        applyToSelection(u"Yazı boyutu"_s, [&](ReportObject &object) {
            // Objects whose height already rounds to the chosen point size are left alone, so a
            // multi-selection keeps its exact pixel heights.
            if (pointSize(object.font) != points) {
                object.font.height = height;
                object.parentFont = false;
            }
        });
    });
    connect(m_bold, &QToolButton::toggled, this, [this](bool on) { applyFontStyle(ReportFont::Bold, on); });
    connect(m_italic, &QToolButton::toggled, this, [this](bool on) { applyFontStyle(ReportFont::Italic, on); });
    connect(m_underline, &QToolButton::toggled, this, [this](bool on) { applyFontStyle(ReportFont::Underline, on); });
    connect(m_fontColor, &ColorButton::colorPicked, this, [this](const ReportColor &color) {
        applyToSelection(u"Yazı rengi"_s, [&](ReportObject &object) {
            object.font.color = color;
            object.parentFont = false;
        });
    });
    connect(m_horizontal, &QComboBox::currentIndexChanged, this, [this](int index) {
        applyToSelection(u"Yatay hizalama"_s,
                         [&](ReportObject &object) { object.horizontalAlignment = HorizontalAlignment(index); });
    });
    connect(m_vertical, &QComboBox::currentIndexChanged, this, [this](int index) {
        applyToSelection(u"Dikey hizalama"_s,
                         [&](ReportObject &object) { object.verticalAlignment = VerticalAlignment(index); });
    });
    connect(m_wordWrap, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"Sözcük kaydırma"_s, [&](ReportObject &object) { object.wordWrap = on; });
    });
    connect(m_wordBreak, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"Sözcük bölme"_s, [&](ReportObject &object) { object.wordBreak = on; });
    });
    connect(m_shrinkToFit, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"Sığdırmak için küçültme"_s, [&](ReportObject &object) { object.shrinkToFit = on; });
    });
    connect(m_shrinkMinSize, &QSpinBox::valueChanged, this, [this](int points) {
        // Stored in pixels: 8 pt gives 11 px.
        applyToSelection(u"En küçük yazı boyutu"_s,
                         [&](ReportObject &object) { object.shrinkMinSize = pixelSize(points); });
    });
    connect(m_pictureStretched, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"Resmi ölçekleme"_s, [&](ReportObject &object) { object.pictureStretched = on; });
    });
    connect(m_keepAspectRatio, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"En-boy oranı"_s, [&](ReportObject &object) { object.keepAspectRatio = on; });
    });
    connect(m_pictureCentered, &QCheckBox::toggled, this, [this](bool on) {
        applyToSelection(u"Resmi ortalama"_s, [&](ReportObject &object) { object.pictureCentered = on; });
    });
    connect(m_stretch, &QComboBox::currentIndexChanged, this, [this](int index) {
        applyToSelection(u"Uzama"_s, [&](ReportObject &object) { object.stretchMode = StretchMode(index); });
    });
    connect(m_frameLeft, &QCheckBox::toggled, this, [this](bool on) { applyFrameLine(ReportFrame::Left, on); });
    connect(m_frameRight, &QCheckBox::toggled, this, [this](bool on) { applyFrameLine(ReportFrame::Right, on); });
    connect(m_frameTop, &QCheckBox::toggled, this, [this](bool on) { applyFrameLine(ReportFrame::Top, on); });
    connect(m_frameBottom, &QCheckBox::toggled, this, [this](bool on) { applyFrameLine(ReportFrame::Bottom, on); });
    connect(m_frameWidth, &QDoubleSpinBox::valueChanged, this, [this](double width) {
        applyToSelection(u"Çerçeve kalınlığı"_s, [&](ReportObject &object) { object.frame.width = width; });
    });
    connect(m_frameColor, &ColorButton::colorPicked, this, [this](const ReportColor &color) {
        applyToSelection(u"Çerçeve rengi"_s, [&](ReportObject &object) { object.frame.color = color; });
    });
    connect(m_fill, &ColorButton::colorPicked, this, [this](const ReportColor &color) {
        applyToSelection(u"Dolgu rengi"_s, [&](ReportObject &object) { object.fillColor = color; });
    });
    connect(m_format, &DisplayFormatEditor::kindChosen, this, [this](ReportDisplayFormat::Kind kind) {
        applyToSelection(u"Görüntü biçimi"_s, [&](ReportObject &object) {
            // Choosing plain text also drops any format string left over from an earlier kind.
            object.displayFormat.kind = kind;
            if (kind == ReportDisplayFormat::Kind::Text)
                object.displayFormat.formatString.clear();
        });
    });
    connect(m_format, &DisplayFormatEditor::formatStringChosen, this, [this](const QString &format) {
        applyToSelection(u"Görüntü biçimi"_s,
                         [&](ReportObject &object) { object.displayFormat.formatString = format; });
    });
}

void ObjectPropertyEditor::refresh()
{
    // Only the first selected object is shown, even when several are selected.
    const QStringList &selection = m_document.selectedObjects();
    const ReportObject *object =
        selection.isEmpty() ? nullptr : ObjectEdits::find(m_document.page(), selection.first());
    // With no selection, or a name not on the page, the widgets keep their previous values.
    if (!object)
        return;
    // Every setter below may emit a change signal; while this flag is set those signals write
    // nothing back.
    m_loading = true;
    // Font, alignment and display format sections are shown only for memo kinds, and the picture
    // section only for pictures.
    const bool memo = object->kind == ReportObjectKind::Memo || object->kind == ReportObjectKind::SystemMemo;
    m_fontSection->setVisible(memo);
    m_layoutSection->setVisible(memo);
    m_formatSection->setVisible(memo);
    m_pictureSection->setVisible(object->kind == ReportObjectKind::Picture);
    m_name->setText(object->name);
    // Renaming is possible only with exactly one object selected.
    m_name->setEnabled(selection.size() == 1);
    m_left->setValue(toMillimetres(object->geometry.left()));
    m_top->setValue(toMillimetres(object->geometry.top()));
    m_width->setValue(toMillimetres(object->geometry.width()));
    m_height->setValue(toMillimetres(object->geometry.height()));
    m_fontFamily->setCurrentText(object->font.family);
    m_fontSize->setValue(pointSize(object->font));
    m_bold->setChecked(object->font.has(ReportFont::Bold));
    m_italic->setChecked(object->font.has(ReportFont::Italic));
    m_underline->setChecked(object->font.has(ReportFont::Underline));
    m_fontColor->setColor(object->font.color);
    m_horizontal->setCurrentIndex(int(object->horizontalAlignment));
    m_vertical->setCurrentIndex(int(object->verticalAlignment));
    m_wordWrap->setChecked(object->wordWrap);
    m_wordBreak->setChecked(object->wordBreak);
    m_shrinkToFit->setChecked(object->shrinkToFit);
    m_shrinkMinSize->setValue(pointSize(object->shrinkMinSize));
    // The minimum size is usable only while shrinking is on, and keeping the aspect ratio only
    // while the picture is scaled.
    m_shrinkMinSize->setEnabled(object->shrinkToFit);
    m_pictureStretched->setChecked(object->pictureStretched);
    m_keepAspectRatio->setChecked(object->keepAspectRatio);
    m_keepAspectRatio->setEnabled(object->pictureStretched);
    m_pictureCentered->setChecked(object->pictureCentered);
    m_stretch->setCurrentIndex(int(object->stretchMode));
    m_frameLeft->setChecked(object->frame.has(ReportFrame::Left));
    m_frameRight->setChecked(object->frame.has(ReportFrame::Right));
    m_frameTop->setChecked(object->frame.has(ReportFrame::Top));
    m_frameBottom->setChecked(object->frame.has(ReportFrame::Bottom));
    m_frameWidth->setValue(object->frame.width);
    m_frameColor->setColor(object->frame.color);
    m_fill->setColor(object->fillColor);
    m_format->setFormat(object->displayFormat);
    m_loading = false;
}

void ObjectPropertyEditor::applyToSelection(const QString &text, const ObjectEdit &edit)
{
    // Changes fired by `refresh` filling the widgets are ignored.
    if (m_loading)
        return;
    const QStringList names = m_document.selectedObjects();
    // All selected objects change in one page change under one label; names not found on the page
    // are skipped.
    m_document.changePage(text, [&](ReportPage &page) {
        for (const QString &name : names) {
            if (ReportObject *object = ObjectEdits::find(page, name))
                edit(*object);
        }
    });
}

void ObjectPropertyEditor::rename()
{
    const QStringList &selection = m_document.selectedObjects();
    const QString name = m_name->text().trimmed();
    // Nothing happens while loading, with more than one selection, or when the trimmed text equals
    // the current name.
    if (m_loading || selection.size() != 1 || name == selection.first())
        return;
    // An empty name or one `DesignNames` reports as used is refused; `refresh` then puts the
    // stored name back in the field.
    if (name.isEmpty() || DesignNames::isUsed(m_document.report(), name)) {
        MessageService::show(this, u"\"%1\" adı kullanılamaz: ad boş ya da başka bir nesnenin adı."_s.arg(name),
                             u"Rapor Tasarımı"_s, QMessageBox::Warning);
        refresh();
        return;
    }
    const QString oldName = selection.first();
    m_document.changePage(
        u"Ad"_s,
        [&](ReportPage &page) {
            // The object is still found under its old name, since the page is unchanged until this
            // edit runs.
            if (ReportObject *object = ObjectEdits::find(page, oldName))
                object->name = name;
        },
        {name});
}

void ObjectPropertyEditor::applyGeometry()
{
    const QStringList &selection = m_document.selectedObjects();
    if (m_loading || selection.isEmpty())
        return;
    // Only the first selected object changes, even when several are selected.
    const QString name = selection.first();
    const QRectF geometry(toUnits(m_left->value()), toUnits(m_top->value()), toUnits(m_width->value()),
                          toUnits(m_height->value()));
    // The current geometry is read so that sides the user did not touch keep their exact values.
    const ReportObject *current = ObjectEdits::find(m_document.page(), name);
    // The boxes show tenths of a millimetre: a side left as shown keeps its
    // exact value, so editing one side does not round the others.
    QRectF kept = current->geometry;
    auto keep = [](double shown, double exact, double edited) {
        // A side whose exact value is within 0.05 mm of the shown value is taken as untouched.
        // Exact 12.34 mm shown as 12.3 keeps 12.34, while a typed 15.0 replaces it.
        return qAbs(toMillimetres(exact) - shown) < 0.05 ? exact : edited;
    };
    kept = QRectF(keep(m_left->value(), kept.left(), geometry.left()), keep(m_top->value(), kept.top(), geometry.top()),
                  keep(m_width->value(), kept.width(), geometry.width()),
                  keep(m_height->value(), kept.height(), geometry.height()));
    // `setGeometry` passes the box through `keptShape`, so a non-line object with a negative or
    // zero size still gets a positive box.
    m_document.changePage(u"Konum ve boyut"_s, [&](ReportPage &page) { ObjectEdits::setGeometry(page, name, kept); });
}

void ObjectPropertyEditor::applyFontStyle(int bit, bool on)
{
    applyToSelection(u"Yazı stili"_s, [&](ReportObject &object) {
        // Sets or clears one style bit: Bold|Italic with italic turned off leaves Bold.
        object.font.style = on ? (object.font.style | bit) : (object.font.style & ~bit);
        object.parentFont = false;
    });
}

void ObjectPropertyEditor::applyFrameLine(int line, bool on)
{
    applyToSelection(u"Çerçeve"_s, [&](ReportObject &object) {
        // Sets or clears one frame line: Left|Top with Left turned off leaves Top, and turning the
        // last line off makes the painter show the dotted outline.
        object.frame.lines = on ? (object.frame.lines | line) : (object.frame.lines & ~line);
    });
}
