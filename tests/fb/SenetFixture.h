#pragma once

#include "TestDatabase.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"

#include <memory>

// A small debtor/note database with the program's dataset pattern: an
// editable debtor dataset and its note detail following it through ":id".
// Triggers stand in for values the database sets by itself: ETIKET of a
// debtor, YAZDIR of a new note, and TOPLAM, the sum of a debtor's notes.
class SenetFixture
{
public:
    SenetFixture();

    static const QStringList &debtorColumns();
    static const QStringList &noteColumns();

    // Rows written and committed behind the datasets' back.
    qint64 addDebtor(const QString &name);
    qint64 addNote(qint64 debtorId, const QString &dueDate, const QString &amount);

    int count(const QString &table, fb::Transaction *transaction = nullptr);
    // What another desk sees: a separate attachment, committed rows only.
    int countElsewhere(const QString &table);

    void configureDebtors(fb::Dataset &dataset) const;
    void configureNotes(fb::Dataset &dataset, fb::DataSource *master) const;

    TestDatabase files;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Transaction> tr;
    std::unique_ptr<fb::Dataset> debtors;
    std::unique_ptr<fb::DataSource> debtorSource;
    std::unique_ptr<fb::Dataset> notes;
};
