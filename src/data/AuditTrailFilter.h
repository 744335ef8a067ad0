#pragma once

#include <QDate>
#include <QString>
#include <QVariantHash>

#include <optional>

namespace fb { class Dataset; }

// Which changes of the trail (ISLEM_GECMISI) a list shows, newest first.
// Every value travels as a parameter; the statement is put together only
// from fixed conditions, one for each filter that is set, so the engine can
// use the trail's index for each.
struct AuditTrailFilter
{
    QDate from;   // invalid: no lower bound
    QDate to;     // invalid: no upper bound; the whole day counts
    QString user; // empty: every user
    QString table; // a table name such as SENET_TUTAR; empty: every table
    std::optional<int> recordId;
    // A debtor's history: its own row, its notes and its collections.
    std::optional<int> debtorId;

    // Rows with ID, TARIH, KULLANICI, MASA, TABLO, TABLO_ADI (the table's
    // caption), KAYIT_ID, ISLEM, ESKI and YENI.
    QString selectSql() const;
    QVariantHash params() const;

    // Gives the closed `dataset` this filter's statement and parameters.
    void applyTo(fb::Dataset &dataset) const;
};
