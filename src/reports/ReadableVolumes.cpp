/*
 * Gathers browse roots from QDir::drives and from mounted volumes, then removes duplicates and
 * sorts them. holding picks the longest root that contains a given folder.
 */
#include "ReadableVolumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace ReadableVolumes {

namespace {

bool isBrowsable(const QStorageInfo &volume)
{
    // Kernel and memory file systems hold no documents of a user's.
    static const QList<QByteArray> pseudo{"proc", "sysfs", "devpts", "cgroup", "cgroup2", "securityfs",
                                          "debugfs", "tracefs", "mqueue", "pstore", "bpf", "configfs",
                                          "fusectl", "binfmt_misc", "autofs", "hugetlbfs", "devtmpfs"};
    // A volume is listed only when it is valid, ready, not of a pseudo type, and its root is
    // readable.
    return volume.isValid() && volume.isReady() && !pseudo.contains(volume.fileSystemType())
           && QFileInfo(volume.rootPath()).isReadable();
}

bool holds(const QString &volume, const QString &folder)
{
    // The added slash keeps /media/disk from holding /media/disk2. A root that already ends in
    // one, such as "/" or "C:/", is used as it is.
    const QString prefix = volume.endsWith(u'/') ? volume : volume + u'/';
    return folder == volume || folder.startsWith(prefix);
}

} // namespace

QStringList paths()
{
    QStringList found;
    for (const QFileInfo &root : QDir::drives()) {
        if (root.isReadable())
            found.append(QDir::fromNativeSeparators(root.absoluteFilePath()));
    }
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (isBrowsable(volume))
            found.append(volume.rootPath());
    }
    // A drive and a mounted volume can name the same root, such as "/", so duplicates are removed.
    found.removeDuplicates();
    found.sort();
    return found;
}

QString holding(const QStringList &paths, const QString &folder)
{
    // The folder is cleaned and given forward slashes before it is compared with the roots.
    const QString wanted = QDir::fromNativeSeparators(QDir::cleanPath(folder));
    QString best;
    for (const QString &volume : paths) {
        // The longest match wins: with roots "/" and "/home", the folder /home/a gives "/home".
        // With equal lengths, the first root found is kept.
        if (holds(volume, wanted) && volume.size() > best.size())
            best = volume;
    }
    return best;
}

} // namespace ReadableVolumes
