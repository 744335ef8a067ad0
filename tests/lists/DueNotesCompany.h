#pragma once

#include "SeededCompany.h"

#include <QDate>

// The seeded company with notes placed around today, as the due-notes list
// must sort them out: unpaid ones due long ago, yesterday and today are due;
// a paid one due today, an unpaid one due tomorrow and one whose paid flag
// was never set are not. BORA KAYA has a note with remarks of two lines.
//
// Due, in the order of the list (debtor name, then as the notes were stored):
// ALİ YILMAZ A001, A002; AYŞE DEMİR A003; BORA KAYA B002 (yesterday), B001.
class DueNotesCompany : public SeededCompany
{
public:
    DueNotesCompany()
    {
        const QDate today = QDate::currentDate();
        execCommitted(QStringLiteral("UPDATE SENET_BORCLU SET NOTLAR = 'BORÇLU NOTU' WHERE ID = 1"));
        execCommitted(QStringLiteral("INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES "
                                     "(NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'BORA KAYA')"));
        addNote(4, u"B002", today.addDays(-1), 250.00, 0);
        addNote(4, u"B001", today, 1000.60, 0, QStringLiteral("'BİRİNCİ SATIR' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'İKİNCİ SATIR'"));
        addNote(4, u"B003", today, 75.00, 1);
        addNote(4, u"B004", today.addDays(1), 80.00, 0);
        addNote(4, u"B005", today.addDays(-3), 90.00, -1);
    }

    static QStringList dueTakipNos()
    {
        return {QStringLiteral("A001"), QStringLiteral("A002"), QStringLiteral("A003"), QStringLiteral("B002"),
                QStringLiteral("B001")};
    }

private:
    // `paid` -1 leaves the flag NULL; `remarks` is an SQL expression.
    void addNote(int debtor, QStringView takipNo, const QDate &due, double amount, int paid,
                 const QString &remarks = QStringLiteral("NULL"))
    {
        execCommitted(QStringLiteral("INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, "
                                     "ODENDI, NOTLAR) VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', "
                                     "%4, %5, %6)")
                          .arg(debtor)
                          .arg(takipNo)
                          .arg(due.toString(Qt::ISODate))
                          .arg(amount, 0, 'f', 2)
                          .arg(paid < 0 ? QStringLiteral("NULL") : QString::number(paid))
                          .arg(remarks));
    }
};
