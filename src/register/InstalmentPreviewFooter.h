#pragma once

#include <QWidget>

class InstalmentPreviewModel;
class QTableView;

// The preview's footer line: the number of notes under the due dates, and
// the sum of the amounts under the amounts, following every edit.
class InstalmentPreviewFooter : public QWidget
{
    Q_OBJECT
public:
    static inline const QString countPattern = QStringLiteral("Senet Sayısı : ,0");

    InstalmentPreviewFooter(QTableView *view, const InstalmentPreviewModel *model, QWidget *parent = nullptr);

    QString countText() const;
    QString sumText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellRect(int column) const;

    QTableView *m_view;
    const InstalmentPreviewModel *m_model;
};
