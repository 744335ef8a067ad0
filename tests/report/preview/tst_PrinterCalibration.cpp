/*
 * Tests PrinterCalibration, which stores a horizontal and a vertical offset in millimetres for
 * each printer in an INI file under the program folder, and PrinterCalibrationDialog, which edits
 * those offsets. init points ProgramFolder at a fresh temporary directory before every test and
 * cleanup clears it, so each test starts with no settings file. Offsets are kept to tenths within
 * -50 to 50 mm. save throws PrinterCalibrationError for values out of range or for names the file
 * cannot hold as a section, while load clamps or zeroes hand-edited values instead of failing.
 */
#include "report/preview/PrinterCalibration.h"
#include "report/preview/PrinterCalibrationDialog.h"
#include "report/preview/PrinterCalibrationError.h"
#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PrinterOffset)

// Offsets per printer in "Ayarlar/Yazici_Ayar.ini" under a program folder
// of its own, and the "Yazıcı Ayarı" dialog over them.
class TestPrinterCalibration : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedOffsetReadsBack_data();
    void savedOffsetReadsBack();
    void fileHoldsOneSectionPerPrinterWithPointDecimals();
    void unknownPrinterReadsZero();
    void handEditedValues_data();
    void handEditedValues();
    void offsetBeyondLimitIsRefused_data();
    void offsetBeyondLimitIsRefused();
    void printerNameTheFileCannotHoldIsRefused();
    void dialogShowsTheDefaultPrintersOffset();
    void dialogSavesTheChosenPrinter();
    void dialogWithoutPrintersCannotSave();

private:
    // Recreated by init for each test function, so files never carry over from one test to the
    // next.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPrinterCalibration::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Must run before any PrinterCalibration call, since the settings file path is derived from
    // the program folder.
    ProgramFolder::setPath(m_folder->path());
}

void TestPrinterCalibration::cleanup()
{
    // Resets the program folder so later code does not write into a temporary directory that is
    // about to be removed.
    ProgramFolder::setPath({});
}

void TestPrinterCalibration::savedOffsetReadsBack_data()
{
    QTest::addColumn<PrinterOffset>("offset");
    QTest::addColumn<PrinterOffset>("expected");
    QTest::newRow("right and down") << PrinterOffset{2.5, 1.0} << PrinterOffset{2.5, 1.0};
    QTest::newRow("left and up") << PrinterOffset{-3.5, -12.0} << PrinterOffset{-3.5, -12.0};
    QTest::newRow("the limits") << PrinterOffset{50.0, -50.0} << PrinterOffset{50.0, -50.0};
    // Values are rounded to one decimal when saved: 0.26 becomes 0.3 and -0.04 becomes 0.0.
    QTest::newRow("tenths kept") << PrinterOffset{0.26, -0.04} << PrinterOffset{0.3, 0.0};
}

void TestPrinterCalibration::savedOffsetReadsBack()
{
    QFETCH(PrinterOffset, offset);
    QFETCH(PrinterOffset, expected);
    PrinterCalibration::save(u"Kasa Yazıcısı"_s, offset);
    const PrinterOffset read = PrinterCalibration::load(u"Kasa Yazıcısı"_s);
    QCOMPARE(read.xMillimetres, expected.xMillimetres);
    QCOMPARE(read.yMillimetres, expected.yMillimetres);
}

void TestPrinterCalibration::fileHoldsOneSectionPerPrinterWithPointDecimals()
{
    PrinterCalibration::save(u"Epson LQ-690"_s, {-1.5, 2.0});
    PrinterCalibration::save(u"HP LaserJet"_s, {3.0, -0.5});
    // Saving a printer again replaces its values in the same section rather than adding a second
    // section.
    PrinterCalibration::save(u"Epson LQ-690"_s, {4.5, 2.0});
    const QString fileName = QDir(m_folder->path()).filePath(u"Ayarlar/Yazici_Ayar.ini"_s);
    QCOMPARE(QDir::cleanPath(PrinterCalibration::fileName()), QDir::cleanPath(fileName));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(u"[Epson LQ-690]"_s), 1);
    QVERIFY(text.contains(u"X_Kaydirma=4.5"_s));
    QVERIFY(text.contains(u"Y_Kaydirma=-0.5"_s));
    const IniFile ini(fileName);
    // Values are written with a point and always one decimal, so 3.0 is stored as "3.0", not "3".
    QCOMPARE(ini.readString(u"HP LaserJet"_s, u"X_Kaydirma"_s), u"3.0"_s);
    QCOMPARE(ini.readString(u"Epson LQ-690"_s, u"Y_Kaydirma"_s), u"2.0"_s);
}

void TestPrinterCalibration::unknownPrinterReadsZero()
{
    // A missing file, a missing section and an empty name all load as the zero offset.
    QCOMPARE(PrinterCalibration::load(u"Hiç Yok"_s), PrinterOffset());
    PrinterCalibration::save(u"Başka"_s, {5.0, 5.0});
    QCOMPARE(PrinterCalibration::load(u"Hiç Yok"_s), PrinterOffset());
    QCOMPARE(PrinterCalibration::load(QString()), PrinterOffset());
}

void TestPrinterCalibration::handEditedValues_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<PrinterOffset>("expected");
    QTest::newRow("decimal comma") << u"1,5"_s << u"-2,25"_s << PrinterOffset{1.5, -2.25};
    // Hand-edited values are read more leniently than saved ones: a decimal comma is accepted, 80
    // and -120.5 are clamped to 50 and -50, and text that is not a finite number reads as zero.
    QTest::newRow("beyond the limit held at it") << u"80"_s << u"-120.5"_s << PrinterOffset{50.0, -50.0};
    QTest::newRow("no number reads zero") << u"sağa"_s << u""_s << PrinterOffset{0.0, 0.0};
    QTest::newRow("not finite reads zero") << u"inf"_s << u"nan"_s << PrinterOffset{0.0, 0.0};
}

void TestPrinterCalibration::handEditedValues()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(PrinterOffset, expected);
    // The settings folder is created here because the test writes the file itself instead of going
    // through save.
    QVERIFY(QDir().mkpath(ProgramFolder::settingsFolder()));
    const IniFile ini(PrinterCalibration::fileName());
    ini.writeString(u"Matbu"_s, u"X_Kaydirma"_s, x);
    ini.writeString(u"Matbu"_s, u"Y_Kaydirma"_s, y);
    QCOMPARE(PrinterCalibration::load(u"Matbu"_s), expected);
}

void TestPrinterCalibration::offsetBeyondLimitIsRefused_data()
{
    QTest::addColumn<PrinterOffset>("offset");
    QTest::addColumn<QString>("axis");
    QTest::newRow("x too far right") << PrinterOffset{50.1, 0.0} << u"X"_s;
    QTest::newRow("y too far up") << PrinterOffset{0.0, -60.0} << u"Y"_s;
    QTest::newRow("not a number") << PrinterOffset{std::numeric_limits<double>::quiet_NaN(), 0.0} << u"X"_s;
}

void TestPrinterCalibration::offsetBeyondLimitIsRefused()
{
    QFETCH(PrinterOffset, offset);
    QFETCH(QString, axis);
    // A valid offset is saved first, which shows that a refused save leaves the stored values
    // untouched.
    PrinterCalibration::save(u"Matbu"_s, {1.0, 1.0});
    try {
        PrinterCalibration::save(u"Matbu"_s, offset);
        QFAIL("an offset beyond the limit was stored");
    } catch (const PrinterCalibrationError &error) {
        // The message names the axis out of range; NaN fails the range check too and is reported
        // for X.
        QCOMPARE(error.message(), u"%1 kaydırması -50 ile 50 mm arasında olmalıdır."_s.arg(axis));
    }
    QCOMPARE(PrinterCalibration::load(u"Matbu"_s), PrinterOffset({1.0, 1.0}));
}

void TestPrinterCalibration::printerNameTheFileCannotHoldIsRefused()
{
    // Square brackets would break the INI section header, and an empty name gives no section, so
    // both names are refused.
    QVERIFY_THROWS_EXCEPTION(PrinterCalibrationError, PrinterCalibration::save(u"Yazıcı [2]"_s, {1.0, 1.0}));
    QVERIFY_THROWS_EXCEPTION(PrinterCalibrationError, PrinterCalibration::save(QString(), {1.0, 1.0}));
}

void TestPrinterCalibration::dialogShowsTheDefaultPrintersOffset()
{
    PrinterCalibration::save(u"Lazer"_s, {-2.5, 4.0});
    PrinterCalibration::save(u"Nokta Vuruşlu"_s, {7.0, -1.5});
    // The dialog takes the printer list and the default printer, and opens on the default printer
    // with its saved offset.
    PrinterCalibrationDialog dialog({u"Lazer"_s, u"Nokta Vuruşlu"_s, u"Yeni"_s}, u"Nokta Vuruşlu"_s);
    QCOMPARE(dialog.windowTitle(), u"Yazıcı Ayarı"_s);
    QCOMPARE(dialog.printerName(), u"Nokta Vuruşlu"_s);
    QCOMPARE(dialog.xEditor()->value(), 7.0);
    QCOMPARE(dialog.yEditor()->value(), -1.5);
    // Choosing another printer reloads both editors from that printer's saved offset, or zero for
    // a printer never saved.
    dialog.setPrinterName(u"Lazer"_s);
    QCOMPARE(dialog.xEditor()->value(), -2.5);
    QCOMPARE(dialog.yEditor()->value(), 4.0);
    dialog.setPrinterName(u"Yeni"_s);
    QCOMPARE(dialog.xEditor()->value(), 0.0);
    // The editors allow one decimal and the same -50 to 50 range that save enforces.
    QCOMPARE(dialog.xEditor()->decimals(), 1);
    QCOMPARE(dialog.xEditor()->maximum(), 50.0);
    QCOMPARE(dialog.yEditor()->minimum(), -50.0);
}

void TestPrinterCalibration::dialogSavesTheChosenPrinter()
{
    // Collects message boxes instead of showing them, so the test can check that none was raised.
    ScopedMessageResponder messages;
    PrinterCalibrationDialog dialog({u"Lazer"_s, u"Nokta Vuruşlu"_s}, u"Lazer"_s);
    dialog.setPrinterName(u"Nokta Vuruşlu"_s);
    dialog.xEditor()->setValue(-3.2);
    dialog.yEditor()->setValue(1.4);
    QVERIFY(dialog.save());
    QCOMPARE(PrinterCalibration::load(u"Nokta Vuruşlu"_s), PrinterOffset({-3.2, 1.4}));
    // Only the printer chosen at save time gets the new offset; the default printer given at
    // construction stays unsaved.
    QCOMPARE(PrinterCalibration::load(u"Lazer"_s), PrinterOffset());
    QVERIFY(messages.requests().isEmpty());
}

void TestPrinterCalibration::dialogWithoutPrintersCannotSave()
{
    ScopedMessageResponder messages;
    PrinterCalibrationDialog dialog({}, QString());
    // With no printer to choose, the editors are disabled, and save refuses with one message and
    // writes no file.
    QVERIFY(!dialog.xEditor()->isEnabled());
    QVERIFY(!dialog.save());
    QCOMPARE(messages.requests().size(), 1);
    QCOMPARE(messages.requests().first().text, u"Ayarın kaydedileceği yazıcı seçilmedi."_s);
    QVERIFY(!QFile::exists(PrinterCalibration::fileName()));
}

QTEST_MAIN(TestPrinterCalibration)
#include "tst_PrinterCalibration.moc"
