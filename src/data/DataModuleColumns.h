#pragma once

#include <QStringList>

// Column orders of the tables the data modules edit. The modifying
// statements bind every column by name in exactly this order, the key first;
// the row version SURUM, last where a table has one, is the trigger's to set.
namespace DataModuleColumns {

QStringList firmaTanim();
QStringList kullanici();
QStringList borclu();
QStringList senetBorclu();
QStringList senetTutar();
QStringList senetTahsilat();
QStringList senetAyar();
QStringList tanimlar();

} // namespace DataModuleColumns
