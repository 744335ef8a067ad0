/*
 * Checks the import settings and inserts one BORCLU row for each sheet row whose name cell is not
 * empty. The inserts run inside a savepoint on Transaction1. run reads each target field's length
 * from the open card dataset and shortens longer values. It asks the progress callback about every
 * kRowsPerProgress rows. Only when the whole range has gone through does it release the savepoint,
 * commit with retaining and refresh the cards dataset.
 */
#include "DebtorCardImport.h"

#include "data/TFrm_DataModule.h"
#include "fb/Query.h"
#include "fb/Savepoint.h"
#include "spreadsheet/SheetReader.h"

using namespace Qt::StringLiterals;

namespace {

// How often the progress hears of the rows; often enough for a cancel to
// answer at once, seldom enough to cost nothing.
constexpr int kRowsPerProgress = 250;

// Columns of Excel's largest sheet; a number beyond it addresses no cell.
constexpr int kLastColumn = 16384;

} // namespace

QString DebtorCardImport::columnName(Target target)
{
    // Indexed by Target, so the order must match the enum; the same holds for the input names
    // below.
    static const std::array<QString, TargetCount> names{
        u"BORCLU"_s, u"TC_NO"_s, u"ADRES_1"_s, u"ADRES_2"_s,
        u"VERGI_DAIRESI"_s, u"VERGI_NO"_s, u"TELEFON_1"_s, u"TELEFON_2"_s,
    };
    return names[target];
}

QString DebtorCardImport::inputName(Target target)
{
    static const std::array<QString, TargetCount> names{
        u"Borçlu Adı Kolon No"_s,    u"T.C. Kimlik No Kolon No"_s, u"Adres Kolon No"_s,
        u"Adres Devamı Kolon No"_s,  u"Vergi Dairesi Kolon No"_s,  u"Vergi No Adı Kolon No"_s,
        u"Telefon No 1 Kolon No"_s, u"Telefon No 2 Kolon No"_s,
    };
    return names[target];
}

QString DebtorCardImport::checkSettings(const Settings &settings)
{
    if (settings.startRow < 1)
        return u"Aktarım Yapılacak Kayıt Sayısını Seçiniz !"_s;
    // The name column cannot be skipped, because run decides for each row by whether its name cell
    // is empty.
    if (settings.columns[Name] == kNotImported)
        return u"\"%1\" -1 olamaz: bir satırın aktarılıp aktarılmayacağı borçlu adından anlaşılır."_s.arg(
            inputName(Name));
    for (int target = 0; target < TargetCount; ++target) {
        const int column = settings.columns[target];
        // Each imported column must lie within 1..kLastColumn, and kNotImported passes. Only the
        // first wrong target is reported.
        if (column != kNotImported && (column < 1 || column > kLastColumn))
            return u"\"%1\" geçersiz (%2): kolon numarası 1 ile %3 arasında olmalı; aktarılmayacak kolon için -1 yazın."_s
                .arg(inputName(Target(target)))
                .arg(column)
                .arg(kLastColumn);
    }
    return {};
}

QString DebtorCardImport::checkAgainstSheet(const Settings &settings, const SheetReader &sheet)
{
    // An empty range (end row below start row) passes here; run then imports nothing. For example,
    // start 5 and end 3 give total = max(0, -1) = 0.
    if (settings.endRow >= settings.startRow && settings.endRow > sheet.rowCount())
        return u"\"Bitiş Satır No\" (%1) sayfanın son dolu satırından (%2) büyük."_s.arg(settings.endRow)
            .arg(sheet.rowCount());
    return {};
}

DebtorCardImport::Result DebtorCardImport::run(TFrm_DataModule &data, const SheetReader &sheet,
                                               const Settings &settings, const Progress &progress)
{
    fb::Dataset &cards = data.Tbl_Cari_Kart;
    cards.open();
    cards.post(); // a card being edited in the cards window is stored first

    std::array<int, TargetCount> lengths{};
    QStringList columns;
    QStringList params;
    for (int target = 0; target < TargetCount; ++target) {
        const QString name = columnName(Target(target));
        // A charLength of 0 or less turns off shortening for that target at the length check
        // below.
        lengths[target] = cards.fields().at(cards.fieldIndex(name)).charLength;
        columns.append(name);
        params.append(u':' + name);
    }
    fb::Query insert(data.Transaction1);
    // One named parameter per target, in Target order; each ID comes from the GEN_BORCLU_ID
    // generator.
    insert.setSql(u"INSERT INTO BORCLU (ID, %1) VALUES (NEXT VALUE FOR GEN_BORCLU_ID, %2)"_s.arg(
        columns.join(u", "_s), params.join(u", "_s)));

    Result result;
    // For example, start row 2 and end row 11 give a total of 10.
    const int total = std::max(0, settings.endRow - settings.startRow + 1);
    fb::Savepoint savepoint(data.Transaction1);
    for (int row = settings.startRow; row <= settings.endRow; ++row) {
        const int done = row - settings.startRow;
        // The callback is asked when done is 0, 250, 500 and so on, so a cancel can come before
        // the first insert. Skipped rows count towards done as well.
        if (done % kRowsPerProgress == 0 && progress && !progress(done, total)) {
            result.cancelled = true;
            return result; // the savepoint takes the cards back
        }
        // Rows with an empty name are skipped; they add nothing to imported.
        if (sheet.cellText(row, settings.columns[Name]).isEmpty())
            continue;
        for (int target = 0; target < TargetCount; ++target) {
            const int column = settings.columns[target];
            QString text = column == kNotImported ? QString() : sheet.cellText(row, column);
            if (lengths[target] > 0 && text.size() > lengths[target]) {
                text.truncate(lengths[target]);
                // cut counts values, not rows: one row can add several.
                ++result.cut;
            }
            // An empty cell stores no value, as a field left empty does.
            insert.setParam(columnName(Target(target)), text.isEmpty() ? QVariant() : QVariant(text));
        }
        insert.exec();
        ++result.imported;
    }
    // This final report cannot cancel, because its return value is ignored.
    if (progress)
        progress(total, total);
    savepoint.release();
    data.Transaction1.commitRetaining();
    // Refreshed so the cards dataset shows the new cards.
    cards.fullRefresh();
    return result;
}
