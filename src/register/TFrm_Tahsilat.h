#pragma once

#include "BoundEntryWindow.h"

// "Tahsilat": the collection entry window over the current collection of
// Tbl_Senet_Tahsilat.
class TFrm_Tahsilat : public BoundEntryWindow
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Tahsilat");

    TFrm_Tahsilat(TFrm_DataModule &data, int yeniTahsilat, QWidget *parent = nullptr);

    // 1 while the window edits a collection made just before it opened; 0 once closed.
    int Yeni_Tahsilat() const { return isNewRow() ? 1 : 0; }
};
