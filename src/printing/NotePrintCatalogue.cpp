/*
 * Holds the fixed table of note layouts and finds a layout by caption, by number or by shape. The
 * table is built once as a function-local constant, so the pointers handed out stay valid. Wording
 * comes from the "_Doviz" mark in the file name. companion pairs the layouts whose file names
 * match once that mark is removed.
 */
#include "NotePrintCatalogue.h"

using namespace Qt::StringLiterals;

namespace {

// This is the one mark that tells foreign layouts apart; both the wording test and the companion
// match rely on it.
const QString foreignMark = u"_Doviz"_s;

QString liraFileName(const QString &fileName)
{
    // Removes every occurrence, so "Senet_Doviz_A4.fr3" becomes "Senet_A4.fr3", the file of "Senet
    // A4".
    return QString(fileName).remove(foreignMark);
}

} // namespace

const QList<NotePrintLayout> &NotePrintCatalogue::layouts()
{
    // The numbers do not follow the rows: Şablon-6 takes 21 after 18, the two contracts take 20
    // and 19, and "Senet A4 (Döviz)" has none.
    static const QList<NotePrintLayout> catalogue{
        {u"Senet A4"_s, 1, u"Senet_A4.fr3"_s},
        {u"Senet A4 Resimli"_s, 2, u"Senet_A4_Resimli.fr3"_s},
        {u"Senet A4 Üçlü"_s, 3, u"Senet_A4_3lu.fr3"_s},
        {u"Senet A4 Üçlü Resimli"_s, 4, u"Senet_A4_3lu_Resimli.fr3"_s},
        {u"Senet A4 (Döviz)"_s, std::nullopt, u"Senet_Doviz_A4.fr3"_s},
        {u"Senet A4 Resimli (Döviz)"_s, 5, u"Senet_Doviz_A4_Resimli.fr3"_s},
        {u"Senet A5"_s, 6, u"Senet_A5.fr3"_s},
        {u"Senet A5 Resimli"_s, 7, u"Senet_A5_Resimli.fr3"_s},
        {u"Senet A5 (Döviz)"_s, 8, u"Senet_Doviz_A5.fr3"_s},
        {u"Senet A5  Resimli (Döviz)"_s, 9, u"Senet_Doviz_A5_Resimli.fr3"_s},
        {u"Senet Sürekli Form"_s, 10, u"Senet_SurekliForm.fr3"_s},
        {u"Senet Sürekli Form (Döviz)"_s, 11, u"Senet_SurekliForm_Doviz.fr3"_s},
        {u"Senet Matbu"_s, 12, u"Senet_Matbu.fr3"_s},
        {u"Senet Matbu (Döviz)"_s, 13, u"Senet_Matbu_Doviz.fr3"_s},
        {u"Şablon-1"_s, 14, u"Sablon1.fr3"_s},
        {u"Şablon-2"_s, 15, u"Sablon2.fr3"_s},
        {u"Şablon-3"_s, 16, u"Sablon3.fr3"_s},
        {u"Şablon-4"_s, 17, u"Sablon4.fr3"_s},
        {u"Şablon-5"_s, 18, u"Sablon5.fr3"_s},
        {u"Şablon-6"_s, 21, u"Sablon6.fr3"_s},
        {u"Şablon-7"_s, 22, u"Sablon7.fr3"_s},
        {u"Şablon-8"_s, 23, u"Sablon8.fr3"_s},
        {u"Şablon-9"_s, 24, u"Sablon9.fr3"_s},
        {u"Sözleşme ve Tekli Senet"_s, 20, u"Sozlesme2.fr3"_s},
        {u"Muacceliyet ve Gecikme Faizi Sözleşmesi"_s, 19, u"Sozlesme1.fr3"_s},
    };
    return catalogue;
}

QStringList NotePrintCatalogue::captions()
{
    QStringList result;
    for (const NotePrintLayout &layout : layouts())
        result.append(layout.caption);
    return result;
}

const NotePrintLayout *NotePrintCatalogue::byCaption(const QString &caption)
{
    for (const NotePrintLayout &layout : layouts()) {
        // The comparison is exact and case-sensitive, and the first match wins.
        if (layout.caption == caption)
            return &layout;
    }
    return nullptr;
}

const NotePrintLayout *NotePrintCatalogue::byNumber(int number)
{
    for (const NotePrintLayout &layout : layouts()) {
        // An empty optional never equals an int, so "Senet A4 (Döviz)" is never found here.
        if (layout.number == number)
            return &layout;
    }
    return nullptr;
}

const NotePrintLayout *NotePrintCatalogue::companion(const NotePrintLayout &layout)
{
    const QString shape = liraFileName(layout.fileName);
    const bool foreign = isForeignByName(layout);
    for (const NotePrintLayout &other : layouts()) {
        // Example: "Senet A5 Resimli" has the shape "Senet_A5_Resimli.fr3", and the foreign
        // "Senet_Doviz_A5_Resimli.fr3" reduces to the same shape, so it is the companion. The
        // three-to-a-page files have no foreign twin and get null.
        if (isForeignByName(other) != foreign && liraFileName(other.fileName) == shape)
            return &other;
    }
    return nullptr;
}

bool NotePrintCatalogue::isForeignByName(const NotePrintLayout &layout)
{
    return layout.fileName.contains(foreignMark);
}
