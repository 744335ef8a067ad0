/*
 * Tests the settings layer against files written into a temporary program folder: the password
 * codec that packs bytes into 6-bit symbols, the special code list, the database settings and
 * paths, the start-up flags and the remembered login. init gives every test function a new
 * TemporaryProgramFolder and cleanup drops it, so each test works in its own folder. Most tests
 * write raw bytes with writeBytes, call the class under test, then compare its results, the
 * resulting bytes from readBytes, or file permissions from QFileInfo. The remembered login and the
 * start-up flags are also tested together where they share one file.
 */
#include "TemporaryProgramFolder.h"

#include "settings/DatabasePaths.h"
#include "settings/DatabaseSettings.h"
#include "settings/IniFile.h"
#include "settings/PasswordCodec.h"
#include "settings/RememberedLogin.h"
#include "settings/SpecialCodeList.h"
#include "settings/StartupFlags.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the stored form of a password from alphabet positions, so expected encodings can be
// written as the 6-bit values they carry.
QString symbols(const QList<int> &indices)
{
    QString text;
    for (const int index : indices)
        text += PasswordCodec::alphabet().at(index);
    return text;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a _data twin runs once per row that twin
// adds, reading the row through QFETCH.
class TestSettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function; a failed isValid stops that test before it writes anything.
    void init();
    // Runs after every test function, destroying the folder so the next init builds a new one.
    void cleanup();

    void bothSpellingsOfAcilisAreOneFile_data();
    void bothSpellingsOfAcilisAreOneFile();

    void codecPacksMostSignificantBitsFirst_data();
    void codecPacksMostSignificantBitsFirst();
    void codecRoundTripsEveryCode();
    void codecRoundTripsRandomText();
    void codecSymbolCount_data();
    void codecSymbolCount();
    void codecStopsAtForeignCharacter_data();
    void codecStopsAtForeignCharacter();
    void codecReadsUnmarkedBytesOneByOne();
    void codecDropsACharacterCutShort();
    void codecAlphabetIsSafeInIniFiles();

    void specialCodes_data();
    void specialCodes();
    void missingSpecialCodeFileIsCreatedEmpty();
    void missingSettingsFolderIsNotCreatedForSpecialCodes();

    void databaseSettings();
    void databaseSettingsWithoutFile();
    void setDatabaseFolderKeepsTheOtherKeys();
    void databasePaths_data();
    void databasePaths();
    void companyDatabaseFoundIgnoringCase_data();
    void companyDatabaseFoundIgnoringCase();

    void startupFlagRule_data();
    void startupFlagRule();
    void startupFlagIsWrittenAsTrueOrFalse();
    void rememberedLoginRead_data();
    void rememberedLoginRead();
    void rememberedLoginWrite_data();
    void rememberedLoginWrite();
    void rememberedLoginFileIsOwnerOnly();
    void loginSettingsAreOwnerOnlyAfterEveryWrite_data();
    void loginSettingsAreOwnerOnlyAfterEveryWrite();

private:
    // The program folder of the running test, alive from init to cleanup.
    std::unique_ptr<TemporaryProgramFolder> m_folder;
};

void TestSettingsFiles::init()
{
    m_folder = std::make_unique<TemporaryProgramFolder>();
    QVERIFY(m_folder->isValid());
}

void TestSettingsFiles::cleanup()
{
    m_folder.reset();
}

// ---- the remembered login and the start-up flags share one file ---------

void TestSettingsFiles::bothSpellingsOfAcilisAreOneFile_data()
{
    QTest::addColumn<bool>("loginFirst");
    QTest::newRow("remembered login written first") << true;
    QTest::newRow("start-up flag written first") << false;
}

// Writes through both classes in either order and expects one file in the settings folder, so
// whichever spelling creates the file, the other writer reuses it and neither loses the other's
// data.
void TestSettingsFiles::bothSpellingsOfAcilisAreOneFile()
{
    QFETCH(bool, loginFirst);

    // The dotted capital İ in the company name checks that non-ASCII text survives the shared
    // file.
    const RememberedLogin login{true, u"FİRMA1"_s, u"ahmet"_s, u"gizli"_s};
    const auto writeFlag = [] { StartupFlags().setOpensAtStart(StartupFlags::Window::DueNotes, true); };
    if (loginFirst) {
        login.write();
        writeFlag();
    } else {
        writeFlag();
        login.write();
    }

    // Counting files rather than checking names keeps the test independent of which spelling the
    // file ends up with.
    QCOMPARE(QDir(m_folder->settingsPath({})).entryList(QDir::Files).size(), 1);
    const RememberedLogin read = RememberedLogin::read();
    QCOMPARE(read.company, login.company);
    QCOMPARE(read.password, login.password);
    QVERIFY(StartupFlags().opensAtStart(StartupFlags::Window::DueNotes));
}

// ---- password codec ------------------------------------------------------

void TestSettingsFiles::codecPacksMostSignificantBitsFirst_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<int>>("indices");
    QTest::addColumn<bool>("marked");

    // Each 6-bit symbol takes the next bits of the byte stream from the top down, and a last
    // partial symbol is padded with zero bits. "A" is 0x41, 01000001: 010000 is 16, and the
    // leftover 01 padded to 010000 is 16 again.
    QTest::newRow("code 0") << QString(QChar(0)) << QList<int>{0, 0} << false;
    QTest::newRow("A = 010000 01") << u"A"_s << QList<int>{16, 16} << false;
    // "Ab" is 01000001 01100010, read as 010000, 010110 and 0010 padded to 001000: 16, 22, 8.
    QTest::newRow("Ab, last symbol filled with zero bits") << u"Ab"_s << QList<int>{16, 22, 8} << false;
    // 24 bits fill four symbols exactly with no padding: 011111 110111 111101 111111 is 31, 55,
    // 61, 63.
    QTest::newRow("three bytes make four whole symbols") << u"\x7F\x7F\x7F"_s << QList<int>{31, 55, 61, 63} << false;
    // A character up to 255 is stored as its single code byte without the mark: E9 is 11101001,
    // giving 111010 = 58 and 01 padded = 16.
    QTest::newRow("é is the one byte E9") << u"é"_s << QList<int>{58, 16} << false;
    // A character above 255 turns the text into UTF-8 behind the mark: C5 9F is 11000101 10011111,
    // giving 110001 = 49, 011001 = 25 and 1111 padded = 60.
    QTest::newRow("ş as its UTF-8 bytes C5 9F behind the mark") << u"ş"_s << QList<int>{49, 25, 60} << true;
}

void TestSettingsFiles::codecPacksMostSignificantBitsFirst()
{
    QFETCH(QString, password);
    QFETCH(QList<int>, indices);
    QFETCH(bool, marked);

    // The mark is one character in front of the symbols; decoding the expected form back checks
    // both directions with one row.
    const QString stored = (marked ? QString(PasswordCodec::utf8Mark) : QString()) + symbols(indices);
    QCOMPARE(PasswordCodec::encode(password), stored);
    QCOMPARE(PasswordCodec::decode(stored), password);
}

// Every code 0 to 255 must survive alone and in one text; code 0 shows that a zero byte is kept as
// data.
void TestSettingsFiles::codecRoundTripsEveryCode()
{
    QString all;
    for (int code = 0; code <= 255; ++code) {
        const QString one{QChar(char16_t(code))};
        QCOMPARE(PasswordCodec::decode(PasswordCodec::encode(one)), one);
        all += one;
    }
    // The combined text is 256 bytes, so symbol boundaries must line up across many bytes.
    QCOMPARE(PasswordCodec::decode(PasswordCodec::encode(all)), all);
}

void TestSettingsFiles::codecRoundTripsRandomText()
{
    // A fixed seed makes the 500 rounds the same on every run, so a failure can be reproduced.
    QRandomGenerator random(1055);
    const QString turkish = u"çğıöşüÇĞİÖŞÜ"_s;
    for (int round = 0; round < 500; ++round) {
        QString password;
        // bounded(0, 40) gives lengths 0 to 39, so empty passwords are covered too.
        const int length = random.bounded(0, 40);
        for (int i = 0; i < length; ++i) {
            // Odd rounds draw codes 0 to 255, stored one byte each; even rounds draw from the
            // Turkish letters, half of which lie above 255, so most of those passwords take the
            // UTF-8 form behind the mark.
            password += round % 2 ? QChar(char16_t(random.bounded(0, 256)))
                                  : turkish.at(random.bounded(turkish.size()));
        }
        QCOMPARE(PasswordCodec::decode(PasswordCodec::encode(password)), password);
    }
}

void TestSettingsFiles::codecSymbolCount_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("symbolCount");

    // The count is the byte count times 8 divided by 6, rounded up, plus one for the mark when
    // present: 4 bytes are 32 bits, 5 full symbols and 2 bits more, so 6.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("1 character") << u"a"_s << 2;
    QTest::newRow("2 characters") << u"ab"_s << 3;
    QTest::newRow("3 characters") << u"abc"_s << 4;
    QTest::newRow("4 characters") << u"abcd"_s << 6;
    QTest::newRow("a Latin-1 letter is one byte") << u"ü"_s << 2;
    // ı is above 255, so two UTF-8 bytes, 16 bits in 3 symbols, plus the mark make 4.
    QTest::newRow("a Turkish letter is two bytes behind the mark") << u"ı"_s << 4;
}

void TestSettingsFiles::codecSymbolCount()
{
    QFETCH(QString, password);
    QFETCH(int, symbolCount);

    const QString stored = PasswordCodec::encode(password);
    QCOMPARE(stored.size(), symbolCount);
    QCOMPARE(PasswordCodec::decode(stored), password);
}

void TestSettingsFiles::codecStopsAtForeignCharacter_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QChar>("foreign");
    QTest::addColumn<QString>("expected");

    // "abcdef" is stored as 8 symbols, 6 bits each.
    QTest::newRow("first symbol") << 0 << QChar(u'*') << QString();
    // One symbol is only 6 bits, less than a byte, so nothing is decoded.
    QTest::newRow("after one symbol, 6 bits dropped") << 1 << QChar(u'=') << QString();
    // Three symbols are 18 bits: two whole bytes "ab" and 2 bits that are dropped.
    QTest::newRow("after three symbols, 2 bits dropped") << 3 << QChar(u' ') << u"ab"_s;
    // A non-ASCII character is foreign too; 24 bits are exactly "abc".
    QTest::newRow("after four symbols") << 4 << QChar(u'ş') << u"abc"_s;
    // A foreign character after the last symbol leaves the whole text.
    QTest::newRow("at the end") << 8 << QChar(u'"') << u"abcdef"_s;
}

// Decoding reads symbols up to the first character outside the alphabet, keeps only whole bytes,
// and ignores the valid symbols after it.
void TestSettingsFiles::codecStopsAtForeignCharacter()
{
    QFETCH(int, position);
    QFETCH(QChar, foreign);
    QFETCH(QString, expected);

    QString stored = PasswordCodec::encode(u"abcdef"_s);
    stored.insert(position, foreign);
    QCOMPARE(PasswordCodec::decode(stored), expected);
}

// Without the mark each decoded byte becomes the character with that code: 58, 20, 4 are 111010
// 010100 000100, read as E9, 41 and 4 zero padding bits that are dropped.
void TestSettingsFiles::codecReadsUnmarkedBytesOneByOne()
{
    // Bytes E9 41: "éA".
    QCOMPARE(PasswordCodec::decode(symbols({58, 20, 4})), u"éA"_s);
    // Bytes C3 A9 would be "é" in UTF-8; without the mark they are two characters.
    QCOMPARE(PasswordCodec::decode(symbols({48, 58, 36})), u"Ã©"_s);
}

// In UTF-8 mode a character whose byte sequence is cut off is dropped, with no replacement
// character in its place.
void TestSettingsFiles::codecDropsACharacterCutShort()
{
    // "aş" is the mark and the bytes 61 C5 9F in four symbols.
    const QString stored = PasswordCodec::encode(u"aş"_s);
    // The mark plus 24 bits in 4 symbols.
    QCOMPARE(stored.size(), 5);
    QCOMPARE(PasswordCodec::decode(stored), u"aş"_s);
    // The mark plus 3 symbols is 18 bits: bytes 61 and C5 and 2 spare bits; C5 begins a two-byte
    // UTF-8 sequence with no second byte, so only "a" remains.
    QCOMPARE(PasswordCodec::decode(stored.left(4)), u"a"_s); // 61 C5: "ş" is cut short
    // The mark plus one symbol is 6 bits, not even one byte.
    QCOMPARE(PasswordCodec::decode(stored.left(2)), QString());
}

// Each of the 64 symbols must be printable ASCII other than space and none of the characters = ; [
// ] and the two quotes, which INI files use as syntax or quoting.
void TestSettingsFiles::codecAlphabetIsSafeInIniFiles()
{
    const QStringView alphabet = PasswordCodec::alphabet();
    QCOMPARE(alphabet.size(), 64);
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        const QChar c = alphabet.at(i);
        QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(QString(c)));
        QVERIFY2(!u"=;[]\"'"_s.contains(c), qPrintable(QString(c)));
        // indexOf returning i means each character's first occurrence is its own position, so no
        // symbol appears twice and each decodes to one value.
        QCOMPARE(alphabet.indexOf(c), i);
    }
}

// ---- special codes -------------------------------------------------------

void TestSettingsFiles::specialCodes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one per line") << QByteArray("A1\nB2\n") << QStringList{u"A1"_s, u"B2"_s};
    QTest::newRow("windows line breaks") << QByteArray("A1\r\nB2\r\n") << QStringList{u"A1"_s, u"B2"_s};
    // Lines that are empty or only blanks are skipped, and a last line without a line break still
    // counts.
    QTest::newRow("blank lines skipped") << QByteArray("\nA1\n\n  \r\nB2") << QStringList{u"A1"_s, u"B2"_s};
    // Non-blank lines are kept untrimmed.
    QTest::newRow("text kept as written") << QByteArray(" X Y \n") << QStringList{u" X Y "_s};
    QTest::newRow("utf-8") << QByteArray("ÖZEL İŞ\n") << QStringList{u"ÖZEL İŞ"_s};
    // These bytes are not UTF-8 and are read as windows-1254, giving the same text as the row
    // above.
    QTest::newRow("windows-1254") << QByteArray("\xD6ZEL \xDD\xDE\n") << QStringList{u"ÖZEL İŞ"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList();
}

void TestSettingsFiles::specialCodes()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    writeBytes(m_folder->settingsPath(u"Ozel_Kod.ini"_s), content);
    const SpecialCodeList::Loaded loaded = SpecialCodeList::load();
    QCOMPARE(loaded.codes, expected);
    QVERIFY(loaded.failure.isEmpty());
    // Loading leaves an existing file byte for byte as it was.
    QCOMPARE(readBytes(m_folder->settingsPath(u"Ozel_Kod.ini"_s)), content);
}

// An absent file is not a failure: load creates it with size zero and returns no codes.
void TestSettingsFiles::missingSpecialCodeFileIsCreatedEmpty()
{
    const SpecialCodeList::Loaded loaded = SpecialCodeList::load();
    QCOMPARE(loaded.codes, QStringList());
    QVERIFY(loaded.failure.isEmpty());
    const QFileInfo created(m_folder->settingsPath(u"Ozel_Kod.ini"_s));
    QVERIFY(created.isFile());
    QCOMPARE(created.size(), 0);
}

void TestSettingsFiles::missingSettingsFolderIsNotCreatedForSpecialCodes()
{
    // Deleting the settings folder leaves load no parent folder for Ozel_Kod.ini.
    QVERIFY(QDir(m_folder->settingsPath({})).removeRecursively());
    const SpecialCodeList::Loaded loaded = SpecialCodeList::load();
    QCOMPARE(loaded.codes, QStringList());
    // The system's reason, for the main window to show.
    QVERIFY(!loaded.failure.isEmpty());
    QVERIFY(!QFileInfo::exists(m_folder->settingsPath({})));
}

// ---- database settings ---------------------------------------------------

void TestSettingsFiles::databaseSettings()
{
    // Keys are read from section DB_YOL with CRLF line breaks; the folder value keeps its host
    // prefix and colon as written.
    writeBytes(m_folder->settingsPath(u"Db_Ayar.ini"_s),
               "[DB_YOL]\r\nVeri Tabani Yol=sunucu:/srv/senet\r\nKullanici=SENET\r\nSifre=s1fre\r\n");
    const DatabaseSettings settings;
    QCOMPARE(settings.databaseFolder(), u"sunucu:/srv/senet"_s);
    QCOMPARE(settings.user(), u"SENET"_s);
    QCOMPARE(settings.password(), u"s1fre"_s);
}

void TestSettingsFiles::databaseSettingsWithoutFile()
{
    const DatabaseSettings settings;
    QCOMPARE(settings.databaseFolder(), QString());
    QCOMPARE(settings.user(), QString());
    QCOMPARE(settings.password(), QString());
    // With an empty folder, registryDatabase still joins it with the native separator instead of
    // rejecting it.
    QCOMPARE(DatabasePaths::registryDatabase(settings.databaseFolder()), QDir::separator() + u"FIRMA.FDB"_s);
}

void TestSettingsFiles::setDatabaseFolderKeepsTheOtherKeys()
{
    const QString fileName = m_folder->settingsPath(u"Db_Ayar.ini"_s);
    // The file starts with a comment line and uses LF breaks.
    writeBytes(fileName, "; kurulum\n[DB_YOL]\nVeri Tabani Yol=/eski\nKullanici=SENET\nSifre=s1fre\n");
    DatabaseSettings().setDatabaseFolder(u"/srv/yeni"_s);
    // Only the Veri Tabani Yol value changes; the comment, key order, other keys and LF breaks
    // stay.
    QCOMPARE(readBytes(fileName), "; kurulum\n[DB_YOL]\nVeri Tabani Yol=/srv/yeni\nKullanici=SENET\nSifre=s1fre\n");
}

void TestSettingsFiles::databasePaths_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("separator");

    // Only host:path and host/port:path count as server addresses and are joined with "/" on every
    // platform; a drive letter's colon does not make C:\Senet\Veri one, while a host followed by a
    // Windows folder still is.
    const QString local = QDir::separator();
    QTest::newRow("local folder") << u"/srv/senet"_s << false << local;
    QTest::newRow("windows drive") << u"C:\\Senet\\Veri"_s << false << local;
    QTest::newRow("windows share") << u"\\\\sunucu\\veri"_s << false << local;
    QTest::newRow("empty") << QString() << false << local;
    QTest::newRow("host") << u"sunucu:/srv/senet"_s << true << u"/"_s;
    QTest::newRow("host and port") << u"sunucu/3051:/srv/senet"_s << true << u"/"_s;
    QTest::newRow("host with a windows folder") << u"sunucu:C:\\Veri"_s << true << u"/"_s;
}

void TestSettingsFiles::databasePaths()
{
    QFETCH(QString, folder);
    QFETCH(bool, server);
    QFETCH(QString, separator);

    QCOMPARE(DatabasePaths::isServerAddress(folder), server);
    QCOMPARE(DatabasePaths::registryDatabase(folder), folder + separator + u"FIRMA.FDB"_s);
    // No such file exists in these folders, so companyDatabase returns the .Fdb spelling.
    QCOMPARE(DatabasePaths::companyDatabase(folder, u"2024_14_05_33"_s),
             folder + separator + u"2024_14_05_33.Fdb"_s);
    // The template database lies in the Bos_Data subfolder, joined with the same separator at both
    // steps.
    QCOMPARE(DatabasePaths::templateDatabase(folder), folder + separator + u"Bos_Data"_s + separator + u"DATA.FDB"_s);
}

void TestSettingsFiles::companyDatabaseFoundIgnoringCase_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("expected");
    // When a file with the company name and any case of the extension exists, its name is returned
    // as spelled on disk; otherwise the .Fdb spelling.
    QTest::newRow("as the registry names it") << QStringList{u"2024_14_05_33.Fdb"_s} << u"2024_14_05_33.Fdb"_s;
    QTest::newRow("capital extension") << QStringList{u"2024_14_05_33.FDB"_s} << u"2024_14_05_33.FDB"_s;
    // A file for another company next to it must not be picked.
    QTest::newRow("small extension") << QStringList{u"2024_14_05_33.fdb"_s, u"2024_14_05_34.Fdb"_s}
                                      << u"2024_14_05_33.fdb"_s;
    QTest::newRow("none yet") << QStringList{u"2024_14_05_34.FDB"_s} << u"2024_14_05_33.Fdb"_s;
}

void TestSettingsFiles::companyDatabaseFoundIgnoringCase()
{
    QFETCH(QStringList, present);
    QFETCH(QString, expected);
    // A separate temporary folder serves as the database folder, holding only the listed files.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : present)
        writeBytes(folder.filePath(name), "");

    // Native separators make the folder a local path, so companyDatabase joins it with
    // QDir::separator().
    const QString local = QDir::toNativeSeparators(folder.path());
    QCOMPARE(DatabasePaths::companyDatabase(local, u"2024_14_05_33"_s), local + QDir::separator() + expected);
}

// ---- start-up flags and the remembered login -----------------------------

void TestSettingsFiles::startupFlagRule_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<std::optional<QString>>("stored"); // none: key absent
    QTest::addColumn<bool>("opens");
    // checkState is empty unless the trimmed value is exactly True or False.
    QTest::addColumn<std::optional<bool>>("checkState");

    const auto row = [](const char *name, const QString &section, std::optional<QString> stored, bool opens,
                        std::optional<bool> checkState) {
        QTest::newRow(name) << section << stored << opens << checkState;
    };
    const QString due = u"VADE_LISTE"_s;
    const QString firstUse = u"KULLANIM"_s;
    row("absent", due, std::nullopt, false, std::nullopt);
    row("True", due, u"True"_s, true, true);
    row("False", due, u"False"_s, false, false);
    // Only the exact spelling True opens a window; other letter cases are treated like an unknown
    // value.
    row("true", due, u"true"_s, false, std::nullopt);
    row("TRUE", due, u"TRUE"_s, false, std::nullopt);
    row("false", due, u"false"_s, false, std::nullopt);
    // An empty value and 1 neither open the window nor set a check state.
    row("empty", due, QString(), false, std::nullopt);
    row("1", due, u"1"_s, false, std::nullopt);
    row("blanks trimmed as the profile functions do", due, u"  True "_s, true, true);
    row("first use True", firstUse, u"True"_s, true, true);
    row("first use TRUE", firstUse, u"TRUE"_s, false, std::nullopt);
    row("first use False", firstUse, u"False"_s, false, false);
}

void TestSettingsFiles::startupFlagRule()
{
    QFETCH(QString, section);
    QFETCH(std::optional<QString>, stored);
    QFETCH(bool, opens);
    QFETCH(std::optional<bool>, checkState);

    // The file holds only the one section, with an optional DURUM key, in LF form.
    QByteArray content = "[" + section.toUtf8() + "]\n";
    if (stored)
        content += "DURUM=" + stored->toUtf8() + "\n";
    // Written under the lower-case spelling acilis.ini.
    writeBytes(m_folder->settingsPath(u"acilis.ini"_s), content);

    const auto window = section == u"KULLANIM"_s ? StartupFlags::Window::FirstUse : StartupFlags::Window::DueNotes;
    const auto other = window == StartupFlags::Window::FirstUse ? StartupFlags::Window::DueNotes
                                                                : StartupFlags::Window::FirstUse;
    const StartupFlags flags;
    QCOMPARE(flags.opensAtStart(window), opens);
    QCOMPARE(flags.checkState(window), checkState);
    // The other window's section is absent, so it must not open.
    QVERIFY(!flags.opensAtStart(other));
}

void TestSettingsFiles::startupFlagIsWrittenAsTrueOrFalse()
{
    // setOpensAtStart writes at once through a const object; the bytes show sections appended in
    // order of first write, LF breaks, and the second FirstUse write replacing True in place.
    const StartupFlags flags;
    flags.setOpensAtStart(StartupFlags::Window::DueNotes, true);
    flags.setOpensAtStart(StartupFlags::Window::FirstUse, true);
    flags.setOpensAtStart(StartupFlags::Window::FirstUse, false);
    QCOMPARE(readBytes(m_folder->settingsPath(u"acilis.ini"_s)), "[VADE_LISTE]\nDURUM=True\n[KULLANIM]\nDURUM=False\n");
}

void TestSettingsFiles::rememberedLoginRead_data()
{
    QTest::addColumn<std::optional<QString>>("content");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("password");

    // Encoding is deterministic, so one stored string serves every row.
    const QString stored = PasswordCodec::encode(u"gizli"_s);
    QTest::newRow("absent file") << std::optional<QString>() << false << QString() << QString();
    QTest::newRow("remembered") << std::optional<QString>(u"[ACILIS]\nANIMSA=True\nFIRMA=F1\nSIFRE="_s + stored)
                                << true << u"F1"_s << u"gizli"_s;
    // company and password are returned even when ANIMSA is False; only remember follows it.
    QTest::newRow("texts are read whatever ANIMSA says")
        << std::optional<QString>(u"[ACILIS]\nANIMSA=False\nFIRMA=F1\nSIFRE="_s + stored) << false << u"F1"_s << u"gizli"_s;
    // ANIMSA must be exactly True; other letter cases read as false.
    QTest::newRow("ANIMSA in other letter case")
        << std::optional<QString>(u"[ACILIS]\nANIMSA=true\n"_s) << false << QString() << QString();
    // "gizli" is 5 bytes, 40 bits, 7 symbols; a "*" after 3 symbols leaves 18 bits, two whole
    // bytes "gi".
    QTest::newRow("damaged password decodes up to the damage")
        << std::optional<QString>(u"[ACILIS]\nSIFRE="_s + stored.left(3) + u'*' + stored.mid(3)) << false << QString()
        << u"gi"_s;
}

void TestSettingsFiles::rememberedLoginRead()
{
    QFETCH(std::optional<QString>, content);
    QFETCH(bool, remember);
    QFETCH(QString, company);
    QFETCH(QString, password);

    // Written under the capitalised spelling Acilis.ini.
    if (content)
        writeBytes(m_folder->settingsPath(u"Acilis.ini"_s), content->toUtf8());
    const RememberedLogin login = RememberedLogin::read();
    QCOMPARE(login.remember, remember);
    QCOMPARE(login.company, company);
    QCOMPARE(login.password, password);
}

void TestSettingsFiles::rememberedLoginWrite_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("password");

    QTest::newRow("remembered") << true << u"Şifre İğı 123"_s;
    // Codes 1 to 255, the single-byte range apart from 0.
    QTest::newRow("remembered, every code") << true << [] {
        QString all;
        for (int code = 1; code <= 255; ++code)
            all += QChar(char16_t(code));
        return all;
    }();
    QTest::newRow("not remembered after a remembered login") << false << u"gizli"_s;
}

void TestSettingsFiles::rememberedLoginWrite()
{
    QFETCH(bool, remember);
    QFETCH(QString, password);

    // An earlier remembered login is written first, so the not-remembered row shows that writing
    // with remember false clears company, user and password instead of keeping them.
    RememberedLogin{true, u"ESKİ"_s, u"eski"_s, u"eski şifre"_s}.write();
    const RememberedLogin written{remember, u"FİRMA 1"_s, u"Ayşe"_s, password};
    written.write();

    const RememberedLogin read = RememberedLogin::read();
    // IniFile reads the raw stored values, checking the file itself besides what read returns.
    const IniFile file(m_folder->settingsPath(u"Acilis.ini"_s));
    QCOMPARE(read.remember, remember);
    QCOMPARE(file.readString(u"ACILIS"_s, u"ANIMSA"_s), remember ? u"True"_s : u"False"_s);
    QCOMPARE(read.company, remember ? written.company : QString());
    QCOMPARE(read.user, remember ? written.user : QString());
    QCOMPARE(read.password, remember ? password : QString());
    // The password is stored only in encoded form, and SIFRE is empty when not remembered.
    QCOMPARE(file.readString(u"ACILIS"_s, u"SIFRE"_s), remember ? PasswordCodec::encode(password) : QString());
}

void TestSettingsFiles::rememberedLoginFileIsOwnerOnly()
{
    // QFileInfo reports user bits for the running user, who owns the file, so owner-only read and
    // write shows as all four flags.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    RememberedLogin{true, u"F1"_s, u"ahmet"_s, u"gizli"_s}.write();
    QCOMPARE(QFileInfo(m_folder->settingsPath(u"Acilis.ini"_s)).permissions(), ownerOnly);

    // The start-up flags share the file under its other spelling; a file they
    // created readable by all is narrowed before the password goes in.
    QFile::remove(m_folder->settingsPath(u"Acilis.ini"_s));
    StartupFlags().setOpensAtStart(StartupFlags::Window::DueNotes, true);
    const QString shared = m_folder->settingsPath(u"acilis.ini"_s);
    // Widened by hand so group and others may read, before the login write narrows it again.
    QFile::setPermissions(shared, ownerOnly | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    RememberedLogin{true, u"F1"_s, u"ahmet"_s, u"gizli"_s}.write();
    QCOMPARE(QFileInfo(shared).permissions(), ownerOnly);
}

// The files that hold the database login or the remembered password are
// narrowed by whichever writer touches them, whatever mode they had; other
// settings files keep theirs.
void TestSettingsFiles::loginSettingsAreOwnerOnlyAfterEveryWrite_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existedReadableByAll");
    QTest::addColumn<bool>("ownerOnly");

    // Each of the three login files is tried both new and already existing with a wider mode.
    for (const bool existed : {false, true}) {
        const char *state = existed ? "readable by all before" : "new";
        QTest::addRow("Db_Ayar.ini, %s", state) << u"Db_Ayar.ini"_s << existed << true;
        QTest::addRow("acilis.ini, start-up flags, %s", state) << u"acilis.ini"_s << existed << true;
        QTest::addRow("Acilis.ini, remembered login, %s", state) << u"Acilis.ini"_s << existed << true;
    }
    // Only the existing case: a file without login data keeps its readable-by-all mode after a
    // write.
    QTest::newRow("another settings file") << u"Yazici_Ayar.ini"_s << true << false;
}

void TestSettingsFiles::loginSettingsAreOwnerOnlyAfterEveryWrite()
{
    QFETCH(QString, file);
    QFETCH(bool, existedReadableByAll);
    QFETCH(bool, ownerOnly);

    const QString path = m_folder->settingsPath(file);
    const auto readWriteOwner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                | QFileDevice::WriteUser;
    const auto readableByAll = readWriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (existedReadableByAll) {
        // The seeded bytes are a marker checked at the end, the same whichever file the row names.
        writeBytes(path, "[DB_YOL]\r\nKullanici=SYSDBA\r\nSifre=gizli\r\n");
        QVERIFY(QFile::setPermissions(path, readableByAll));
    }

    // Each file is written by the class that owns it; any other name goes through IniFile
    // directly.
    if (file == u"Db_Ayar.ini")
        DatabaseSettings().setDatabaseFolder(u"/srv/senet"_s);
    else if (file == u"acilis.ini")
        StartupFlags().setOpensAtStart(StartupFlags::Window::FirstUse, true);
    else if (file == u"Acilis.ini")
        RememberedLogin{true, u"F1"_s, u"ahmet"_s, u"gizli"_s}.write();
    else
        IniFile(path).writeString(u"AYAR"_s, u"X"_s, u"1"_s);

    // Login files end owner-only whether new or narrowed; the other file keeps its mode.
    QCOMPARE(QFileInfo(path).permissions(), ownerOnly ? readWriteOwner : readableByAll);
    // Narrowing keeps the existing content: the marker from before the write is still there.
    if (existedReadableByAll)
        QVERIFY(readBytes(path).contains("Sifre=gizli"));
}

// Qt Test entry point without a GUI application, running the private slots in declaration order.
QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settings_files.moc"
