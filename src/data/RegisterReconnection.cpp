/*
 * Before the datasets are read again, the ID keys shown in the three register datasets are
 * recorded. Every dataset then reloads, masters before details, and the new keys are compared with
 * the recorded ones to count rows whose insert was lost with the dead transaction. Those counts,
 * and whether a row is still being typed, become a Turkish message in paragraphs separated by
 * blank lines.
 */
#include "RegisterReconnection.h"

#include "TFrm_DataModule.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool isEditing(const fb::Dataset &dataset)
{
    return dataset.state() == fb::Dataset::State::Edit || dataset.state() == fb::Dataset::State::Insert;
}

// The keys of the rows a dataset shows, and of the row being typed, which
// stays on screen whatever became of it.
struct ShownRows
{
    // A closed dataset or one without an ID column records nothing, so missingFrom reports 0 for
    // it.
    explicit ShownRows(const fb::Dataset &dataset)
    {
        const int key = dataset.fieldIndex(u"ID"_s);
        if (!dataset.isOpen() || key < 0)
            return;
        // Keys are compared as text, so the key's field type does not matter.
        for (int row = 0; row < dataset.recordCount(); ++row)
            keys.insert(dataset.value(row, key).toString());
        // The typed row is kept on screen by reloadKeepingEdit, so it must not be counted as lost
        // even if the database lacks it.
        if (isEditing(dataset))
            typed = dataset.value(key).toString();
    }

    // Rows shown before that the database no longer has: their insert went
    // with the lost transaction.
    int missingFrom(fb::Dataset &dataset) const
    {
        const int key = dataset.fieldIndex(u"ID"_s);
        if (!dataset.isOpen() || key < 0)
            return 0;
        // All rows are fetched first, so a row not yet fetched is not mistaken for a missing one.
        dataset.fetchAll();
        QSet<QString> now;
        for (int row = 0; row < dataset.recordCount(); ++row)
            now.insert(dataset.value(row, key).toString());
        int missing = 0;
        for (const QString &shown : keys) {
            // For example, shown {1, 2, 3}, typed 3 and now {1} give 1: only row 2 was lost.
            if (!now.contains(shown) && shown != typed)
                ++missing;
        }
        return missing;
    }

    QSet<QString> keys;
    QString typed;
};

} // namespace

RegisterReconnection::RegisterReconnection(TFrm_DataModule &data)
    : m_data(data)
{
}

QString RegisterReconnection::reload()
{
    // Recorded before the reload, which replaces the rows that these keys come from.
    const ShownRows debtors(m_data.Tbl_Senet_Borclu);
    const ShownRows notes(m_data.Tbl_Senet_Tutar);
    const ShownRows collections(m_data.Tbl_Senet_Tahsilat);

    // A detail reads by its master's current row, so the masters go first.
    for (fb::Dataset *dataset : {&m_data.Tbl_Senet_Borclu, &m_data.Tbl_Senet_Tutar, &m_data.Tbl_Senet_Tahsilat,
                                 &m_data.Tbl_Rapor, &m_data.Tbl_TRapor, &m_data.Tbl_Tanimlar,
                                 &m_data.Tbl_Senet_Ayar, &m_data.Tbl_Cari_Kart})
        dataset->reloadKeepingEdit();

    // This first paragraph is always present, whatever the counts.
    QStringList lines{u"Sunucuyla bağlantı yeniden kuruldu; kayıtlar sunucudan yeniden okundu. Son Kaydet'ten "
                      u"sonra yapılan ve kaydedilmemiş değişiklikler sunucuya ulaşmadı."_s};
    const QList<QPair<int, QString>> missing{{debtors.missingFrom(m_data.Tbl_Senet_Borclu), u"borçlu"_s},
                                             {notes.missingFrom(m_data.Tbl_Senet_Tutar), u"senet"_s},
                                             {collections.missingFrom(m_data.Tbl_Senet_Tahsilat), u"tahsilat"_s}};
    for (const auto &[count, noun] : missing) {
        // A kind with no lost rows adds no paragraph.
        if (count > 0)
            lines << u"Son Kaydet'ten sonra eklenen %1 %2 sunucuya ulaşmadı; yeniden giriniz."_s.arg(count).arg(noun);
    }
    // Checked after the reload, so it reflects the edit that reloadKeepingEdit kept.
    if (isRegisterEditing())
        lines << u"Düzenlemekte olduğunuz kayıt ekranda duruyor; kaydetmek için Kaydet'e (F2) basınız."_s;
    return lines.join(u"\n\n"_s);
}

bool RegisterReconnection::isRegisterEditing() const
{
    return isEditing(m_data.Tbl_Senet_Borclu) || isEditing(m_data.Tbl_Senet_Tutar)
        || isEditing(m_data.Tbl_Senet_Tahsilat);
}
