#pragma once

#include "ui/ColumnFooterStrip.h"

class InstalmentPreviewModel;

// The preview's footer line: the number of notes under the due dates, and
// the sum of the amounts under the amounts, following every edit.
class InstalmentPreviewFooter : public ColumnFooterStrip
{
    Q_OBJECT
public:
    static inline const QString countPattern = QStringLiteral("Senet Sayısı : ,0");

    InstalmentPreviewFooter(QTableView *view, const InstalmentPreviewModel *model, QWidget *parent = nullptr);

    QString countText() const;
    QString sumText() const;

    QString text(int column) const override;

protected:
    Qt::Alignment alignment(int column) const override;

private:
    const InstalmentPreviewModel *m_model;
};
