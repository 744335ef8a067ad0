/*
 * Checks the registry and company schemas that the SchemaDatabase fixture creates. Each table's
 * column list must round-trip through the generated insert, refresh, update and delete statements.
 * Template databases must hold one settings row and one definitions row. Debtor names sort under
 * the PXW_TURK collation and refuse characters outside WIN1254, text columns limit characters
 * rather than bytes, and frequent filters have leading index columns. Each test builds its own
 * database of the given Kind, so tests do not depend on one another.
 */
#include "tst_schema_fixture.h"

#include "data/DataModuleColumns.h"

#include "fb/Decimal.h"
#include "fb/Error.h"
#include "fb/ModifySql.h"

#include <QTest>

namespace {

// Upper-case, dotless and circumflex letters, none of them ASCII, to catch any lossy character
// set.
const QString turkishText = u"ÇŞĞÜÖİ ışğüöç ÂÎÛ"_s;

// A value the column's type takes, different from NULL, and what reading it
// back must give.
QVariant sampleValue(const fb::Field &field)
{
    switch (field.type) {
    // Cut to the column's length in characters so the value always fits.
    case fb::Field::Type::Text: return turkishText.left(field.charLength);
    // Several thousand characters and a second line, so blob text must keep length and line
    // breaks.
    case fb::Field::Type::TextBlob: return QString(turkishText.repeated(400) + u"\nikinci satır"_s);
    // Bytes including 0x00 and 0xff, which a text conversion would not carry through unchanged.
    case fb::Field::Type::Blob: return QByteArray("\xff\xd8\x00\x01JPEG\x00", 9);
    // A leap day, which a date conversion that is off by one would not keep.
    case fb::Field::Type::Date: return QDate(2024, 2, 29);
    // 123456789012 at scale −2, a value with cents that needs more than 32 bits.
    case fb::Field::Type::Decimal: return QVariant::fromValue(fb::Decimal{123456789012, -2});
    case fb::Field::Type::Integer: return 1;
    // Other types get a null QVariant and are expected to stay NULL.
    default: return {};
    }
}

// SENET_BORCLU_ID counts as a reference, ID itself does not; references stay NULL so no row in
// another table is needed.
bool isReference(const QString &column)
{
    return column != "ID"_L1 && column.endsWith("_ID"_L1);
}

QString generatorOf(const QString &table)
{
    // KULLANICI draws its keys from the FIRMA_TANIM generator; SENET_TUTAR, for example, uses
    // GEN_SENET_TUTAR_ID.
    return table == "KULLANICI"_L1 ? u"GEN_FIRMA_TANIM_ID"_s : u"GEN_"_s + table + u"_ID"_s;
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void modifyingStatementsRunOnEveryColumn_data();
    void modifyingStatementsRunOnEveryColumn();
    void templateHoldsOneSettingsAndOneDefinitionsRow();
    void debtorNamesSortTurkishUnderPxwTurk_data();
    void debtorNamesSortTurkishUnderPxwTurk();
    void textOutsideWin1254FailsCleanly_data();
    void textOutsideWin1254FailsCleanly();
    void textLongerThanItsColumnFails_data();
    void textLongerThanItsColumnFails();
    void lookupsHaveIndexes_data();
    void lookupsHaveIndexes();
};

void TestSchema::modifyingStatementsRunOnEveryColumn_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    QTest::newRow("FIRMA_TANIM") << Kind::Registry << u"FIRMA_TANIM"_s << DataModuleColumns::firmaTanim();
    QTest::newRow("KULLANICI") << Kind::Registry << u"KULLANICI"_s << DataModuleColumns::kullanici();
    QTest::newRow("BORCLU") << Kind::Company << u"BORCLU"_s << DataModuleColumns::borclu();
    QTest::newRow("SENET_BORCLU") << Kind::Company << u"SENET_BORCLU"_s << DataModuleColumns::senetBorclu();
    QTest::newRow("SENET_TUTAR") << Kind::Company << u"SENET_TUTAR"_s << DataModuleColumns::senetTutar();
    QTest::newRow("SENET_TAHSILAT") << Kind::Company << u"SENET_TAHSILAT"_s << DataModuleColumns::senetTahsilat();
    QTest::newRow("SENET_AYAR") << Kind::Company << u"SENET_AYAR"_s << DataModuleColumns::senetAyar();
    QTest::newRow("TANIMLAR") << Kind::Company << u"TANIMLAR"_s << DataModuleColumns::tanimlar();
}

// The program posts a new row empty, fills it through the update statement
// and reads it back through the refresh statement: every column must exist,
// accept NULL and keep what it is given, Turkish letters and cents included.
void TestSchema::modifyingStatementsRunOnEveryColumn()
{
    QFETCH(Kind, kind);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    SchemaDatabase db(kind);
    const fb::ModifySql sql = fb::ModifySql::forTable(table, columns);
    // Increment 1 takes a fresh key from the generator the program itself would use.
    const qint64 id = db.scalar(u"SELECT GEN_ID(%1, 1) FROM RDB$DATABASE"_s.arg(generatorOf(table))).toLongLong();

    fb::Query query(db.transaction());
    query.setSql(sql.insertSql);
    query.setParam(u"ID"_s, id);
    query.exec();
    QCOMPARE(query.rowsAffected(), 1);

    query.setSql(sql.refreshSql);
    query.setParam(u"OLD_ID"_s, id);
    query.exec();
    QVERIFY(query.next());
    QStringList tableColumns;
    for (const fb::Field &field : query.fields())
        tableColumns += field.name;
    // The refresh statement must return exactly the data module's columns, in the same order.
    QCOMPARE(QStringList(tableColumns).join(u','), columns.join(u','));
    QHash<QString, QVariant> values;
    // The first column is the key set by the insert; all others must start NULL.
    for (int i = 1; i < query.fields().size(); ++i) {
        const fb::Field &field = query.fields().at(i);
        QVERIFY2(query.value(i).isNull(), qPrintable(field.name));
        values.insert(field.name, isReference(field.name) ? QVariant() : sampleValue(field));
    }
    query.close();

    query.setSql(sql.updateSql);
    query.setParam(u"OLD_ID"_s, id);
    for (auto it = values.begin(); it != values.end(); ++it)
        query.setParam(it.key(), it.value());
    query.exec();
    QCOMPARE(query.rowsAffected(), 1);

    query.setSql(sql.refreshSql);
    query.setParam(u"OLD_ID"_s, id);
    query.exec();
    QVERIFY(query.next());
    for (int i = 1; i < query.fields().size(); ++i) {
        const fb::Field &field = query.fields().at(i);
        // The row version is the table's own to keep: one change, version 1.
        const QVariant expected = field.name == u"SURUM"_s ? QVariant(1) : values.value(field.name);
        if (field.type == fb::Field::Type::Decimal) {
            // Decimals are compared through query.decimal and not as a QVariant; the scale check
            // pins the columns to two places.
            QCOMPARE(query.decimal(i), expected.value<fb::Decimal>());
            QCOMPARE(field.scale, -2);
        } else {
            QVERIFY2(query.value(i) == expected, qPrintable(field.name));
        }
    }
    query.close();

    query.setSql(sql.deleteSql);
    query.setParam(u"OLD_ID"_s, id);
    query.exec();
    // Delete must also find the row by OLD_ID, so all four statements work on the same key.
    QCOMPARE(query.rowsAffected(), 1);
}

void TestSchema::templateHoldsOneSettingsAndOneDefinitionsRow()
{
    SchemaDatabase db(Kind::Company);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM SENET_AYAR"_s).toInt(), 1);
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM TANIMLAR"_s).toInt(), 1);
    // Each template row's key equals the generator's current value, so the next generated key
    // cannot collide with it.
    QCOMPARE(db.scalar(u"SELECT ID FROM SENET_AYAR"_s), db.scalar(u"SELECT GEN_ID(GEN_SENET_AYAR_ID, 0) FROM RDB$DATABASE"_s));
    QCOMPARE(db.scalar(u"SELECT ID FROM TANIMLAR"_s), db.scalar(u"SELECT GEN_ID(GEN_TANIMLAR_ID, 0) FROM RDB$DATABASE"_s));
    QCOMPARE(db.scalar(u"SELECT PARA_BIRIMI FROM TANIMLAR"_s).toString(), u"TL"_s);
    QVERIFY(db.scalar(u"SELECT TAKIP_NO FROM TANIMLAR"_s).isNull());
    QVERIFY(db.scalar(u"SELECT TAHSILAT_NO FROM TANIMLAR"_s).isNull());
}

void TestSchema::debtorNamesSortTurkishUnderPxwTurk_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("debtors") << u"SENET_BORCLU"_s;
    QTest::newRow("debtor cards") << u"BORCLU"_s;
}

void TestSchema::debtorNamesSortTurkishUnderPxwTurk()
{
    QFETCH(QString, table);
    SchemaDatabase db(Kind::Company);
    const QStringList sorted{u"CAN"_s, u"ÇETİN"_s, u"DEMİR"_s, u"GÖKHAN"_s, u"ĞÜLSÜN"_s, u"IŞIK"_s,
                             u"İLKER"_s, u"OSMAN"_s, u"ÖZGÜR"_s, u"SAMİ"_s, u"ŞEREF"_s, u"UĞUR"_s,
                             u"ÜMİT"_s};
    // A fixed scramble of indexes 0 to 12, so only the collation can produce the sorted order;
    // each row's ID is index + 1.
    const QList<int> insertOrder{12, 3, 0, 10, 5, 8, 1, 11, 6, 2, 9, 4, 7};
    for (int index : insertOrder) {
        db.exec(u"INSERT INTO %1 (ID, BORCLU) VALUES (:ID, :BORCLU)"_s.arg(table),
                {{u"ID"_s, index + 1}, {u"BORCLU"_s, sorted.at(index)}});
    }
    QCOMPARE(db.column(u"SELECT BORCLU FROM %1 ORDER BY BORCLU COLLATE PXW_TURK"_s.arg(table)), sorted);
}

void TestSchema::textOutsideWin1254FailsCleanly_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("debtors") << u"SENET_BORCLU"_s;
    QTest::newRow("debtor cards") << u"BORCLU"_s;
}

// The debtor name is the one WIN1254 column: a character it cannot hold is
// refused by the server, the row is not written and work goes on.
void TestSchema::textOutsideWin1254FailsCleanly()
{
    QFETCH(QString, table);
    SchemaDatabase db(Kind::Company);
    const QString insert = u"INSERT INTO %1 (ID, BORCLU, ADRES_1) VALUES (:ID, :BORCLU, :ADRES_1)"_s.arg(table);
    QVERIFY_THROWS_EXCEPTION(fb::Error, db.exec(insert, {{u"ID"_s, 1}, {u"BORCLU"_s, u"ŞİRKET 日本"_s}}));
    // The failed insert leaves the table empty, and the same database accepts the next statement.
    QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt(), 0);

    db.exec(insert, {{u"ID"_s, 2}, {u"BORCLU"_s, u"ŞİRKET"_s}, {u"ADRES_1"_s, u"日本 ŞUBESİ"_s}});
    // ADRES_1 keeps characters that BORCLU refused, so the restriction applies only to the name.
    QCOMPARE(db.scalar(u"SELECT ADRES_1 FROM %1 WHERE ID = 2"_s.arg(table)).toString(), u"日本 ŞUBESİ"_s);
}

void TestSchema::textLongerThanItsColumnFails_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("length");

    QTest::newRow("debtor name") << Kind::Company << u"SENET_BORCLU"_s << u"BORCLU"_s << 100;
    QTest::newRow("debtor phone") << Kind::Company << u"SENET_BORCLU"_s << u"TELEFON_1"_s << 20;
    QTest::newRow("guarantor address") << Kind::Company << u"SENET_BORCLU"_s << u"KEFIL2_ADRES_2"_s << 150;
    QTest::newRow("extra information") << Kind::Company << u"SENET_BORCLU"_s << u"EK_BILGI_4"_s << 150;
    QTest::newRow("card tax office") << Kind::Company << u"BORCLU"_s << u"VERGI_DAIRESI"_s << 100;
    QTest::newRow("tracking number") << Kind::Company << u"SENET_TUTAR"_s << u"TAKIP_NO"_s << 20;
    QTest::newRow("print flag") << Kind::Company << u"SENET_TUTAR"_s << u"YAZDIR"_s << 5;
    QTest::newRow("currency") << Kind::Company << u"SENET_TAHSILAT"_s << u"PARA_BIRIMI"_s << 20;
    QTest::newRow("company code") << Kind::Registry << u"FIRMA_TANIM"_s << u"FIRMA_KODU"_s << 50;
    QTest::newRow("password hash") << Kind::Registry << u"KULLANICI"_s << u"SIFRE"_s << 255;
}

// Lengths count characters, not bytes: a column full of two-byte Turkish
// letters fits, one more letter does not.
void TestSchema::textLongerThanItsColumnFails()
{
    QFETCH(Kind, kind);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, length);
    SchemaDatabase db(kind);
    const QString insert = u"INSERT INTO %1 (ID, %2) VALUES (:ID, :VALUE)"_s.arg(table, column);
    db.exec(insert, {{u"ID"_s, 1}, {u"VALUE"_s, QString(length, u'Ş')}});
    // For example, a length of 20 stores twenty Ş and reads them back; twenty-one must throw, and
    // row 2 must then be absent.
    QCOMPARE(db.scalar(u"SELECT %1 FROM %2 WHERE ID = 1"_s.arg(column, table)).toString(), QString(length, u'Ş'));
    QVERIFY_THROWS_EXCEPTION(fb::Error, db.exec(insert, {{u"ID"_s, 2}, {u"VALUE"_s, QString(length + 1, u'Ş')}}));
    QVERIFY(db.scalar(u"SELECT ID FROM %1 WHERE ID = 2"_s.arg(table)).isNull());
}

void TestSchema::lookupsHaveIndexes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("notes of a debtor") << u"SENET_TUTAR"_s << u"SENET_BORCLU_ID"_s;
    QTest::newRow("collections of a debtor") << u"SENET_TAHSILAT"_s << u"SENET_BORCLU_ID"_s;
    QTest::newRow("debtors of a card") << u"SENET_BORCLU"_s << u"BORCLU_ID"_s;
    QTest::newRow("due date") << u"SENET_TUTAR"_s << u"VADE_TARIHI"_s;
    QTest::newRow("record date") << u"SENET_TUTAR"_s << u"KAYIT_TARIHI"_s;
    QTest::newRow("print selection") << u"SENET_TUTAR"_s << u"YAZDIR"_s;
    QTest::newRow("collection date") << u"SENET_TAHSILAT"_s << u"TARIH"_s;
}

// Lists of a million notes filter by these; each must lead an index.
void TestSchema::lookupsHaveIndexes()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    SchemaDatabase db(Kind::Company);
    // Position 0 means the column leads the index; any number of matching indexes passes.
    const QVariant found = db.scalar(
        u"SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME"
        " WHERE I.RDB$RELATION_NAME = :T AND S.RDB$FIELD_NAME = :C AND S.RDB$FIELD_POSITION = 0"_s,
        {{u"T"_s, table}, {u"C"_s, column}});
    QVERIFY(found.toInt() >= 1);
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
