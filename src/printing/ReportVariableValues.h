#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class TFrm_DataModule;

// The values of the program's report variables, read from the data module's
// queries at the moment a template asks:
//   Senet_Yazi[_Doviz]     the print selection's current note (Tbl_Rapor TUTAR)
//   Tahsilat_Yazi[_Doviz]  the current collection (Tbl_Senet_Tahsilat TUTAR)
//   TSenet_Yazi[_Doviz]    the print selection's total (Tbl_TRapor TOPLAM)
//   ihtarname_bakiye       the current debtor's notes less its collections
// The words come from Tutar_Yazi / Tutar_Yazi_Doviz with mode 0. A field
// with no value reads as 0, and so does a query that is closed or has no
// row: a template printed before any command opened the print selection
// gets the words of nothing rather than an error.
class ReportVariableValues
{
public:
    explicit ReportVariableValues(const TFrm_DataModule &data) : m_data(data) {}

    // None for a name that is not one of the program's variables (compared
    // ignoring case), so that the report engine resolves it itself. An
    // amount that has no words raises ReportExpressionError naming the
    // variable.
    std::optional<QVariant> value(const QString &name) const;

    // The balance the collections grid shows: the sum of TUTAR over the rows
    // the notes grid holds less the sum over the collections grid's rows.
    double debtorBalance() const;

private:
    const TFrm_DataModule &m_data;
};
