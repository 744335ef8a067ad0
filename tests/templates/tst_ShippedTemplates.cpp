// The note templates the program ships, printed over a realistic selection
// of three notes and over the longest values real cards hold. Set SENET_TEMPLATE_PNG_DIR to a folder to get every
// template's pages as PNG pictures there, to look at them.

#include "NotePrintSample.h"
#include "ProgramColumns.h"

#include "printing/AmountInWords.h"
#include "printing/ReportBindingNames.h"
#include "report/engine/ReportEngine.h"
#include "report/export/PdfExporter.h"
#include "report/export/PngExporter.h"
#include "report/expression/ReportEvaluationContext.h"
#include "report/template/Fr3Reader.h"
#include "report/template/ReportUnits.h"
#include "report/template/TemplateUsage.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a template prints and so what its pages must show.
enum class Layout {
    Notes,                 // one lira note per selected note
    ForeignNotes,          // the same in the note's currency
    PrePrinted,            // only the values of lira notes, for printed forms
    PrePrintedForeign,     // the same in the note's currency
    Schedule,              // the selected notes listed with their total
    Contract,              // a contract over the listed notes
    ContractWithNote,      // a contract and, page by page, one note per selected note
};

// Comes from the SENET_TEMPLATE_DIR build definition; templatePath resolves every template file
// against it.
const QString templateFolder = QStringLiteral(SENET_TEMPLATE_DIR);

// Framed so that nothing can be written before or after the digits.
QString framed(const QString &digits)
{
    // Tests count the framed form, so "#1.250,00#" counts while an unframed "1.250,00" in a list
    // or total line does not. ContractWithNote relies on this to tell each note from the
    // contract's total.
    return u'#' + digits + u'#';
}

bool isForeign(Layout layout)
{
    // Exactly the two layouts print() gives USD as the sample currency, and for which inWords
    // picks the foreign wording.
    return layout == Layout::ForeignNotes || layout == Layout::PrePrintedForeign;
}

bool printsEachNote(Layout layout)
{
    // The four layouts with one note per selected note. The catalogue filters on this to split the
    // per-note tests from the total tests.
    return layout == Layout::Notes || layout == Layout::ForeignNotes || layout == Layout::PrePrinted
        || layout == Layout::PrePrintedForeign;
}

bool printsWording(Layout layout)
{
    // Only pre-printed forms are exempt from the wording checks.
    return layout != Layout::PrePrinted && layout != Layout::PrePrintedForeign;
}

// The layouts that print a note's own promise to pay.
bool printsNoteWording(Layout layout)
{
    return layout == Layout::Notes || layout == Layout::ForeignNotes || layout == Layout::ContractWithNote;
}

// An empty guarantor's block is struck out with these texts alone.
const QString noGuarantor = u"KEFİL YOKTUR"_s;

bool isStrike(const QString &text)
{
    // Matches three or more X's separated by single spaces, with optional surrounding whitespace.
    // "X X X" and " X X X X " match; "X X" and "XX X" do not.
    static const QRegularExpression crosses(u"^\\s*X( X){2,}\\s*$"_s);
    return text.trimmed() == noGuarantor || crosses.match(text).hasMatch();
}

QString withoutSpaces(QString text)
{
    // Removing every whitespace run lets a phrase match however pdftotext broke its lines or
    // spaced its words.
    text.remove(QRegularExpression(u"\\s+"_s));
    return text;
}

QString inWords(Layout layout, double amount)
{
    // Goes by the layout, not the note's own currency, so the long data's USD note in a lira
    // layout is still worded in lira.
    return isForeign(layout) ? Tutar_Yazi_Doviz(0, amount) : Tutar_Yazi(0, amount);
}

QString pageText(const PreparedPage &page)
{
    // Texts are joined with newlines in page order, so a phrase split over two text objects is not
    // found as one string.
    QStringList texts;
    for (const PreparedText &text : page.texts)
        texts.append(text.text);
    return texts.join(u'\n');
}

QString reportText(const PreparedReport &report)
{
    QStringList pages;
    for (const PreparedPage &page : report.pages)
        pages.append(pageText(page));
    return pages.join(u'\n');
}

// The texts a band printed, told by where they lie.
QList<PreparedText> textsOf(const PreparedPage &page, const PreparedBand &band)
{
    QList<PreparedText> texts;
    for (const PreparedText &text : page.texts) {
        // A text belongs to the band holding its vertical centre, in the half-open range [top, top
        // + height). With top 100 and height 50, a centre at 150 falls to the next band.
        const double middle = text.rect.toRectF().center().y();
        if (middle >= band.top && middle < band.top + band.height)
            texts.append(text);
    }
    return texts;
}

QString templatePath(const QString &file)
{
    return QDir(templateFolder).filePath(file);
}

} // namespace

// Registering the enums lets QTest::addColumn and QFETCH carry them as row values.
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(SampleData)
Q_DECLARE_METATYPE(NoteForm)

class TestShippedTemplates : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, so the two schema databases are created once and shared by every
    // print.
    void initTestCase();

    // Each _data slot fills the table its test reads through QFETCH. catalogue with no arguments
    // lists every shipped template once.
    void loadsWithNothingSkipped_data() { catalogue(); }
    void loadsWithNothingSkipped();
    void readsOnlyWhatTheProgramProvides_data() { catalogue(); }
    void readsOnlyWhatTheProgramProvides();
    void printsOnItsPaper_data() { catalogue(); }
    void printsOnItsPaper();
    // Per-note layouts only; the total test below takes the complement.
    void printsEveryNoteWithItsAmountInDigitsAndWords_data() { catalogue(printsEachNote); }
    void printsEveryNoteWithItsAmountInDigitsAndWords();
    void namesTheParties_data() { catalogue(); }
    void namesTheParties();
    void printsTheTotalOfTheSelection_data() { catalogue([](Layout layout) { return !printsEachNote(layout); }); }
    void printsTheTotalOfTheSelection();
    void keepsEveryTextInsideItsBox_data() { catalogue(); }
    void keepsEveryTextInsideItsBox();
    void keepsLongTextsInsideTheirBoxes_data();
    void keepsLongTextsInsideTheirBoxes();
    // A single variant, so these rows also carry data and form columns, and the long note set is
    // printed.
    void printsEveryAmountInWordsWhole_data() { catalogue({}, {{"long", SampleData::Long, NoteForm::Order}}); }
    void printsEveryAmountInWordsWhole();
    void keepsTheLogoInProportion_data();
    void keepsTheLogoInProportion();
    void strikesOutAnEmptySecondGuarantor_data() { catalogue(); }
    void strikesOutAnEmptySecondGuarantor();
    void wordsTheNoteAsItsFormSays_data();
    void wordsTheNoteAsItsFormSays();

private:
    // A sample variant: its name is appended to each row tag, and data and form are passed on to
    // print.
    struct Variant
    {
        const char *name;
        SampleData data;
        NoteForm form;
    };

    // The shipped templates, or those of the layouts wanted; with variants,
    // each template once over each of them.
    void catalogue(const std::function<bool(Layout)> &wanted = {}, const QList<Variant> &variants = {});
    PreparedReport print(const QString &file, Layout layout, SampleData data = SampleData::Ordinary,
                         NoteForm form = NoteForm::Order);

    // Created in initTestCase; the ProgramColumns owns the temporary folder holding its databases.
    std::unique_ptr<ProgramColumns> m_columns;
};

void TestShippedTemplates::initTestCase()
{
    m_columns = std::make_unique<ProgramColumns>();
}

void TestShippedTemplates::catalogue(const std::function<bool(Layout)> &wanted, const QList<Variant> &variants)
{
    // Every row carries file, layout, expected page count, paper size and the number of pictures
    // expected over all pages.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("paper"); // millimetres, as the page lies
    QTest::addColumn<int>("logos");
    // The data and form columns exist only in variant tables, so a test that fetches them must be
    // fed a catalogue with variants.
    if (!variants.isEmpty()) {
        QTest::addColumn<SampleData>("data");
        QTest::addColumn<NoteForm>("form");
    }

    const QSizeF a4(210, 297);
    const QSizeF a5Landscape(210, 148);
    const QSizeF continuousForm(240, 140);
    const QSizeF printedForm(210, 99);
    // Adds nothing for an unwanted layout. Without variants it adds one row tagged by the file
    // name. Otherwise it adds one row per variant, tagged "file variant", as in "Senet_A4.fr3
    // long".
    const auto row = [&](const char *file, Layout layout, int pages, QSizeF paper, int logos = 0) {
        if (wanted && !wanted(layout))
            return;
        if (variants.isEmpty())
            QTest::newRow(file) << QString::fromLatin1(file) << layout << pages << paper << logos;
        for (const Variant &variant : variants) {
            QTest::addRow("%s %s", file, variant.name)
                << QString::fromLatin1(file) << layout << pages << paper << logos << variant.data << variant.form;
        }
    };
    // Page counts are for the three ordinary notes, so a note layout expecting 1 page prints all
    // three notes on it. logos counts pictures over the whole report.
    row("Senet_A4.fr3", Layout::Notes, 3, a4);
    row("Senet_A4_Resimli.fr3", Layout::Notes, 3, a4, 3);
    row("Senet_A4_3lu.fr3", Layout::Notes, 1, a4);
    row("Senet_A4_3lu_Resimli.fr3", Layout::Notes, 1, a4, 3);
    row("Senet_Doviz_A4.fr3", Layout::ForeignNotes, 3, a4);
    row("Senet_Doviz_A4_Resimli.fr3", Layout::ForeignNotes, 3, a4, 3);
    row("Senet_A5.fr3", Layout::Notes, 3, a5Landscape);
    row("Senet_A5_Resimli.fr3", Layout::Notes, 3, a5Landscape, 3);
    row("Senet_Doviz_A5.fr3", Layout::ForeignNotes, 3, a5Landscape);
    row("Senet_Doviz_A5_Resimli.fr3", Layout::ForeignNotes, 3, a5Landscape, 3);
    row("Senet_SurekliForm.fr3", Layout::Notes, 3, continuousForm);
    row("Senet_SurekliForm_Doviz.fr3", Layout::ForeignNotes, 3, continuousForm);
    row("Senet_Matbu.fr3", Layout::PrePrinted, 3, printedForm);
    row("Senet_Matbu_Doviz.fr3", Layout::PrePrintedForeign, 3, printedForm);
    row("Sablon1.fr3", Layout::Notes, 1, a4);
    row("Sablon2.fr3", Layout::Notes, 2, a4);
    row("Sablon3.fr3", Layout::Notes, 3, QSizeF(297, 210), 3);
    row("Sablon4.fr3", Layout::Schedule, 1, a4);
    row("Sablon5.fr3", Layout::Notes, 3, QSizeF(220, 110));
    row("Sablon6.fr3", Layout::Notes, 2, a4);
    row("Sablon7.fr3", Layout::Notes, 3, a4);
    row("Sablon8.fr3", Layout::Notes, 2, QSizeF(148, 210));
    row("Sablon9.fr3", Layout::Notes, 1, a4);
    row("Sozlesme1.fr3", Layout::Contract, 1, a4);
    row("Sozlesme2.fr3", Layout::ContractWithNote, 4, a4);
}

PreparedReport TestShippedTemplates::print(const QString &file, Layout layout, SampleData data, NoteForm form)
{
    // The template is loaded afresh and a new sample built on every call, so one print cannot
    // leave rows or cursor positions behind for the next.
    const ReportTemplate loaded = Fr3Reader::load(templatePath(file));
    // Foreign layouts get USD as the notes' currency and all others TL; the long data's USD note
    // keeps its own either way.
    NotePrintSample sample(*m_columns, isForeign(layout) ? u"USD"_s : u"TL"_s, data, form);
    ReportEvaluationContext context;
    sample.bindTo(context);
    // A fixed system date and time keep any printed date or time the same on every run.
    context.system().date = QDate(2026, 12, 13);
    context.system().time = QTime(10, 30);
    // The sample and context are locals, so the engine must finish preparing the whole report
    // within this call.
    return ReportEngine::prepare(loaded, context);
}

void TestShippedTemplates::loadsWithNothingSkipped()
{
    QFETCH(QString, file);
    const ReportTemplate loaded = Fr3Reader::load(templatePath(file));
    // The template must have exactly one page with at least one band. Comparing the skipped list
    // against an empty one puts every description in the failure message.
    QCOMPARE(loaded.pages.size(), 1);
    QVERIFY(!loaded.pages.first().bands.isEmpty());
    QStringList skipped;
    for (const SkippedPart &part : loaded.skippedParts)
        skipped.append(part.description);
    QCOMPARE(skipped, QStringList());
}

void TestShippedTemplates::readsOnlyWhatTheProgramProvides()
{
    QFETCH(QString, file);
    // Every dataset, field and variable the template uses must be one the program fills. hasField
    // compares through ReportNameKey, so the spelling may differ.
    const TemplateUsage usage = TemplateUsage::of(Fr3Reader::load(templatePath(file)));
    for (const QString &dataset : usage.datasets)
        QVERIFY2(m_columns->provides(dataset), qPrintable(dataset));
    for (const FieldReference &field : usage.fields) {
        QVERIFY2(m_columns->hasField(field.dataset, field.field),
                 qPrintable(u"%1.%2"_s.arg(field.dataset, field.field)));
    }
    for (const QString &variable : usage.variables)
        QVERIFY2(ReportBindingNames::isVariable(variable), qPrintable(variable));
    // No variables may be defined inside the template itself.
    QCOMPARE(usage.templateVariables, QStringList());
    // "Senet A4 (Döviz)" runs with the totals left as an earlier print bound them.
    if (file == "Senet_Doviz_A4.fr3"_L1)
        QVERIFY(!usage.datasets.contains(u"Fr_R1"_s, Qt::CaseInsensitive));
}

void TestShippedTemplates::printsOnItsPaper()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(int, pages);
    QFETCH(QSizeF, paper);
    QFETCH(int, logos);
    const PreparedReport report = print(file, layout);
    // Pictures are written only when SENET_TEMPLATE_PNG_DIR is set and the folder can be made.
    // They are named after the template without its extension.
    const QString pictureFolder = qEnvironmentVariable("SENET_TEMPLATE_PNG_DIR");
    if (!pictureFolder.isEmpty() && QDir().mkpath(pictureFolder))
        PngExporter::write(report, QDir(pictureFolder).filePath(QFileInfo(file).completeBaseName()));
    QCOMPARE(report.pages.size(), pages);
    int pictures = 0;
    for (const PreparedPage &page : report.pages) {
        // Page sizes are in report units. Dividing by ReportUnits::perMillimetre gives
        // millimetres, which QCOMPARE matches against the paper size with its fuzzy double
        // comparison.
        QCOMPARE(page.size.width() / ReportUnits::perMillimetre, paper.width());
        QCOMPARE(page.size.height() / ReportUnits::perMillimetre, paper.height());
        pictures += int(page.pictures.size());
        const QRectF sheet(QPointF(0, 0), page.size);
        for (const PreparedText &text : page.texts)
            QVERIFY2(sheet.contains(text.clip), qPrintable(text.text));
    }
    QCOMPARE(pictures, logos);
}

void TestShippedTemplates::printsEveryNoteWithItsAmountInDigitsAndWords()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    const PreparedReport report = print(file, layout);
    const QString all = reportText(report);
    for (const SampleNote &note : NotePrintSample::notes()) {
        // Each note's framed digits must appear exactly once across the report: a second copy and
        // a missing one both fail.
        QCOMPARE(all.count(framed(note.digits)), 1);
        const QString words = isForeign(layout) ? Tutar_Yazi_Doviz(0, note.amount) : Tutar_Yazi(0, note.amount);
        // The words are trimmed, so spaces around the spelled-out amount do not have to appear on
        // the page.
        QVERIFY2(all.contains(words.trimmed()), qPrintable(words));
        QVERIFY2(all.contains(note.due.toString(u"dd.MM.yyyy"_s)), qPrintable(file));
    }
    if (isForeign(layout))
        QVERIFY(all.count(u"USD"_s) >= NotePrintSample::notes().size());
    if (!printsWording(layout))
        return;
    // The wording completed by the note settings' endings, on every page.
    const QStringList wording{u"bono"_s, u"senedimin mukabilinde"_s, u"veya emrühavalesine"_s, u"ödeyeceğim."_s,
                              u"Bedeli malen ahzolunmuştur."_s, u"kabul ederim."_s};
    // Checked per page, so a layout that prints the wording only on its first page fails.
    for (const PreparedPage &page : report.pages) {
        for (const QString &part : wording)
            QVERIFY2(pageText(page).contains(part), qPrintable(part));
    }
}

void TestShippedTemplates::namesTheParties()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    const PreparedReport report = print(file, layout);
    for (const PreparedPage &page : report.pages) {
        const QString text = pageText(page);
        // All four parties on every page, case-insensitively. The ordinary data always names a
        // second guarantor.
        for (const QString &party : {NotePrintSample::debtor(), NotePrintSample::firstGuarantor(),
                                     NotePrintSample::secondGuarantor(), NotePrintSample::payee()}) {
            QVERIFY2(text.contains(party, Qt::CaseInsensitive), qPrintable(party));
        }
        const QString court = NotePrintSample::court() + u" mahkemeleri"_s;
        // Schedules and pre-printed forms are not checked for the court line.
        if (printsWording(layout) && layout != Layout::Schedule)
            QVERIFY2(text.contains(court), qPrintable(court));
    }
}

void TestShippedTemplates::printsTheTotalOfTheSelection()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    const QString all = reportText(print(file, layout));
    // List and contract layouts must still show every note's digits, framed or not, and its due
    // date.
    for (const SampleNote &note : NotePrintSample::notes()) {
        QVERIFY2(all.contains(note.digits), qPrintable(note.digits));
        QVERIFY(all.contains(note.due.toString(u"dd.MM.yyyy"_s)));
    }
    // The total is always worded in lira here, since none of these layouts is foreign.
    QVERIFY(all.contains(Tutar_Yazi(0, NotePrintSample::total()).trimmed()));
    if (layout == Layout::ContractWithNote) {
        // An instalment sale needs a note per instalment: the contract is
        // followed by each selected note, never by one note for the total.
        QCOMPARE(all.count(framed(NotePrintSample::totalDigits())), 0);
        // The total still appears, only unframed, as the contract's own sum.
        QVERIFY(all.contains(NotePrintSample::totalDigits()));
        for (const SampleNote &note : NotePrintSample::notes()) {
            QCOMPARE(all.count(framed(note.digits)), 1);
            QVERIFY2(all.contains(Tutar_Yazi(0, note.amount).trimmed()), qPrintable(note.digits));
        }
    } else {
        QCOMPARE(all.count(framed(NotePrintSample::totalDigits())), 1);
    }
    if (layout == Layout::Contract)
        QVERIFY(all.contains(u"muaccel"_s, Qt::CaseInsensitive));
    if (layout == Layout::ContractWithNote) {
        QVERIFY(all.contains(u"bono"_s, Qt::CaseInsensitive));
        // "3 adet" matches the ADET count the totals row carries for the three ordinary notes.
        QVERIFY(all.contains(u"bu sözleşmeye bağlı 3 adet bono"_s));
    }
    // Page numbers tell a reader that no page of the contract is missing.
    if (layout == Layout::Contract || layout == Layout::ContractWithNote)
        QVERIFY(all.contains(u"Sayfa 1 / "_s));
}

// The engine fits every text to its memo or reports it: nothing a note
// prints may be cut at its box.
void TestShippedTemplates::keepsEveryTextInsideItsBox()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    const PreparedReport report = print(file, layout);
    QStringList overflowing;
    for (const TextOverflow &overflow : report.overflows)
        overflowing.append(u"page %1 %2.%3: %4"_s.arg(overflow.page).arg(overflow.band, overflow.object, overflow.text));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
}

void TestShippedTemplates::keepsLongTextsInsideTheirBoxes_data()
{
    // Each template over both guarantors, over one guarantor, and in the named form with both
    // guarantors, all with the long values.
    catalogue({}, {{"long", SampleData::Long, NoteForm::Order},
                   {"long without second guarantor", SampleData::LongWithoutSecondGuarantor, NoteForm::Order},
                   {"long named", SampleData::Long, NoteForm::Named}});
}

// A 60-character title, a 100-character address, the largest amount in
// words: all fit their boxes, shrunk or wrapped, but never cut.
void TestShippedTemplates::keepsLongTextsInsideTheirBoxes()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(SampleData, data);
    QFETCH(NoteForm, form);
    const PreparedReport report = print(file, layout, data, form);
    const QString pictureFolder = qEnvironmentVariable("SENET_TEMPLATE_PNG_DIR");
    if (!pictureFolder.isEmpty() && QDir().mkpath(pictureFolder)) {
        // The data tag's part after the first space, with spaces turned into dashes, tells the
        // pictures apart. For example, "Senet_A4.fr3 long without second guarantor" gives
        // Senet_A4-long-without-second-guarantor.
        PngExporter::write(report, QDir(pictureFolder).filePath(QFileInfo(file).completeBaseName() + u'-'
                                                                 + QString::fromLatin1(QTest::currentDataTag())
                                                                       .section(u' ', 1)
                                                                       .replace(u' ', u'-')));
    }
    QStringList overflowing;
    for (const TextOverflow &overflow : report.overflows)
        overflowing.append(u"page %1 %2.%3: %4"_s.arg(overflow.page).arg(overflow.band, overflow.object, overflow.text));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u'\n')));
    for (const PreparedPage &page : report.pages) {
        const QRectF sheet(QPointF(0, 0), page.size);
        for (const PreparedText &text : page.texts)
            QVERIFY2(sheet.contains(text.clip), qPrintable(text.text));
    }
}

// What a reader of the printed page sees: the words of every amount, found
// in the PDF's text however the lines broke them.
void TestShippedTemplates::printsEveryAmountInWordsWhole()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(SampleData, data);
    const QString pdfToText = QStandardPaths::findExecutable(u"pdftotext"_s);
    // Skips rather than fails where pdftotext is not on the path.
    if (pdfToText.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(u"note.pdf"_s);
    PdfExporter::write(print(file, layout, data), pdf);
    QProcess process;
    // -raw keeps the text in content-stream order, and "-" sends it to standard output, which is
    // read after the process ends within 60 seconds.
    process.start(pdfToText, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QString printed = withoutSpaces(QString::fromUtf8(process.readAllStandardOutput()));
    QStringList amounts;
    // Per-note layouts must show each note's words, including the largest amount of the long data;
    // list and contract layouts must show the total's words.
    if (printsEachNote(layout)) {
        for (const SampleNote &note : NotePrintSample::notes(data))
            amounts.append(inWords(layout, note.amount));
    } else {
        amounts.append(inWords(layout, NotePrintSample::total(data)));
    }
    for (const QString &words : amounts)
        QVERIFY2(printed.contains(withoutSpaces(words)), qPrintable(words));
}

void TestShippedTemplates::keepsTheLogoInProportion_data()
{
    catalogue([](Layout layout) { return printsEachNote(layout); });
}

void TestShippedTemplates::keepsTheLogoInProportion()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(int, logos);
    // Rows without logos are skipped rather than left out of the table.
    if (logos == 0)
        QSKIP("this layout prints no logo");
    const PreparedReport report = print(file, layout);
    int seen = 0;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedPicture &picture : page.pictures) {
            const QImage image = QImage::fromData(picture.image);
            QVERIFY(!image.isNull());
            const double imageAspect = double(image.width()) / image.height();
            const double printedAspect = picture.rect.width() / picture.rect.height();
            // The printed and image aspects may differ by at most 1%. With the sample's 280 / 1235
            // ≈ 0.2267, a printed aspect above about 0.2290 fails.
            QVERIFY2(qAbs(printedAspect / imageAspect - 1.0) <= 0.01,
                     qPrintable(u"printed %1, image %2"_s.arg(printedAspect).arg(imageAspect)));
            ++seen;
        }
    }
    // Every picture is checked, and their count must match the catalogue's.
    QCOMPARE(seen, logos);
}

namespace {

// Each printing of a band that belongs to the data rather than to a page,
// in print order over all pages, with its texts: however the pages fall,
// the same bands print.
QList<QList<PreparedText>> bandPrintings(const PreparedReport &report, const QString &file)
{
    QStringList pageBands;
    const ReportTemplate loaded = Fr3Reader::load(templatePath(file));
    // Page header and footer band names come from the template's first page, and bands printed
    // under those names are left out.
    for (const ReportBand &band : loaded.pages.first().bands) {
        if (band.kind == ReportBandKind::PageHeader || band.kind == ReportBandKind::PageFooter)
            pageBands.append(band.name);
    }
    QList<QList<PreparedText>> printings;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedBand &band : page.bands) {
            // Bands are matched by name; every other band's printings are kept, each with the
            // texts whose centres lie within it.
            if (!pageBands.contains(band.name))
                printings.append(textsOf(page, band));
        }
    }
    return printings;
}

} // namespace

// A blank guarantor block invites someone to sign it later: wherever the
// second guarantor's name or numbers print when he is given, the same memo
// says "KEFİL YOKTUR" or is struck out when he is not.
void TestShippedTemplates::strikesOutAnEmptySecondGuarantor()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    // Both prints use long values and differ only in the second guarantor, so any change between
    // them comes from his absence.
    const PreparedReport both = print(file, layout, SampleData::Long);
    const PreparedReport one = print(file, layout, SampleData::LongWithoutSecondGuarantor);
    // The one-guarantor print must say KEFİL YOKTUR somewhere, and the full print nowhere.
    QVERIFY(!reportText(both).contains(noGuarantor));
    QVERIFY(reportText(one).contains(noGuarantor));
    const QStringList secondsValues{NotePrintSample::secondGuarantor(SampleData::Long), u"34567890128"_s,
                                    u"0542 118 44 05"_s, u"8800123456"_s};
    const QList<QList<PreparedText>> full = bandPrintings(both, file);
    const QList<QList<PreparedText>> struck = bandPrintings(one, file);
    // Texts are paired by band and position, which holds only while both prints give the same
    // bands with the same number of texts each.
    QCOMPARE(struck.size(), full.size());
    int checked = 0;
    for (qsizetype band = 0; band < full.size(); ++band) {
        QCOMPARE(struck.at(band).size(), full.at(band).size());
        for (qsizetype at = 0; at < full.at(band).size(); ++at) {
            const QString &given = full.at(band).at(at).text;
            // A text counts as the second guarantor's when it holds his name, identity number,
            // first phone or tax number as the long data gives them.
            const bool namesSecond = std::any_of(secondsValues.cbegin(), secondsValues.cend(),
                                                 [&](const QString &value) { return given.contains(value); });
            if (!namesSecond)
                continue;
            const QString &blank = struck.at(band).at(at).text;
            QVERIFY2(blank.contains(noGuarantor) || isStrike(blank),
                     qPrintable(u"band %1: \"%2\" became \"%3\""_s.arg(band).arg(given, blank)));
            ++checked;
        }
    }
    // A template that never prints the second guarantor fails here, so the test cannot pass by
    // checking nothing.
    QVERIFY(checked > 0);
}

void TestShippedTemplates::wordsTheNoteAsItsFormSays_data()
{
    // Only layouts that print a note's own wording, once as an order note and once as a named
    // note.
    catalogue(printsNoteWording, {{"order", SampleData::Ordinary, NoteForm::Order},
                                  {"named", SampleData::Ordinary, NoteForm::Named}});
}

// An order note passes by endorsement; a named note pays only its payee and
// must not say otherwise anywhere on the page.
void TestShippedTemplates::wordsTheNoteAsItsFormSays()
{
    QFETCH(QString, file);
    QFETCH(Layout, layout);
    QFETCH(NoteForm, form);
    // The default order print is the reference for the page count and for which pages carry the
    // order subtitle.
    const PreparedReport order = print(file, layout);
    const PreparedReport report = print(file, layout, SampleData::Ordinary, form);
    QCOMPARE(report.pages.size(), order.pages.size());
    for (qsizetype at = 0; at < report.pages.size(); ++at) {
        // A page with the order note's subtitle names the named note's.
        const bool subtitled = pageText(order.pages.at(at)).contains(u"(Emre Muharrer Senet)"_s);
        const QString text = pageText(report.pages.at(at));
        QVERIFY(text.contains(u"bono"_s, Qt::CaseInsensitive));
        QVERIFY(text.contains(NotePrintSample::payee()));
        if (form == NoteForm::Order) {
            // An order note keeps the endorsement phrase and never speaks of a named note.
            QVERIFY(text.contains(u"veya emrühavalesine"_s));
            QVERIFY(!text.contains(u"nama yazılı"_s, Qt::CaseInsensitive));
            continue;
        }
        QVERIFY(text.contains(u"nama yazılı"_s));
        QVERIFY(text.contains(u"Bu senet nama yazılıdır; emre yazılı değildir."_s));
        // A named note must drop every endorsement phrase, matched case-insensitively.
        QVERIFY(!text.contains(u"emrühavale"_s, Qt::CaseInsensitive));
        QVERIFY(!text.contains(u"emre muharrer"_s, Qt::CaseInsensitive));
        if (subtitled)
            QVERIFY(text.contains(u"(Nama Yazılı Senet)"_s));
    }
}

// Builds the executable's main, which runs the private slots in declaration order.
QTEST_MAIN(TestShippedTemplates)
#include "tst_ShippedTemplates.moc"
