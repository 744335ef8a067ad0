#pragma once

#include "SeededCompany.h"

#include "data/TFrm_DataModule_Firma.h"
#include "printing/TFrm_DataModule_Rapor.h"
#include "report/engine/PreparedReport.h"
#include "report/engine/ReportEngine.h"
#include "report/engine/ReportPresenter.h"
#include "report/expression/ReportEvaluationContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Prepares what it is handed, as the preview would, and keeps the pages.
class RecordingPresenter : public ReportPresenter
{
public:
    void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                 const QString &templateFile) override
    {
        templateFiles.append(templateFile);
        notices.append(context.notices());
        reports.append(ReportEngine::prepare(reportTemplate, context));
    }

    // The texts of the last report in printing order, pages one after another.
    QStringList texts() const
    {
        QStringList result;
        if (reports.isEmpty())
            return result;
        for (const PreparedPage &page : reports.last().pages) {
            for (const PreparedText &text : page.texts)
                result.append(text.text);
        }
        return result;
    }

    QStringList templateFiles;
    QList<QStringList> notices; // the context's, one list per report
    QList<PreparedReport> reports;
};

// The seeded company (see SeededCompany.h) with the report data module over
// it, a program folder of its own for templates and a recording presenter.
// The registry module stays closed: these templates do not read Fr_Firma.
class ReportBindingFixture
{
public:
    explicit ReportBindingFixture(bool withDebtors = true)
        : company(withDebtors)
        , registry(SeededCompany::user, SeededCompany::password)
        , reports(*company.module, registry, programDir.path())
    {
        QDir().mkpath(programDir.filePath(QStringLiteral("Rapor/Sablon")));
        reports.setPresenter(&presenter);
    }

    TFrm_DataModule &data() { return *company.module; }

    // Moves the main window to the debtor of this ID.
    void selectDebtor(int id)
    {
        QVERIFY(data().Tbl_Senet_Borclu.locate(QStringLiteral("ID"), id));
    }

    // A note template of one A4 page holding `bands`, in "Rapor/Sablon".
    void writeTemplate(const QString &fileName, const QString &bands)
    {
        QFile file(reports.templatePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                  "<TfrxReport Version=\"6.0\"><TfrxReportPage Name=\"Page1\" "
                                  "PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\">%1"
                                  "</TfrxReportPage></TfrxReport>\r\n")
                       .arg(bands)
                       .toUtf8());
    }

    // A band of one memo per text, side by side.
    static QString band(const QString &kind, const QString &name, const QStringList &memoTexts,
                        const QString &dataset = {}, double top = 0)
    {
        QString memos;
        for (qsizetype i = 0; i < memoTexts.size(); ++i) {
            memos += QStringLiteral("<TfrxMemoView Name=\"%1M%2\" Left=\"%3\" Top=\"0\" Width=\"230\" Height=\"18\" "
                                    "Text=\"%4\"/>")
                         .arg(name)
                         .arg(i)
                         .arg(i * 240)
                         .arg(memoTexts.at(i).toHtmlEscaped());
        }
        const QString datasetAttribute =
            dataset.isEmpty() ? QString() : QStringLiteral(" DataSetName=\"%1\"").arg(dataset);
        return QStringLiteral("<%1 Name=\"%2\" Top=\"%3\" Height=\"20\"%4>%5</%1>")
            .arg(kind, name)
            .arg(top)
            .arg(datasetAttribute, memos);
    }

    SeededCompany company;
    QTemporaryDir programDir;
    TFrm_DataModule_Firma registry;
    RecordingPresenter presenter;
    TFrm_DataModule_Rapor reports;
};
