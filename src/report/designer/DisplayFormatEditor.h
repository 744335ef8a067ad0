#pragma once

#include "report/expression/ReportDisplayFormat.h"

#include <QWidget>

class QComboBox;

// A memo's display format: its kind (none, number, date, true/false) and
// the format string, with the usual strings of the kind offered
// ("#,##0.00", "%2.2n", "dd.mm.yyyy"). Signals only what the user changes.
class DisplayFormatEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayFormatEditor(QWidget *parent = nullptr);

    void setFormat(const ReportDisplayFormat &format);

signals:
    void kindChosen(ReportDisplayFormat::Kind kind);
    void formatStringChosen(const QString &formatString);

private:
    void offerFormats(ReportDisplayFormat::Kind kind);
    void chooseKind();
    void chooseFormatString();

    QComboBox *m_kind = nullptr;
    QComboBox *m_formatString = nullptr;
    bool m_loading = false;
};
