/*
 * Form for the current band of a DesignDocument. refresh copies the band's values into the
 * widgets, and each widget's edit becomes one named change made through the document. Height is
 * shown in millimetres and stored in report units; the dataset goes through BandEdits::setDataset
 * so the template's list of datasets follows; the other fields are set straight on the band.
 * m_loading stops refresh's own setValue and setChecked calls from being sent back as edits.
 */
#include "BandPropertyEditor.h"

#include "BandEdits.h"
#include "BandKindText.h"
#include "DesignDocument.h"

#include "report/template/ReportUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BandPropertyEditor::BandPropertyEditor(DesignDocument &document, const DesignerDictionary &dictionary,
                                       QWidget *parent)
    : QWidget(parent), m_document(document), m_dictionary(dictionary)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    QFont font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    layout->addWidget(m_title);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_height = new QDoubleSpinBox(this);
    m_height->setObjectName(u"bandHeight"_s);
    m_height->setRange(0.0, 1000.0);
    m_height->setDecimals(1);
    m_height->setSuffix(u" mm"_s);
    // Without keyboard tracking, typing 25 applies 25 once it is finished, not 2 first.
    m_height->setKeyboardTracking(false);
    form->addRow(u"Yükseklik"_s, m_height);
    m_dataset = new QComboBox(this);
    m_dataset->setObjectName(u"bandDataset"_s);
    m_dataset->setEditable(true);
    m_dataset->setInsertPolicy(QComboBox::NoInsert);
    // Names not in the dictionary may be typed; NoInsert keeps them out of the list, and
    // editingFinished still applies them.
    m_dataset->addItems(m_dictionary.datasetNames());
    form->addRow(u"Veri kümesi"_s, m_dataset);
    m_condition = new QLineEdit(this);
    m_condition->setObjectName(u"bandCondition"_s);
    form->addRow(u"Koşul"_s, m_condition);
    m_startNewPage = new QCheckBox(u"Yeni sayfada başla"_s, this);
    m_startNewPage->setObjectName(u"bandStartNewPage"_s);
    form->addRow(QString(), m_startNewPage);
    m_keepTogether = new QCheckBox(u"Bir arada tut"_s, this);
    m_keepTogether->setObjectName(u"bandKeepTogether"_s);
    form->addRow(QString(), m_keepTogether);
    m_stretched = new QCheckBox(u"İçeriğe göre uzar"_s, this);
    m_stretched->setObjectName(u"bandStretched"_s);
    form->addRow(QString(), m_stretched);
    layout->addLayout(form);
    layout->addStretch();

    connect(m_height, &QDoubleSpinBox::valueChanged, this, &BandPropertyEditor::applyHeight);
    connect(m_dataset, &QComboBox::activated, this, &BandPropertyEditor::applyDataset);
    connect(m_dataset->lineEdit(), &QLineEdit::editingFinished, this, &BandPropertyEditor::applyDataset);
    connect(m_condition, &QLineEdit::editingFinished, this, [this] {
        const QString condition = m_condition->text();
        applyToBand(u"Grup koşulu"_s, [&](ReportBand &band) { band.condition = condition; });
    });
    connect(m_startNewPage, &QCheckBox::toggled, this, [this](bool on) {
        applyToBand(u"Yeni sayfada başla"_s, [&](ReportBand &band) { band.startNewPage = on; });
    });
    connect(m_keepTogether, &QCheckBox::toggled, this, [this](bool on) {
        applyToBand(u"Bir arada tut"_s, [&](ReportBand &band) { band.keepTogether = on; });
    });
    connect(m_stretched, &QCheckBox::toggled, this, [this](bool on) {
        applyToBand(u"Uzama"_s, [&](ReportBand &band) { band.stretched = on; });
    });
}

void BandPropertyEditor::refresh()
{
    // With no current band the widgets keep the values of the last band shown.
    const ReportBand *band = m_document.page().band(m_document.currentBand());
    if (!band)
        return;
    m_loading = true;
    m_title->setText(BandKindText::title(*band));
    m_height->setValue(band->geometry.height() / ReportUnits::perMillimetre);
    m_dataset->setCurrentText(band->dataSetName);
    // Widgets not meant for the kind stay filled but are disabled.
    m_dataset->setEnabled(band->isData());
    m_condition->setText(band->condition);
    m_condition->setEnabled(band->kind == ReportBandKind::GroupHeader);
    m_startNewPage->setChecked(band->startNewPage);
    m_keepTogether->setChecked(band->keepTogether);
    m_stretched->setChecked(band->stretched);
    m_loading = false;
}

void BandPropertyEditor::applyToBand(const QString &text, const BandEdit &edit)
{
    if (m_loading)
        return;
    const QString name = m_document.currentBand();
    // The band is found by name on the page the change hands over, not through the pointer to the
    // page shown.
    m_document.changePage(text, [&](ReportPage &page) {
        if (ReportBand *band = BandEdits::find(page, name))
            edit(*band);
    });
}

void BandPropertyEditor::applyHeight()
{
    const ReportBand *band = m_document.page().band(m_document.currentBand());
    if (m_loading || !band)
        return;
    const double shown = m_height->value();
    // A value equal to the band's own height at the box's one decimal is no change: a band
    // 22.677165 high shows 6.0 mm, and 6.0 leaves it untouched.
    if (qAbs(band->geometry.height() / ReportUnits::perMillimetre - shown) < 0.05)
        return;
    const QString name = band->name;
    m_document.changePage(u"Bant yüksekliği"_s, [&](ReportPage &page) {
        BandEdits::setHeight(page, name, shown * ReportUnits::perMillimetre);
    });
}

void BandPropertyEditor::applyDataset()
{
    const ReportBand *band = m_document.page().band(m_document.currentBand());
    if (m_loading || !band || !band->isData())
        return;
    // " X " and "X" name the same dataset; an empty text clears the band's dataset.
    const QString dataset = m_dataset->currentText().trimmed();
    const QString name = band->name;
    const int pageIndex = m_document.pageIndex();
    // A change over the whole template, since setDataset may also add to the template's dataset
    // list.
    m_document.change(u"Veri kümesi"_s, [&](ReportTemplate &report) {
        BandEdits::setDataset(report, pageIndex, name, dataset);
    });
}
