#pragma once

#include <QString>

#include <array>
#include <functional>

class SheetReader;
class TFrm_DataModule;

// Debtor cards made from the rows of a sheet: for each row from the start
// to the end row whose name cell is not empty, one card in BORCLU with the
// cells of the chosen columns. The settings are checked before anything is
// read, so a wrong number stops the import with a word about which input
// is wrong instead of failing on the first row.
class DebtorCardImport
{
public:
    // Card fields in the order of the window's inputs; the name comes first
    // and decides whether a row is imported.
    enum Target { Name, IdentityNumber, Address, AddressContinued, TaxOffice, TaxNumber, Phone1, Phone2, TargetCount };
    static constexpr int kNotImported = -1;

    struct Settings
    {
        std::array<int, TargetCount> columns{}; // from 1; kNotImported skips the field
        int startRow = 1;
        int endRow = 1;
    };

    struct Result
    {
        int imported = 0;
        int cut = 0; // values shortened to their column's length
        bool cancelled = false;
    };

    // Told how many rows of how many are done; false cancels.
    using Progress = std::function<bool(int done, int total)>;

    static QString columnName(Target target); // "BORCLU"
    static QString inputName(Target target);  // "Borçlu Adı Kolon No"

    // The first wrong input in words; empty when all are right. Not the
    // sheet's business yet: nothing has been read.
    static QString checkSettings(const Settings &settings);
    // An end row the sheet does not reach; empty when there is none.
    static QString checkAgainstSheet(const Settings &settings, const SheetReader &sheet);

    // Stores any pending card edit, then writes the cards in Transaction1
    // and commits it, all or nothing: a cancel or a failure (fb::Error,
    // rethrown) leaves no card of this import behind.
    static Result run(TFrm_DataModule &data, const SheetReader &sheet, const Settings &settings,
                      const Progress &progress);
};
