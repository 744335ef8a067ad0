#pragma once

#include "BoundEntryWindow.h"

// "Senet İşlem": the single note entry window over the current note of
// Tbl_Senet_Tutar. A note just made by Tekli Senet Ekle or Senet Kopyala
// (Yeni_Senet 1) has no exit date or place yet; those open only when an
// existing note is changed.
class TFrm_Senet_Ekle : public BoundEntryWindow
{
    Q_OBJECT
public:
    static inline const QString caption = QStringLiteral("Senet İşlem");

    TFrm_Senet_Ekle(TFrm_DataModule &data, int yeniSenet, QWidget *parent = nullptr);

    // 1 while the window edits a note made just before it opened; 0 once closed.
    int Yeni_Senet() const { return isNewRow() ? 1 : 0; }
};
