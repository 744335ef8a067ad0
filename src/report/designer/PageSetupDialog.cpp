/*
 * Implements the page setup dialog: it copies the given page, fills the paper, orientation and
 * margin boxes from it, and builds a new page from the boxes on request. Choosing A4 or A5 fills
 * in width and height and disables them, while Custom lets them be typed. A change of orientation
 * swaps width and height when their shape disagrees with it. page() starts from the copy, so
 * fields this dialog does not show are kept.
 */
#include "PageSetupDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Paper size code stored in ReportPage::paperSize for A5, used beside ReportPage::paperSizeA4.
constexpr int paperSizeA5 = 11;
// Standard sizes in millimetres, portrait; showPaper transposes them for landscape.
const QSizeF a4(210.0, 297.0);
const QSizeF a5(148.0, 210.0);

} // namespace

PageSetupDialog::PageSetupDialog(const ReportPage &page, QWidget *parent) : QDialog(parent), m_page(page)
{
    setWindowTitle(u"Sayfa Yapısı"_s);

    auto *paperBox = new QGroupBox(u"Kağıt"_s, this);
    auto *paperForm = new QFormLayout(paperBox);
    m_paper = new QComboBox(this);
    m_paper->setObjectName(u"paper"_s);
    // The item order must match the Paper enum (A4, A5, Custom), because indexes and enum values
    // are cast into each other.
    m_paper->addItems({u"A4 (210 × 297 mm)"_s, u"A5 (148 × 210 mm)"_s, u"Özel"_s});
    paperForm->addRow(u"Boyut"_s, m_paper);
    m_width = millimetreBox(u"paperWidth"_s, page.paperWidth);
    m_height = millimetreBox(u"paperHeight"_s, page.paperHeight);
    paperForm->addRow(u"Genişlik"_s, m_width);
    paperForm->addRow(u"Yükseklik"_s, m_height);
    m_portrait = new QRadioButton(u"Dikey"_s, this);
    m_portrait->setObjectName(u"portrait"_s);
    m_landscape = new QRadioButton(u"Yatay"_s, this);
    m_landscape->setObjectName(u"landscape"_s);
    auto *orientationGroup = new QButtonGroup(this);
    orientationGroup->addButton(m_portrait);
    orientationGroup->addButton(m_landscape);
    auto *orientationRow = new QHBoxLayout;
    orientationRow->addWidget(m_portrait);
    orientationRow->addWidget(m_landscape);
    orientationRow->addStretch();
    paperForm->addRow(u"Yön"_s, orientationRow);

    auto *marginBox = new QGroupBox(u"Kenar Boşlukları"_s, this);
    auto *marginForm = new QFormLayout(marginBox);
    m_left = millimetreBox(u"marginLeft"_s, page.margins.left());
    m_right = millimetreBox(u"marginRight"_s, page.margins.right());
    m_top = millimetreBox(u"marginTop"_s, page.margins.top());
    m_bottom = millimetreBox(u"marginBottom"_s, page.margins.bottom());
    marginForm->addRow(u"Sol"_s, m_left);
    marginForm->addRow(u"Sağ"_s, m_right);
    marginForm->addRow(u"Üst"_s, m_top);
    marginForm->addRow(u"Alt"_s, m_bottom);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Tamam"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Vazgeç"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paperBox);
    layout->addWidget(marginBox);
    layout->addWidget(buttons);

    // Any stored code other than the A4 or A5 codes opens as Custom.
    const Paper paper = page.paperSize == ReportPage::paperSizeA4 ? A4 : page.paperSize == paperSizeA5 ? A5 : Custom;
    m_paper->setCurrentIndex(paper);
    (page.orientation == PageOrientation::Landscape ? m_landscape : m_portrait)->setChecked(true);
    // The handlers are connected only after the initial state is set, so setCurrentIndex and
    // setChecked do not run them. For A4 or A5, showPaper still replaces the stored width and
    // height with the standard size.
    showPaper();
    connect(m_paper, &QComboBox::currentIndexChanged, this, &PageSetupDialog::showPaper);
    // In an exclusive group of two, either choice toggles the portrait button, so this one
    // connection covers both; it fires after the check state has changed, so orientation() reads
    // the new value.
    connect(m_portrait, &QRadioButton::toggled, this, &PageSetupDialog::swapForOrientation);
}

QDoubleSpinBox *PageSetupDialog::millimetreBox(const QString &objectName, double value)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(objectName);
    // 0 to 2000 mm with one decimal, shown with a " mm" suffix.
    box->setRange(0.0, 2000.0);
    box->setDecimals(1);
    box->setSuffix(u" mm"_s);
    box->setValue(value);
    return box;
}

PageOrientation PageSetupDialog::orientation() const
{
    return m_landscape->isChecked() ? PageOrientation::Landscape : PageOrientation::Portrait;
}

void PageSetupDialog::showPaper()
{
    // Relies on the combo order matching the Paper enum.
    const Paper paper = Paper(m_paper->currentIndex());
    m_width->setEnabled(paper == Custom);
    m_height->setEnabled(paper == Custom);
    if (paper == Custom)
        return;
    // For example, A4 in landscape becomes 297 × 210.
    QSizeF size = paper == A4 ? a4 : a5;
    if (orientation() == PageOrientation::Landscape)
        size.transpose();
    m_width->setValue(size.width());
    m_height->setValue(size.height());
}

void PageSetupDialog::swapForOrientation()
{
    const double width = m_width->value();
    // A square sheet counts as not wide, so choosing landscape swaps its two equal values, which
    // changes nothing.
    const bool wide = width > m_height->value();
    // Example: 210 × 297 with landscape chosen is not wide but should be, so the boxes become 297
    // × 210; the swap also happens for Custom paper, whose boxes are enabled.
    if (wide != (orientation() == PageOrientation::Landscape)) {
        m_width->setValue(m_height->value());
        m_height->setValue(width);
    }
}

ReportPage PageSetupDialog::page() const
{
    ReportPage page = m_page;
    const Paper paper = Paper(m_paper->currentIndex());
    page.orientation = orientation();
    page.paperWidth = m_width->value();
    page.paperHeight = m_height->value();
    // For Custom, the code becomes paperSizeCustom only if the size changed or the page was A4 or
    // A5 before; a page kept at its size under some other code keeps that code.
    if (paper == A4)
        page.paperSize = ReportPage::paperSizeA4;
    else if (paper == A5)
        page.paperSize = paperSizeA5;
    else if (page.paperWidth != m_page.paperWidth || page.paperHeight != m_page.paperHeight ||
             m_page.paperSize == ReportPage::paperSizeA4 || m_page.paperSize == paperSizeA5)
        page.paperSize = ReportPage::paperSizeCustom;
    // QMarginsF takes left, top, right, bottom, which is not the order the boxes appear in.
    page.margins = QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value());
    return page;
}
