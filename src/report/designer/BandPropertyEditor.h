#pragma once

#include "DesignerDictionary.h"

#include "report/template/ReportBand.h"

#include <QWidget>
#include <functional>

class DesignDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

// The properties of the current band: its height and, for data bands, the
// dataset it runs over, whether it starts a new page and keeps together;
// a group header's condition.
class BandPropertyEditor : public QWidget
{
    Q_OBJECT

public:
    BandPropertyEditor(DesignDocument &document, const DesignerDictionary &dictionary, QWidget *parent = nullptr);

    void refresh();

private:
    using BandEdit = std::function<void(ReportBand &band)>;

    void applyToBand(const QString &text, const BandEdit &edit);
    void applyHeight();
    void applyDataset();

    DesignDocument &m_document;
    DesignerDictionary m_dictionary;
    bool m_loading = false;

    QLabel *m_title = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QComboBox *m_dataset = nullptr;
    QLineEdit *m_condition = nullptr;
    QCheckBox *m_startNewPage = nullptr;
    QCheckBox *m_keepTogether = nullptr;
    QCheckBox *m_stretched = nullptr;
};
