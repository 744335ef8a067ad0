// libgsf pulls in GLib, whose headers use names Qt defines as macros; it
// comes before every Qt header.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include "CompoundFileStream.h"

#include "SpreadsheetWriteFailure.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

// Owns the three libgsf objects in the chain that runs from the file to the named stream. The
// destructor releases the reference to each one.
struct CompoundFileStream::Handles
{
    GsfOutput *sink = nullptr;
    GsfOutfile *container = nullptr;
    GsfOutput *stream = nullptr;

    ~Handles()
    {
        // Closes from the innermost output outward (the stream, then the container, then the file
        // output) before dropping each reference. An output still open when construction or
        // writing throws is therefore still ended.
        for (GsfOutput *output : {stream, container ? GSF_OUTPUT(container) : nullptr, sink}) {
            if (output) {
                if (!gsf_output_is_closed(output))
                    gsf_output_close(output);
                g_object_unref(output);
            }
        }
    }
};

namespace {

// Reports the libgsf error code and message when the output carries one. Otherwise it reports
// errno as the failing call left it, with no message.
[[noreturn]] void fail(GsfOutput *output)
{
    const GError *error = output ? gsf_output_error(output) : nullptr;
    throw SpreadsheetWriteFailure(error ? error->code : errno,
                                  error ? QString::fromUtf8(error->message) : QString());
}

// The first output of the chain that reports an error; the file's own
// output knows the system's error number best.
GsfOutput *failed(std::initializer_list<GsfOutput *> outputs)
{
    for (GsfOutput *output : outputs) {
        if (output && gsf_output_error(output))
            return output;
    }
    return nullptr;
}

} // namespace

CompoundFileStream::CompoundFileStream(const QString &path, const char *streamName)
    : m_handles(std::make_unique<Handles>())
{
    // Function-local static initialisation runs gsf_init only on the first construction.
    static const bool initialised = (gsf_init(), true);
    Q_UNUSED(initialised);
    const QByteArray nativePath = QFile::encodeName(path);
    // errno is cleared so that a value left by an earlier call is not reported as this failure.
    errno = 0;
    FILE *file = std::fopen(nativePath.constData(), "wb");
    if (!file)
        throw SpreadsheetWriteFailure(errno);
    m_handles->sink = gsf_output_stdio_new_FILE(nativePath.constData(), file, FALSE);
    m_handles->container = gsf_outfile_msole_new(m_handles->sink);
    // FALSE asks for a plain stream rather than a storage directory.
    m_handles->stream = gsf_outfile_new_child(m_handles->container, streamName, FALSE);
    if (!m_handles->stream)
        fail(failed({m_handles->sink, GSF_OUTPUT(m_handles->container)}));
}

CompoundFileStream::~CompoundFileStream() = default;

void CompoundFileStream::write(QByteArrayView bytes)
{
    errno = 0;
    if (!gsf_output_write(m_handles->stream, size_t(bytes.size()), reinterpret_cast<const guint8 *>(bytes.data())))
        fail(failed({m_handles->sink, GSF_OUTPUT(m_handles->container), m_handles->stream}));
}

// The number of bytes written to the stream so far.
qint64 CompoundFileStream::size() const
{
    return gsf_output_size(m_handles->stream);
}

void CompoundFileStream::close()
{
    errno = 0;
    bool closed = true;
    // Each output closes its own part; the container may already have
    // closed the file beneath it.
    for (GsfOutput *output : {m_handles->stream, GSF_OUTPUT(m_handles->container), m_handles->sink})
        closed = closed && (gsf_output_is_closed(output) || gsf_output_close(output));
    if (!closed)
        fail(failed({m_handles->sink, GSF_OUTPUT(m_handles->container), m_handles->stream}));
}
