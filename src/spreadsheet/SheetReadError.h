#pragma once

#include <QString>

#include <stdexcept>

// A workbook that cannot be read, in words for the user: the file and why
// ("... okunamadı: dosya bozuk."). Thrown before any cell is handed out.
class SheetReadError : public std::runtime_error
{
public:
    SheetReadError(const QString &fileName, const QString &reason);

    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }
    QString message() const;

    static QString notWorkbook() { return QStringLiteral("dosya bir çalışma kitabı değil"); }
    static QString damaged() { return QStringLiteral("dosya bozuk"); }
    static QString passwordProtected() { return QStringLiteral("dosya parolayla korunuyor; parolasız kaydedip yeniden deneyin"); }
    static QString empty() { return QStringLiteral("ilk sayfada hiç dolu hücre yok"); }

private:
    QString m_fileName;
    QString m_reason;
};
