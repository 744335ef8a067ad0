#include "DatabaseFileHeader.h"

#include <QFile>
#include <QtEndian>

namespace fb {

namespace {

// The generic page header (type, flags, reserved, generation, scn, page
// number) takes 16 bytes; the header page then holds its page size and the
// structure version, both little-endian on every platform the engine runs on.
constexpr int kPageSizeOffset = 16;
constexpr int kOdsVersionOffset = 18;
constexpr int kHeaderBytes = 20;
constexpr quint8 kHeaderPageType = 1;
constexpr quint16 kFirebirdFlag = 0x8000;
constexpr quint16 kOldestMajorVersion = 8;
constexpr quint16 kNewestMajorVersion = 15;

// 1 KiB to 32 KiB, a power of two.
bool isPageSize(quint16 size)
{
    return size >= 1024 && size <= 32768 && (size & (size - 1)) == 0;
}

} // namespace

bool DatabaseFileHeader::isDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() < kHeaderBytes || quint8(header.at(0)) != kHeaderPageType)
        return false;
    const quint16 pageSize = qFromLittleEndian<quint16>(header.constData() + kPageSizeOffset);
    const quint16 ods = qFromLittleEndian<quint16>(header.constData() + kOdsVersionOffset);
    const quint16 major = ods & ~kFirebirdFlag;
    return isPageSize(pageSize) && (ods & kFirebirdFlag) && major >= kOldestMajorVersion
           && major <= kNewestMajorVersion;
}

} // namespace fb
