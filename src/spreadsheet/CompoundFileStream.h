#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// One stream inside a new OLE compound file (the container of Excel 97-2003
// workbooks), through libgsf, which lays out its sectors, allocation tables
// and directory. Failures throw SpreadsheetWriteFailure with the system's
// error number. A stream not closed leaves an unusable file, which the
// caller removes.
class CompoundFileStream
{
public:
    CompoundFileStream(const QString &path, const char *streamName);
    ~CompoundFileStream();
    CompoundFileStream(const CompoundFileStream &) = delete;
    CompoundFileStream &operator=(const CompoundFileStream &) = delete;

    void write(QByteArrayView bytes);
    qint64 size() const;
    // Ends the stream and the file.
    void close();

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};
