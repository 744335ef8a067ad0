#include "DatasetFetchWait.h"

#include "fb/Dataset.h"

#include <QEventLoop>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace DatasetFetchWait {

namespace {

// The rest of a list shorter than a few screens is there before a dialog
// could be seen.
constexpr int kProgressDelayMs = 400;

} // namespace

bool untilComplete(QWidget *parent, fb::Dataset &rows)
{
    if (!rows.isFetching())
        return true;
    QProgressDialog progress(u"Liste okunuyor..."_s, u"Vazgeç"_s, 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressDelayMs);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setValue(0);

    QEventLoop loop;
    const QObject context;
    QObject::connect(&rows, &fb::Dataset::fetchProgress, &context, [&progress](int stored) {
        progress.setLabelText(u"Liste okunuyor: %L1 kayıt"_s.arg(stored));
    });
    QObject::connect(&rows, &fb::Dataset::fetchFinished, &loop, &QEventLoop::quit);
    QObject::connect(&rows, &fb::Dataset::fetchFailed, &loop, &QEventLoop::quit);
    QObject::connect(&rows, &fb::Dataset::rowsReset, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked before the dialog closes: closing it counts as a cancel.
    const bool complete = !rows.isFetching() && !progress.wasCanceled();
    progress.close();
    return complete;
}

} // namespace DatasetFetchWait
