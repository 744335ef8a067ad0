/*
 * Builds in memory the six report datasets a note print binds: notes, debtor, note settings,
 * company, totals, and a collections source that gets no rows. Each dataset takes the column list
 * ProgramColumns read from freshly created databases, and its rows come from one of three data
 * sets. The static accessors (notes, total, totalDigits, the parties and court) are what the tests
 * compare printed text against, so they and the rows built in the constructor must stay in step.
 * bindTo lends the owned sources to a ReportEvaluationContext and installs a resolver for the
 * amount-in-words variables, which reads the sources' current rows. The sample must therefore
 * outlive every use of that context.
 */
#pragma once

// What a note print command hands a template, held in memory: a debtor with
// two guarantors, the note print settings with a logo, the logged-in
// company, the selected notes and their totals, and the program's
// variables computed as the report binding computes them.
//
// The ordinary data set is what a shop usually prints. The long ones carry
// the longest values real cards hold (60-character titles, 100-character
// addresses) and amounts from one kuruş to the largest the words reach, once
// with both guarantors and once with the second guarantor left empty.

#include "ProgramColumns.h"

#include "printing/AmountInWords.h"
#include "printing/ReportBindingNames.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/expression/ReportMemoryDataSource.h"
#include "report/expression/ReportNameKey.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>

using namespace Qt::StringLiterals;

// One selected note as the tests expect it printed. The constructor writes amount, due and
// currency into the notes source, while digits is only compared against the report text.
struct SampleNote
{
    double amount;
    QDate due;
    QString digits; // the amount as Turkish notes write it
    QString currency = {}; // empty: the currency the whole selection is printed in
};

// Chooses what the constructor and the static accessors return. Long and
// LongWithoutSecondGuarantor share every value except the second guarantor's fields.
enum class SampleData {
    Ordinary,
    Long,
    LongWithoutSecondGuarantor,
};

// SENET_SEKLI of the note settings.
enum class NoteForm {
    Order, // left NULL, as every installation made before named notes
    Named, // 'NAMA'
};

class NotePrintSample
{
public:
    // Both lists are function-local statics, so the returned reference stays valid for the whole
    // run. Every non-Ordinary data set gets the four extreme notes.
    static const QList<SampleNote> &notes(SampleData data = SampleData::Ordinary)
    {
        static const QList<SampleNote> ordinary{
            {1250.00, QDate(2027, 1, 15), u"1.250,00"_s},
            {2480.50, QDate(2027, 2, 15), u"2.480,50"_s},
            {3100.75, QDate(2027, 3, 15), u"3.100,75"_s}};
        // The fourth note's own USD overrides the currency passed to the constructor, whatever
        // layout is printed.
        static const QList<SampleNote> extreme{
            {0.01, QDate(2027, 1, 15), u"0,01"_s},
            {1234.56, QDate(2027, 2, 15), u"1.234,56"_s},
            {987654321987.65, QDate(2027, 3, 15), u"987.654.321.987,65"_s},
            {45678.90, QDate(2027, 4, 15), u"45.678,90"_s, u"USD"_s}};
        return data == SampleData::Ordinary ? ordinary : extreme;
    }
    static double total(SampleData data = SampleData::Ordinary)
    {
        // Hard-coded sums kept by hand: 1250.00 + 2480.50 + 3100.75 = 6831.25, and 0.01 + 1234.56
        // + 987654321987.65 + 45678.90 = 987654368901.12, with the USD note counted in. Change a
        // note and this must follow.
        return data == SampleData::Ordinary ? 6831.25 : 987654368901.12;
    }
    static QString totalDigits(SampleData data = SampleData::Ordinary)
    {
        // The same totals written as the notes write digits, with a dot for thousands and a comma
        // for decimals.
        return data == SampleData::Ordinary ? u"6.831,25"_s : u"987.654.368.901,12"_s;
    }

    static QString debtor(SampleData data = SampleData::Ordinary)
    {
        return data == SampleData::Ordinary ? u"Ayşe Gülşen Karaosmanoğlu"_s
                                            : u"YILDIZ İNŞAAT MALZEMELERİ TİCARET VE SANAYİİ LİMİTED ŞİRKETİ"_s;
    }
    static QString firstGuarantor(SampleData data = SampleData::Ordinary)
    {
        return data == SampleData::Ordinary ? u"Mehmet Emin Çağlayan"_s
                                            : u"ŞAHİN ÖZTÜRK MADENCİLİK ENERJİ İNŞAAT SANAYİ VE TİCARET A.Ş."_s;
    }
    // Empty in the data set without a second guarantor.
    static QString secondGuarantor(SampleData data = SampleData::Ordinary)
    {
        // LongWithoutSecondGuarantor breaks out of the switch and gets an empty string.
        switch (data) {
        case SampleData::Ordinary:
            return u"Zeynep Öztürk Şahin"_s;
        case SampleData::Long:
            return u"MEHMET EMİN ÇAĞLAYAN OTOMOTİV YEDEK PARÇA SAN. TİC. LTD. ŞTİ"_s;
        case SampleData::LongWithoutSecondGuarantor:
            break;
        }
        return QString();
    }
    static QString payee(SampleData data = SampleData::Ordinary)
    {
        return data == SampleData::Ordinary ? u"Yıldız Mobilya ve Dekorasyon San. Tic. Ltd. Şti."_s
                                            : u"KARADENİZ GIDA TARIM ÜRÜNLERİ İTHALAT İHRACAT SAN. VE TİC AŞ"_s;
    }
    static QString court() { return u"İstanbul"_s; }

    // Fills each source in turn. currency is the fallback for notes that carry none, and form
    // decides only the settings row's SENET_SEKLI column.
    NotePrintSample(const ProgramColumns &columns, const QString &currency,
                    SampleData data = SampleData::Ordinary, NoteForm form = NoteForm::Order)
    {
        const QList<SampleNote> &selected = notes(data);
        m_notes = source(columns, u"Fr_Senet_Tutar"_s);
        for (qsizetype i = 0; i < selected.size(); ++i) {
            const SampleNote &note = selected.at(i);
            // The last note was added by the instalment plan: no issue place
            // or date of its own, only the day it was recorded.
            const bool planned = i == selected.size() - 1;
            // Each note gets ID 101 + i and debtor ID 7 to match the debtor row. Serial and
            // tracking numbers count up from 41 + i, so the first note is tracked as 000041. Every
            // note is unpaid and marked for printing.
            append(*m_notes, {{u"ID"_s, 101 + i},
                              {u"SENET_BORCLU_ID"_s, 7},
                              {u"VADE_TARIHI"_s, note.due},
                              {u"KAYIT_TARIHI"_s, QDate(2026, 12, 1)},
                              {u"TUTAR"_s, note.amount},
                              {u"SENET_NO"_s, planned ? QString() : u"2026/%1"_s.arg(41 + i)},
                              {u"PARA_BIRIMI"_s, note.currency.isEmpty() ? currency : note.currency},
                              {u"ODENDI"_s, 0},
                              {u"TAKIP_NO"_s, u"0000%1"_s.arg(41 + i)},
                              {u"YAZDIR"_s, u"True"_s},
                              {u"CIKIS_YERI"_s, planned ? QVariant() : u"İstanbul"_s},
                              {u"CIKIS_TARIHI"_s, planned ? QVariant() : QDate(2026, 12, 1)}});
        }

        // The ordinary parties fill both guarantors. The long sets go through longParties, which
        // adds the second guarantor only for Long.
        m_debtor = source(columns, u"Fr_Senet_Borclu"_s);
        append(*m_debtor, data == SampleData::Ordinary ? ordinaryParties() : longParties(data));

        m_settings = source(columns, u"Fr_Senet_Ayar"_s);
        // The short SENEDIM, EMRUHAVALE, ODEYECEGIM, BEDEL and KABUL values are endings the
        // templates' fixed wording is completed with. The wording test looks for the completed
        // phrases. LOGO carries the JPEG bytes from logo().
        append(*m_settings, {{u"ID"_s, 1},
                             {u"SENEDIM"_s, u"in"_s},
                             {u"FIRMA"_s, payee(data)},
                             {u"EMRUHAVALE"_s, u"sine"_s},
                             {u"ODEYECEGIM"_s, u"m"_s},
                             {u"BEDEL"_s, u"malen"_s},
                             {u"MAHKEME"_s, court()},
                             {u"KABUL"_s, u"m"_s},
                             {u"SENET_SEKLI"_s, form == NoteForm::Named ? QVariant(u"NAMA"_s) : QVariant()},
                             {u"LOGO"_s, logo()}});

        m_company = source(columns, u"Fr_Firma"_s);
        // UNVANI carries the same title as the settings' FIRMA, so the payee check finds it
        // whichever column a template reads.
        append(*m_company, {{u"ID"_s, 1},
                            {u"FIRMA_KODU"_s, u"YILDIZ"_s},
                            {u"UNVANI"_s, payee(data)},
                            {u"ADRES_1"_s, u"Bağdat Caddesi No: 245"_s},
                            {u"ADRES_2"_s, u"Suadiye"_s},
                            {u"POSTA_KODU"_s, u"34740"_s},
                            {u"ILCE"_s, u"Kadıköy"_s},
                            {u"IL"_s, u"İstanbul"_s},
                            {u"TELEFON_1"_s, u"0216 555 12 34"_s},
                            {u"FAKS"_s, u"0216 555 12 35"_s},
                            {u"GSM"_s, u"0532 555 12 34"_s},
                            {u"VERGI_DAIRESI"_s, u"Göztepe"_s},
                            {u"VERGI_NO"_s, u"9870123456"_s},
                            {u"WEB_ADRESI"_s, u"www.yildizmobilya.com.tr"_s},
                            {u"EMAIL_ADRESI"_s, u"muhasebe@yildizmobilya.com.tr"_s}});

        m_totals = source(columns, u"Fr_R1"_s);
        // ADET is the number of selected notes (3 ordinary, 4 long) and TOPLAM the hard-coded
        // total. They fill the two columns ProgramColumns gives Fr_R1.
        append(*m_totals, {{u"ADET"_s, qint64(selected.size())}, {u"TOPLAM"_s, total(data)}});

        // Collections are bound with their columns but no rows, so any collection amount variable
        // goes through number's eof fallback.
        m_collections = source(columns, u"Fr_Senet_Tahsilat"_s);
    }

    void bindTo(ReportEvaluationContext &context)
    {
        // The context receives raw pointers to sources this object owns, and the resolver captures
        // this. Both dangle if the sample is destroyed before the context stops evaluating.
        for (ReportMemoryDataSource *bound : {m_notes.get(), m_debtor.get(), m_settings.get(), m_company.get(),
                                              m_totals.get(), m_collections.get()}) {
            context.bind(bound);
        }
        context.setVariableResolver([this](const QString &name) { return variable(name); });
    }

private:
    using Values = QList<std::pair<QString, QVariant>>;

    static Values ordinaryParties()
    {
        // Debtor ID 7 ties this row to the notes' SENET_BORCLU_ID. Both guarantors are filled, the
        // second with his tax office and number as well.
        return {{u"ID"_s, 7},
                {u"BORCLU"_s, debtor()},
                {u"ADRES_1"_s, u"Cumhuriyet Mah. Atatürk Bulvarı No: 128 Daire: 7"_s},
                {u"ADRES_2"_s, u"Kadıköy / İSTANBUL"_s},
                {u"VERGI_DAIRESI"_s, u"Kadıköy"_s},
                {u"VERGI_NO"_s, u"4560012345"_s},
                {u"TC_NO"_s, u"12345678950"_s},
                {u"TELEFON_1"_s, u"0532 412 56 78"_s},
                {u"TELEFON_2"_s, u"0216 330 11 22"_s},
                {u"KEFIL"_s, firstGuarantor()},
                {u"KEFIL_ADRES_1"_s, u"Yeşilyurt Sok. No: 14/3 Bostancı"_s},
                {u"KEFIL_ADRES_2"_s, u"Kadıköy / İSTANBUL"_s},
                {u"KEFIL_TELEFON_1"_s, u"0533 287 90 12"_s},
                {u"KEFIL_TC_NO"_s, u"23456789014"_s},
                {u"KEFIL2"_s, secondGuarantor()},
                {u"KEFIL2_ADRES_1"_s, u"Bahariye Cad. Güneş Apt. No: 56/12"_s},
                {u"KEFIL2_ADRES_2"_s, u"Üsküdar / İSTANBUL"_s},
                {u"KEFIL2_TELEFON_1"_s, u"0542 118 44 05"_s},
                {u"KEFIL2_TC_NO"_s, u"34567890128"_s},
                {u"KEFIL2_VD"_s, u"Üsküdar"_s},
                {u"KEFIL2_VN"_s, u"8800123456"_s}};
    }

    // Every field a card holds, at the lengths long real values reach.
    static Values longParties(SampleData data)
    {
        const QString district = u"Kadıköy / İSTANBUL"_s;
        const QString taxOffice = u"Büyük Mükellefler Vergi Dairesi Başkanlığı"_s;
        // Each long title and address passes through sized, which checks its exact length. The
        // district and tax office strings are shared by every party.
        Values values{{u"ID"_s, 7},
                      {u"BORCLU"_s, sized(debtor(data), 60)},
                      {u"ADRES_1"_s, sized(u"Cumhuriyet Mahallesi Atatürk Bulvarı Gülistan Apartmanı No: 128/A Kat: 4 "
                                           "Daire: 17 Yeşilbahçe Mevkii"_s, 100)},
                      {u"ADRES_2"_s, district},
                      {u"VERGI_DAIRESI"_s, taxOffice},
                      {u"VERGI_NO"_s, u"4560012345"_s},
                      {u"TC_NO"_s, u"12345678950"_s},
                      {u"TELEFON_1"_s, u"0532 412 56 78"_s},
                      {u"TELEFON_2"_s, u"0216 330 11 22"_s},
                      {u"TELEFON_3"_s, u"0216 330 11 23"_s},
                      {u"KEFIL"_s, sized(firstGuarantor(data), 60)},
                      {u"KEFIL_ADRES_1"_s, sized(u"Fenerbahçe Mahallesi Bağdat Caddesi Kalamış Sitesi B Blok No: 245/17 "
                                                 "Kat: 6 Daire: 3 Fenerbahçe Yolu"_s, 100)},
                      {u"KEFIL_ADRES_2"_s, district},
                      {u"KEFIL_TELEFON_1"_s, u"0533 287 90 12"_s},
                      {u"KEFIL_TELEFON_2"_s, u"0216 287 90 13"_s},
                      {u"KEFIL_TC_NO"_s, u"23456789014"_s},
                      {u"KEFIL_VD"_s, taxOffice},
                      {u"KEFIL_VN"_s, u"7700123456"_s}};
        // Only Long adds the second guarantor's columns. Otherwise append leaves them as invalid
        // QVariants, the empty block the struck-out test prints.
        if (data == SampleData::Long) {
            values.append({{u"KEFIL2"_s, sized(secondGuarantor(data), 60)},
                           {u"KEFIL2_ADRES_1"_s, sized(u"Osmanağa Mahallesi Söğütlüçeşme Caddesi Karakol Sokak Yıldız İş "
                                                       "Merkezi No: 56 Kat: 3 Daire: 12 Yanı"_s, 100)},
                           {u"KEFIL2_ADRES_2"_s, district},
                           {u"KEFIL2_TELEFON_1"_s, u"0542 118 44 05"_s},
                           {u"KEFIL2_TELEFON_2"_s, u"0216 118 44 06"_s},
                           {u"KEFIL2_TC_NO"_s, u"34567890128"_s},
                           {u"KEFIL2_VD"_s, taxOffice},
                           {u"KEFIL2_VN"_s, u"8800123456"_s}});
        }
        return values;
    }

    // A long value of exactly the length it stands for, counted in
    // characters, or the fixture fails at once.
    static QString sized(const QString &text, qsizetype length)
    {
        // QString::size counts UTF-16 units, and each Turkish letter used here is one unit, so a
        // 60-character title measures 60. A mismatch aborts the whole test run through qFatal
        // rather than failing one test.
        if (text.size() != length)
            qFatal("sample value of %lld characters instead of %lld: %s", qlonglong(text.size()), qlonglong(length),
                   qPrintable(text));
        return text;
    }

    static std::unique_ptr<ReportMemoryDataSource> source(const ProgramColumns &columns, const QString &dataset)
    {
        // A dataset ProgramColumns does not know yields an empty column list, so any later append
        // to it aborts.
        return std::make_unique<ReportMemoryDataSource>(dataset, columns.of(dataset));
    }

    // A row in the source's own column order; a name the table lacks fails
    // loudly rather than leaving a field the templates would print empty.
    static void append(ReportMemoryDataSource &target, const Values &values)
    {
        // The row starts with invalid QVariants in every column, so unnamed columns print empty. A
        // column named twice keeps its last value.
        QVariantList row(target.fieldNames().size());
        for (const auto &[column, value] : values) {
            const qsizetype at = target.fieldNames().indexOf(column);
            if (at < 0)
                qFatal("%s has no column %s", qPrintable(target.name()), qPrintable(column));
            row[at] = value;
        }
        target.appendRow(row);
    }

    static double number(const ReportMemoryDataSource &source, const QString &field)
    {
        return source.eof() ? 0.0 : source.fieldValue(field).toDouble();
    }

    std::optional<QVariant> variable(const QString &name) const
    {
        // Names are compared through ReportNameKey on both sides, so a template's spelling is
        // normalised the same way as the known names. The per-note variables read the notes
        // source's current row, while the total variables read the single totals row.
        const QString key = ReportNameKey::of(name);
        const auto is = [&](const QString &known) { return key == ReportNameKey::of(known); };
        if (is(u"Senet_Yazi"_s))
            return Tutar_Yazi(0, number(*m_notes, u"TUTAR"_s));
        if (is(u"Senet_Yazi_Doviz"_s))
            return Tutar_Yazi_Doviz(0, number(*m_notes, u"TUTAR"_s));
        if (is(u"TSenet_Yazi"_s))
            return Tutar_Yazi(0, number(*m_totals, u"TOPLAM"_s));
        if (is(u"TSenet_Yazi_Doviz"_s))
            return Tutar_Yazi_Doviz(0, number(*m_totals, u"TOPLAM"_s));
        if (is(u"Tahsilat_Yazi"_s))
            return Tutar_Yazi(0, number(*m_collections, u"TUTAR"_s));
        if (is(u"Tahsilat_Yazi_Doviz"_s))
            return Tutar_Yazi_Doviz(0, number(*m_collections, u"TUTAR"_s));
        if (is(u"ihtarname_bakiye"_s))
            return number(*m_totals, u"TOPLAM"_s);
        // Any other name gives nullopt.
        return std::nullopt;
    }

    // A JPEG of the proportions the settings tab asks for (2.80 cm wide,
    // 12.35 cm high), as a shop would load it.
    static QByteArray logo()
    {
        // 280 × 1235 pixels keeps the 2.80 : 12.35 proportion, an aspect of about 0.2267, which
        // the logo test compares printed pictures against.
        QImage image(280, 1235, QImage::Format_RGB32);
        image.fill(QColor(0x1f, 0x3a, 0x6e));
        QPainter painter(&image);
        painter.setPen(QColor(0xf2, 0xc1, 0x4e));
        // The frame is inset 12 pixels and ends at 267 and 1222, inside the image.
        painter.drawRect(12, 12, 255, 1210);
        QFont font(u"Liberation Serif"_s);
        font.setPixelSize(96);
        font.setBold(true);
        painter.setFont(font);
        // Moving the origin to the image's centre and turning it a quarter turn counter-clockwise
        // lets the text rectangle, centred on that origin, run along the tall strip.
        painter.translate(140, 617);
        painter.rotate(-90);
        painter.drawText(QRectF(-600, -70, 1200, 140), Qt::AlignCenter, u"YILDIZ"_s);
        // The painter is ended before saving so that all drawing has reached the image.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // JPEG at quality 90; these bytes are what the LOGO column carries.
        image.save(&buffer, "JPEG", 90);
        return bytes;
    }

    // The sources are owned here; bindTo only lends raw pointers to them.
    std::unique_ptr<ReportMemoryDataSource> m_notes;
    std::unique_ptr<ReportMemoryDataSource> m_debtor;
    std::unique_ptr<ReportMemoryDataSource> m_settings;
    std::unique_ptr<ReportMemoryDataSource> m_company;
    std::unique_ptr<ReportMemoryDataSource> m_totals;
    std::unique_ptr<ReportMemoryDataSource> m_collections;
};
