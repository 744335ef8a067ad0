#pragma once

#include <QStringList>

// The places a person can browse for templates: the file-system roots and
// every mounted volume that is ready and readable by this user, each once,
// in path order. Pseudo file systems (proc, sysfs and the like) are left out.
namespace ReadableVolumes {

QStringList paths();
// Of `paths`, the one that holds `folder` most closely; empty when none does.
QString holding(const QStringList &paths, const QString &folder);

} // namespace ReadableVolumes
