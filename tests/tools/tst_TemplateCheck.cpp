/*
 * Runs the built tool's sablon-kontrol command as a child process on .fr3 templates written into
 * temporary folders. It checks the exit code, the standard output split into lines, and the error
 * output. One test compares the full listing for a sample template, one saves a copy with --kaydet
 * and reads both files back with Fr3Reader, and a table of failure cases checks exit codes 1 and 2
 * and their "Hata: " messages.
 */
#include "report/template/Fr3Reader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Standard output is kept as its non-empty lines so tests can compare whole listings.
struct Outcome
{
    int exitCode = -1;
    QStringList lines;
    QString err;
};

// Waits up to sixty seconds; an abnormal exit is reported as -1, so a crash cannot pass as a real
// exit code.
Outcome runTool(const QStringList &arguments)
{
    // Checking a template lays its texts out in fonts, which starts Qt's GUI
    // side; a desktop session gives it a runtime folder, so Qt has nothing to
    // say on the error output.
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SENET_ARAC_PATH), QStringList{u"sablon-kontrol"_s} + arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

// Returns the path even when the file could not be written, so such a failure shows up later as a
// tool error.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Built to produce each kind of listed line: a dataset named in two letter cases, fields, a
// template variable, an unknown variable, a system variable, a script, a rich-text view, and two
// narrow memos. Only M3 is expected to be reported, because M4 has ShrinkToFit.
const QByteArray noteTemplate =
    R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)"
    R"(<TfrxReport ScriptText.Text="begin ShowMessage('x'); end.">)"
    R"(<Datasets><item DataSetName="Fr_Senet_Tutar"/><item DataSetName="Musteriler"/></Datasets>)"
    R"(<Variables><item Name="Baslik" Value="'Senet'"/></Variables>)"
    R"(<TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297" PaperSize="9">)"
    R"(<TfrxMasterData Name="Veri" Top="20" DataSetName="fr_senet_tutar">)"
    R"(<TfrxMemoView Name="M1" Text="[Fr_Senet_Tutar.&quot;TUTAR&quot;] [SENET_YAZI] [Baslik] [Page#]"/>)"
    R"(<TfrxMemoView Name="M2" Text="[Musteriler.&quot;AD&quot;] [Indirim]"/>)"
    R"(<TfrxMemoView Name="M3" Width="40" Height="16" Text="Düzenleme Tarihi ve Yeri"/>)"
    R"(<TfrxMemoView Name="M4" Width="60" Height="16" ShrinkToFit="True" Text="Kefil Adı"/>)"
    R"(<TfrxRichView Name="Zengin"/></TfrxMasterData></TfrxReportPage></TfrxReport>)";

} // namespace

class TestTemplateCheck : public QObject
{
    Q_OBJECT
private slots:
    void listsUsesAndMarksWhatIsNotProvided();
    void savesThroughTheWriter();
    void failures_data();
    void failures();
};

void TestTemplateCheck::listsUsesAndMarksWhatIsNotProvided()
{
    QTemporaryDir dir;
    const Outcome outcome = runTool({write(dir, u"Senet.fr3"_s, noteTemplate)});
    QCOMPARE(outcome.exitCode, 0);
    // The order is fixed: datasets, fields, variables, system variables, skipped features, then
    // text that does not fit. The lowercase fr_senet_tutar from the master band is listed
    // separately and carries no mark.
    QCOMPARE(outcome.lines, (QStringList{
                                u"Veri kümesi: Fr_Senet_Tutar"_s,
                                u"Veri kümesi: Musteriler (program sağlamıyor)"_s,
                                u"Veri kümesi: fr_senet_tutar"_s,
                                u"Alan: Fr_Senet_Tutar.\"TUTAR\""_s,
                                u"Alan: Musteriler.\"AD\" (program sağlamıyor)"_s,
                                u"Değişken: SENET_YAZI"_s,
                                u"Değişken: Indirim (program sağlamıyor)"_s,
                                u"Değişken: Baslik (şablonda tanımlı)"_s,
                                u"Sistem değişkeni: Page#"_s,
                                u"Atlanan: Şablonun betiği (PascalScript) çalıştırılmıyor."_s,
                                u"Atlanan: biçimli metin (RTF) \"Zengin\" (TfrxRichView) gösterilmiyor ve yazdırılmıyor."_s,
                                u"Sığmayan metin: Veri.M3: \"Düzenleme Tarihi ve Yeri\" kutusuna sığmıyor."_s,
                            }));
    // An empty error output depends on the runtime folder that runTool sets.
    QVERIFY(outcome.err.isEmpty());
}

void TestTemplateCheck::savesThroughTheWriter()
{
    QTemporaryDir dir;
    const QString source = write(dir, u"Senet.fr3"_s, noteTemplate);
    const QString target = dir.filePath(u"Kopya.fr3"_s);
    const Outcome outcome = runTool({source, u"--kaydet"_s, target});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.lines.last(), u"Kaydedildi: "_s + target);
    // Compares what Fr3Reader::load reads from both files, so the writer may lay the XML out
    // differently as long as the content matches.
    QVERIFY(Fr3Reader::load(target) == Fr3Reader::load(source));
}

// Arguments starting with "@" are placeholders, replaced in failures() by paths in that test's own
// temporary folder.
void TestTemplateCheck::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("malformed") << QStringList{u"@bozuk"_s} << 1 << u"Bozuk.fr3: satır 2: XML hatası"_s;
    QTest::newRow("missing file") << QStringList{u"@yok"_s} << 1 << u"şablon dosyası bulunamadı"_s;
    // The target's parent folder does not exist, so the save has to fail.
    QTest::newRow("unwritable target") << QStringList{u"@iyi"_s, u"--kaydet"_s, u"/yok/klasor/x.fr3"_s} << 1
                                       << u"şablon yazılamadı"_s;
    // Usage mistakes end with 2, while file and XML problems end with 1.
    QTest::newRow("no file") << QStringList{} << 2 << u"Kullanım:"_s;
    QTest::newRow("unknown option") << QStringList{u"@iyi"_s, u"--yaz"_s, u"x"_s} << 2 << u"Bilinmeyen seçenek"_s;
}

void TestTemplateCheck::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Iterates by reference so each placeholder is replaced inside the argument list itself.
    for (QString &argument : arguments) {
        if (argument == u"@bozuk")
            argument = write(dir, u"Bozuk.fr3"_s, "<TfrxReport>\n<TfrxReportPage></TfrxReport>\n");
        else if (argument == u"@yok")
            argument = dir.filePath(u"Yok.fr3"_s);
        else if (argument == u"@iyi")
            argument = write(dir, u"Iyi.fr3"_s, noteTemplate);
    }
    const Outcome outcome = runTool(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // Every failure, of either exit code, has to begin its message with "Hata: ".
    QVERIFY2(outcome.err.startsWith(u"Hata: "_s), qPrintable(outcome.err));
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
}

QTEST_GUILESS_MAIN(TestTemplateCheck)
#include "tst_TemplateCheck.moc"
