#pragma once

#include "ui/verticalgrid/VerticalGridRow.h"

#include <QList>

// The inputs of the instalment window, one row each in a vertical grid
// that holds the values itself; the keys name them in the code.
namespace InstalmentInputRows {

inline const QString duzenlemeTarihi = QStringLiteral("DUZENLEME_TARIHI");
inline const QString islemTutari = QStringLiteral("ISLEM_TUTARI");
inline const QString paraBirim = QStringLiteral("PARA_BIRIM");
inline const QString aciklama = QStringLiteral("ACIKLAMA");
inline const QString vadeBaslangicTarihi = QStringLiteral("VADE_BASLANGIC_TARIHI");
inline const QString herAyin = QStringLiteral("HER_AYIN");
inline const QString vadeAraligi = QStringLiteral("VADE_ARALIGI");
inline const QString senetAdedi = QStringLiteral("SENET_ADEDI");

// In display order, which is also the order Enter moves through.
QList<VerticalGridRow> rows();

} // namespace InstalmentInputRows
