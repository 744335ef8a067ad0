#pragma once

#include <QString>

#include <stdexcept>

// An export that did not produce its file, in words for the user: the file
// and why ("... dosyası yazılamadı: diskte yer kalmadı."). Nothing of the
// file is left behind when this is thrown.
class SpreadsheetExportError : public std::runtime_error
{
public:
    SpreadsheetExportError(const QString &fileName, const QString &reason);

    // The reason for a system error number, in Turkish; `fallback` (the
    // library's own text) for numbers without words of their own.
    static QString reasonFor(int systemError, const QString &fallback = {});

    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }
    QString message() const;

private:
    QString m_fileName;
    QString m_reason;
};
