/*
 * A dialog for a memo's text, with the caller's datasets and their fields in a tree and its
 * variables in a list beside it. Double-clicking a field or variable writes its bracketed
 * expression at the text cursor, and text() returns the edited text.
 */
#include "MemoEditorDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Field rows store their dataset's name under this role; dataset rows store nothing, which is how
// insertField tells them apart.
constexpr int datasetRole = Qt::UserRole;

// Puts a bold title above a widget in a margin-free box; the box gets its parent when added to a
// splitter.
QWidget *titled(const QString &title, QWidget *content)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(title);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label);
    layout->addWidget(content);
    return box;
}

} // namespace

MemoEditorDialog::MemoEditorDialog(const QString &text, const DesignerDictionary &dictionary, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(u"Metin Düzenle"_s);
    resize(820, 480);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"memoText"_s);
    m_text->setPlainText(text);
    // The style hint lets Qt fall back to another monospace font when this family is absent.
    QFont mono(u"DejaVu Sans Mono"_s);
    mono.setStyleHint(QFont::Monospace);
    m_text->setFont(mono);

    m_datasets = new QTreeWidget(this);
    m_datasets->setObjectName(u"datasetTree"_s);
    m_datasets->setHeaderHidden(true);
    for (const DesignerDictionary::Dataset &dataset : dictionary.datasets) {
        auto *datasetItem = new QTreeWidgetItem(m_datasets, {dataset.name});
        for (const QString &field : dataset.fields) {
            auto *fieldItem = new QTreeWidgetItem(datasetItem, {field});
            fieldItem->setData(0, datasetRole, dataset.name);
        }
    }
    m_datasets->expandAll();
    m_variables = new QListWidget(this);
    m_variables->setObjectName(u"variableList"_s);
    m_variables->addItems(dictionary.variables);

    auto *dictionaryPane = new QSplitter(Qt::Vertical);
    dictionaryPane->addWidget(titled(u"Veri Kümeleri"_s, m_datasets));
    dictionaryPane->addWidget(titled(u"Değişkenler"_s, m_variables));
    // Datasets get three parts of the pane's height to the variables' one; the text gets three
    // parts of the width to the dictionary's two.
    dictionaryPane->setStretchFactor(0, 3);
    dictionaryPane->setStretchFactor(1, 1);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(titled(u"Metin"_s, m_text));
    splitter->addWidget(dictionaryPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *hint = new QLabel(u"Bir alanı ya da değişkeni imlecin yerine yazmak için üzerine çift tıklayın."_s);
    hint->setStyleSheet(u"color: #6B7785;"_s);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(u"Tamam"_s);
    buttons->button(QDialogButtonBox::Cancel)->setText(u"Vazgeç"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    connect(m_datasets, &QTreeWidget::itemDoubleClicked, this, &MemoEditorDialog::insertField);
    connect(m_variables, &QListWidget::itemDoubleClicked, this, &MemoEditorDialog::insertVariable);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_text->setFocus();
}

QString MemoEditorDialog::text() const
{
    return m_text->toPlainText();
}

QString MemoEditorDialog::fieldExpression(const QString &dataset, const QString &field)
{
    // Dataset Orders and field Total give [Orders."Total"]: the field is quoted, the dataset is
    // not.
    return u"[%1.\"%2\"]"_s.arg(dataset, field);
}

QString MemoEditorDialog::variableExpression(const QString &variable)
{
    // Variable Date gives [Date].
    return u"[%1]"_s.arg(variable);
}

void MemoEditorDialog::insertField(QTreeWidgetItem *item)
{
    const QString dataset = item->data(0, datasetRole).toString();
    // Dataset rows carry no dataset data, so double-clicking them inserts nothing.
    if (!dataset.isEmpty())
        insertAtCursor(fieldExpression(dataset, item->text(0)));
}

void MemoEditorDialog::insertVariable(QListWidgetItem *item)
{
    insertAtCursor(variableExpression(item->text()));
}

void MemoEditorDialog::insertAtCursor(const QString &expression)
{
    // insertText replaces any selected text, and focus goes back to the text so typing can
    // continue.
    m_text->textCursor().insertText(expression);
    m_text->setFocus();
}
