#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One layout of the "Senet Yazdır" menu: its caption, the template number
// Senet_Yazdir takes (none for "Senet A4 (Döviz)", which has a command of
// its own) and its file in the note template folder.
struct NotePrintLayout
{
    QString caption;
    std::optional<int> number;
    QString fileName;
};

// The note layouts in menu order. Captions and file names are used exactly
// as written, case and blanks included ("Senet A5  Resimli (Döviz)" has two
// blanks after "A5").
class NotePrintCatalogue
{
public:
    static const QList<NotePrintLayout> &layouts();
    static QStringList captions();

    // Null when no layout has exactly this caption, or this number.
    static const NotePrintLayout *byCaption(const QString &caption);
    static const NotePrintLayout *byNumber(int number);
};
