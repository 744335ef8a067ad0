/*
 * Builds the key one character at a time, so it always has the same length as the name.
 */
#include "ReportNameKey.h"

QString ReportNameKey::of(QStringView name)
{
    QString key(name.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : name) {
        switch (c.unicode()) {
        case u'I':
        case u'ı':
        case u'İ':
            *out++ = u'i';
            break;
        default:
            *out++ = c.toLower();
        }
    }
    return key;
}
