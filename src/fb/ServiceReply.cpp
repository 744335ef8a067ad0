/*
 * Reads the tagged items of a service query reply into a ServiceReply and builds the matching send
 * block. parse walks the tags until isc_info_end or the end of the buffer, checking each declared
 * length against the bytes left. sendItems always puts a wait limit first and may add a chunk of
 * backup bytes.
 */
#include "ServiceReply.h"

#include "Error.h"

#include <ibase.h>

namespace fb {

namespace {

constexpr int kWaitSeconds = 1;

// Little-endian over size bytes: 0x04 0x00 gives 4.
quint32 readNumber(const unsigned char *p, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

void appendLength(QByteArray &block, int length)
{
    block.append(char(length & 0xff));
    block.append(char((length >> 8) & 0xff));
}

} // namespace

ServiceReply ServiceReply::parse(const QByteArray &reply)
{
    ServiceReply result;
    const auto *p = reinterpret_cast<const unsigned char *>(reply.constData());
    const unsigned char *const end = p + reply.size();
    // Throws before any read past the end of a truncated reply.
    const auto need = [&](qsizetype bytes) {
        if (end - p < bytes)
            throw Error(QStringLiteral("Veri tabanı servisinin yanıtı eksik geldi."));
    };
    while (p < end && *p != isc_info_end) {
        switch (*p++) {
        case isc_info_svc_to_eof:
        case isc_info_svc_line: {
            // p has already moved past the tag, so p[-1] is the tag just read. Data from several
            // items accumulates, while line keeps only the last one.
            const bool isData = p[-1] == isc_info_svc_to_eof;
            need(2);
            const quint16 length = quint16(readNumber(p, 2));
            p += 2;
            need(length);
            if (isData)
                result.data.append(reinterpret_cast<const char *>(p), length);
            else
                result.line = QString::fromUtf8(reinterpret_cast<const char *>(p), length);
            p += length;
            break;
        }
        case isc_info_svc_stdin:
            need(4);
            result.stdinWanted = readNumber(p, 4);
            p += 4;
            break;
        // These tags carry no payload; they only mark that the query should be repeated.
        case isc_info_truncated:
        case isc_info_data_not_ready:
        case isc_info_svc_timeout:
            result.waiting = true;
            break;
        default:
            throw Error(QStringLiteral("Veri tabanı servisinden beklenmeyen yanıt alındı."));
        }
    }
    return result;
}

QByteArray ServiceReply::sendItems(const QByteArray *stdinBytes)
{
    QByteArray block;
    // Tag, length 4, then kWaitSeconds as four bytes, low byte first.
    block.append(char(isc_info_svc_timeout));
    appendLength(block, 4);
    for (int shift = 0; shift < 32; shift += 8)
        block.append(char((kWaitSeconds >> shift) & 0xff));
    if (stdinBytes) {
        block.append(char(isc_info_svc_line));
        // An empty chunk is still sent, with length zero, to answer the request at the end of the
        // file.
        appendLength(block, int(stdinBytes->size()));
        block.append(*stdinBytes);
    }
    block.append(char(isc_info_end));
    return block;
}

} // namespace fb
