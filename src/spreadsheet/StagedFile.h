#pragma once

#include <QString>

// A file written under a temporary name beside its target and renamed onto
// it only when whole, so that a cancelled or failed export never leaves a
// broken file, nor replaces a good one. Until commit() the target is left as
// it was; the temporary file goes with this object unless committed.
class StagedFile
{
public:
    // Throws SpreadsheetExportError when the target's folder takes no file.
    explicit StagedFile(const QString &targetFileName);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    QString path() const { return m_path; }
    // Replaces the target with the written file; throws SpreadsheetExportError.
    void commit();

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};
