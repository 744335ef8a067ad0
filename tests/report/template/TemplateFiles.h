#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A temporary folder to write small template files into.
class TemplateFiles
{
public:
    QString write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A template with one A4 page holding `pageBody`, and `rootBody` before it.
    static QByteArray report(const QByteArray &pageBody, const QByteArray &rootBody = {},
                             const QByteArray &pageAttributes = "PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\"")
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
               "<TfrxReport Version=\"6.0\">" + rootBody
               + "<TfrxReportPage Name=\"Page1\" " + pageAttributes + ">" + pageBody
               + "</TfrxReportPage></TfrxReport>\r\n";
    }

private:
    QTemporaryDir m_dir;
};
