#pragma once

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

// Independent readers of the files the export writes: xlrd (through
// read_workbook.py) and LibreOffice converting to CSV. Each answers nothing
// when it is not installed, and the test skips.
namespace WorkbookReaders {

inline QString pythonWithXlrd()
{
    using namespace Qt::StringLiterals;
    QStringList candidates{u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)};
    for (const QString &python : candidates) {
        if (python.isEmpty() || !QFile::exists(python))
            continue;
        if (QProcess::execute(python, {u"-c"_s, u"import xlrd"_s}) == 0)
            return python;
    }
    return {};
}

// {"sheets": [{"name", "rows": [[cell, ...], ...]}]}, see read_workbook.py.
inline std::optional<QJsonObject> readWithXlrd(const QString &path)
{
    using namespace Qt::StringLiterals;
    static const QString python = pythonWithXlrd();
    if (python.isEmpty())
        return std::nullopt;
    QProcess reader;
    reader.start(python, {QStringLiteral(SENET_READ_WORKBOOK_SCRIPT), path});
    if (!reader.waitForFinished(300000) || reader.exitCode() != 0)
        return QJsonObject{{u"error"_s, QString::fromUtf8(reader.readAllStandardError())}};
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

inline QString soffice()
{
    using namespace Qt::StringLiterals;
    return QStandardPaths::findExecutable(u"soffice"_s);
}

// Every sheet of the workbook as CSV text (UTF-8, "," between cells, values
// as LibreOffice shows them), in sheet order; empty when LibreOffice failed.
inline std::optional<QStringList> convertWithLibreOffice(const QString &path, const QString &outFolder)
{
    using namespace Qt::StringLiterals;
    const QString program = soffice();
    if (program.isEmpty())
        return std::nullopt;
    QDir(outFolder).mkpath(u"profile"_s);
    QProcess converter;
    converter.start(program, {u"-env:UserInstallation=file://"_s + outFolder + u"/profile"_s, u"--headless"_s,
                              u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,1055,false,true,true,false,false,-1"_s,
                              u"--outdir"_s, outFolder, path});
    if (!converter.waitForFinished(300000) || converter.exitCode() != 0)
        return QStringList();
    QStringList sheets;
    const QDir folder(outFolder);
    const QStringList files = folder.entryList({u"*.csv"_s}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QFile csv(folder.filePath(file));
        if (csv.open(QIODevice::ReadOnly))
            sheets.append(QString::fromUtf8(csv.readAll()));
    }
    return sheets;
}

} // namespace WorkbookReaders
