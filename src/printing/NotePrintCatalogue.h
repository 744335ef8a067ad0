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

    // The layout of the same shape with the other wording: "Senet A4 (Döviz)"
    // for "Senet A4" and back. Null for layouts that have none (the three to
    // a page, the free templates, the contracts). A companion's file name is
    // the lira file name with "_Doviz" added.
    static const NotePrintLayout *companion(const NotePrintLayout &layout);
    // Whether the layout's file name marks it as a foreign-currency layout.
    static bool isForeignByName(const NotePrintLayout &layout);
};
