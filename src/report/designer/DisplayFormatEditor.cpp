/*
 * Edits a display format with two combo boxes: the kind, and an editable format string whose
 * suggestions follow the kind. setFormat() fills both under m_loading, so loading emits nothing;
 * changes the user makes emit kindChosen or formatStringChosen.
 */
#include "DisplayFormatEditor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

DisplayFormatEditor::DisplayFormatEditor(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(u"formatKind"_s);
    // Each entry keeps the kind's integer value as its data, which setFormat looks up and
    // chooseKind reads back.
    m_kind->addItem(u"Yok"_s, int(ReportDisplayFormat::Kind::Text));
    m_kind->addItem(u"Sayı"_s, int(ReportDisplayFormat::Kind::Numeric));
    m_kind->addItem(u"Tarih"_s, int(ReportDisplayFormat::Kind::DateTime));
    m_kind->addItem(u"Mantıksal"_s, int(ReportDisplayFormat::Kind::Boolean));
    form->addRow(u"Tür"_s, m_kind);
    m_formatString = new QComboBox(this);
    m_formatString->setObjectName(u"formatString"_s);
    m_formatString->setEditable(true);
    // Typed strings are not added to the list, which holds only the kind's suggestions.
    m_formatString->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(u"Biçim"_s, m_formatString);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &DisplayFormatEditor::chooseKind);
    // A string counts as chosen when picked from the list or when typing ends.
    connect(m_formatString, &QComboBox::activated, this, &DisplayFormatEditor::chooseFormatString);
    connect(m_formatString->lineEdit(), &QLineEdit::editingFinished, this, &DisplayFormatEditor::chooseFormatString);
}

void DisplayFormatEditor::setFormat(const ReportDisplayFormat &format)
{
    m_loading = true;
    m_kind->setCurrentIndex(m_kind->findData(int(format.kind)));
    offerFormats(format.kind);
    m_formatString->setCurrentText(format.formatString);
    m_loading = false;
}

void DisplayFormatEditor::offerFormats(ReportDisplayFormat::Kind kind)
{
    // The text is kept across the clear, so changing the kind keeps the string typed so far.
    const QString current = m_formatString->currentText();
    m_formatString->clear();
    switch (kind) {
    case ReportDisplayFormat::Kind::Numeric:
        m_formatString->addItems({u"#,##0.00"_s, u"%2.2n"_s, u"%2.2f"_s, u"%g"_s});
        break;
    case ReportDisplayFormat::Kind::DateTime:
        m_formatString->addItems({u"dd.mm.yyyy"_s, u"dd.mm.yy"_s, u"dd mmmm yyyy"_s, u"hh:mm"_s});
        break;
    default: break;
    }
    m_formatString->setCurrentText(current);
    // The string can't be edited for Text; Boolean stays editable though it has no suggestions.
    m_formatString->setEnabled(kind != ReportDisplayFormat::Kind::Text);
}

void DisplayFormatEditor::chooseKind()
{
    if (m_loading)
        return;
    const auto kind = ReportDisplayFormat::Kind(m_kind->currentData().toInt());
    offerFormats(kind);
    emit kindChosen(kind);
}

void DisplayFormatEditor::chooseFormatString()
{
    if (!m_loading)
        emit formatStringChosen(m_formatString->currentText());
}
