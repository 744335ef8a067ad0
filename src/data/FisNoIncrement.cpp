#include "FisNoIncrement.h"

QString incrementFisNo(const QString &number)
{
    QString next = number;
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        const char16_t c = next.at(i).unicode();
        if (c == u'9') {
            next[i] = u'0';
        } else if (c >= u'0' && c <= u'8') {
            next[i] = QChar(c + 1);
            break;
        } else if (c == u'Z') {
            next[i] = u'A';
        } else if (c >= u'A' && c <= u'Y') {
            next[i] = QChar(c + 1);
            break;
        }
    }
    return next;
}
