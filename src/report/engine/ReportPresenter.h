#pragma once

#include <QString>

class ReportEvaluationContext;
struct ReportTemplate;

// Where a print command's report goes once its template is loaded and its
// sources are bound: the modal preview on screen, or a file for scripts. The
// presenter prepares the report itself (a preview shows the first pages
// while the rest is still being prepared) and returns when it is done with
// it. `templateFile` is where the template was loaded from, for saving it
// back; it may name a file that does not exist (an empty report).
class ReportPresenter
{
public:
    virtual ~ReportPresenter() = default;

    virtual void present(ReportTemplate &reportTemplate, ReportEvaluationContext &context,
                         const QString &templateFile) = 0;
};
