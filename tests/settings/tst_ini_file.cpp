/*
 * Checks IniFile's reading and writing of INI settings files, and ProgramFolder's choice among
 * settings file names that differ only in case. init gives each test function a fresh
 * TemporaryProgramFolder and cleanup drops it, so every file lives under a new Ayarlar folder and
 * nothing carries over between functions. The data-driven cases store file content as UTF-8 with
 * writeBytes, make one IniFile call, and compare either the returned value or the exact text left
 * on disk. The failure cases expect std::invalid_argument for names that cannot be stored and
 * IniWriteError for paths that cannot be written, and they check that the file keeps its bytes.
 */
#include "TemporaryProgramFolder.h"

#include "settings/IniFile.h"
#include "settings/IniWriteError.h"
#include "settings/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>
#include <optional>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readString_data();
    void readString();
    void writeString_data();
    void writeString();
    void nothingIsCachedBetweenOperations();
    void legacyWindows1254FileIsReadAndRewrittenAsUtf8();
    void byteOrderMarkIsKept();
    void unstorableNamesAreRefused_data();
    void unstorableNamesAreRefused();
    void failedWriteReportsTheFile_data();
    void failedWriteReportsTheFile();
    void readOnlyFileRefusesTheWrite();
    void writeKeepsOwnerOnlyPermissions();
    void settingsFileSpellings_data();
    void settingsFileSpellings();

private:
    // Created anew by init for each test function and destroyed by cleanup, which resets
    // ProgramFolder before the next function runs.
    std::unique_ptr<TemporaryProgramFolder> m_folder;
};

void TestIniFile::init()
{
    m_folder = std::make_unique<TemporaryProgramFolder>();
    // Stops the function early when the temporary folder or its Ayarlar subfolder could not be
    // made, because every case writes under it.
    QVERIFY(m_folder->isValid());
}

void TestIniFile::cleanup()
{
    m_folder.reset();
}

// ---- INI files -----------------------------------------------------------

void TestIniFile::readString_data()
{
    // An empty optional means no file is written at all. An empty string would still write an
    // empty file.
    QTest::addColumn<std::optional<QString>>("content"); // none: no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Every row reads with this default, so a row that expects it shows that the key was not
    // found.
    const QString dflt = u"<default>"_s;
    QTest::newRow("absent file") << std::optional<QString>() << u"S"_s << u"K"_s << dflt;
    QTest::newRow("absent section") << std::optional<QString>(u"[A]\nK=1\n"_s) << u"S"_s << u"K"_s << dflt;
    QTest::newRow("absent key") << std::optional<QString>(u"[S]\nX=1\n"_s) << u"S"_s << u"K"_s << dflt;
    QTest::newRow("key of another section") << std::optional<QString>(u"[A]\nK=1\n[S]\nX=2\n"_s) << u"S"_s << u"K"_s << dflt;
    // Lines before the first section header belong to no section and are never matched.
    QTest::newRow("key before any section") << std::optional<QString>(u"K=1\n[S]\n"_s) << u"S"_s << u"K"_s << dflt;
    // A key with nothing after the equals sign is found and returns the empty string, not the
    // default.
    QTest::newRow("empty value is not the default") << std::optional<QString>(u"[S]\nK=\n"_s) << u"S"_s << u"K"_s << QString();
    // Section and key are matched without regard to case, and a key may contain blanks.
    QTest::newRow("section and key ignore case")
        << std::optional<QString>(u"[db_yol]\nveri tabani yol=/srv/senet\n"_s) << u"DB_YOL"_s << u"VERI TABANI YOL"_s
        << u"/srv/senet"_s;
    // Blanks around and inside the brackets, around the key and around the value, tabs included,
    // are trimmed before matching.
    QTest::newRow("blanks around names and value")
        << std::optional<QString>(u" [ DB_YOL ] \n  Veri Tabani Yol  =  /srv/senet \t\n"_s) << u"DB_YOL"_s
        << u"Veri Tabani Yol"_s << u"/srv/senet"_s;
    // Exactly one surrounding pair of double quotes is stripped, and the blanks inside the quotes
    // are kept.
    QTest::newRow("one pair of quotes is removed")
        << std::optional<QString>(u"[S]\nK=\"  a b  \"\n"_s) << u"S"_s << u"K"_s << u"  a b  "_s;
    QTest::newRow("unmatched quote stays") << std::optional<QString>(u"[S]\nK=\"ab\n"_s) << u"S"_s << u"K"_s << u"\"ab"_s;
    // Only the first equals sign separates the key from the value.
    QTest::newRow("equals sign inside the value") << std::optional<QString>(u"[S]\nK=a=b\n"_s) << u"S"_s << u"K"_s << u"a=b"_s;
    // Lines without an equals sign, lines starting with a semicolon and a header without its
    // closing bracket are all skipped. The broken header does not end section S, so K=1 is still
    // read from S.
    QTest::newRow("junk and comments are ignored")
        << std::optional<QString>(u"[S]\njunk line\n;K=comment\n[broken\nK=1\n"_s) << u"S"_s << u"K"_s << u"1"_s;
    // When two keys differ only in case, the one that comes first in the file wins.
    QTest::newRow("first of two keys") << std::optional<QString>(u"[S]\nK=1\nk=2\n"_s) << u"S"_s << u"K"_s << u"1"_s;
    QTest::newRow("windows line breaks") << std::optional<QString>(u"[S]\r\nK=v\r\n"_s) << u"S"_s << u"K"_s << u"v"_s;
    QTest::newRow("no final line break") << std::optional<QString>(u"[S]\nK=v"_s) << u"S"_s << u"K"_s << u"v"_s;
    // toUtf8 turns U+FEFF into the UTF-8 byte order mark. The reader must skip it so that the
    // first header still matches.
    QTest::newRow("byte order mark") << std::optional<QString>(u"\uFEFF[S]\nK=v\n"_s) << u"S"_s << u"K"_s << u"v"_s;
    QTest::newRow("turkish text")
        << std::optional<QString>(u"[ACILIS]\nFIRMA=ŞİRKET ığüöç\n"_s) << u"ACILIS"_s << u"FIRMA"_s << u"ŞİRKET ığüöç"_s;
}

void TestIniFile::readString()
{
    QFETCH(std::optional<QString>, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    // Without content no file exists, which is the "absent file" case.
    if (content)
        writeBytes(fileName, content->toUtf8());
    QCOMPARE(IniFile(fileName).readString(section, key, u"<default>"_s), expected);
}

void TestIniFile::writeString_data()
{
    QTest::addColumn<std::optional<QString>>("before"); // none: no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");

    QTest::newRow("creates the file") << std::optional<QString>() << u"S"_s << u"K"_s << u"v"_s << u"[S]\nK=v\n"_s;
    QTest::newRow("empty file") << std::optional<QString>(QString()) << u"S"_s << u"K"_s << u"v"_s << u"[S]\nK=v\n"_s;
    // Appending a new section leaves comments, junk lines and the other sections exactly as they
    // were.
    QTest::newRow("adds the section, keeps every other line")
        << std::optional<QString>(u"; yorum\n[A]\nX=1\njunk\n"_s) << u"B"_s << u"K"_s << u"v"_s
        << u"; yorum\n[A]\nX=1\njunk\n[B]\nK=v\n"_s;
    // A last line without a line break gets one before the new section is appended.
    QTest::newRow("last line without line break")
        << std::optional<QString>(u"[A]\nX=1"_s) << u"B"_s << u"K"_s << u"v"_s << u"[A]\nX=1\n[B]\nK=v\n"_s;
    // The line is rewritten in place without the blanks around the equals sign. The section and
    // key keep the spelling stored in the file, not the case that was asked for.
    QTest::newRow("replaces in place, keeps the stored spelling")
        << std::optional<QString>(u"[Acilis]\n; not\nAnimsa = False\njunk\nFIRMA=X\n"_s) << u"ACILIS"_s << u"ANIMSA"_s
        << u"True"_s << u"[Acilis]\n; not\nAnimsa=True\njunk\nFIRMA=X\n"_s;
    // Only the first matching key is replaced, and the duplicate after it is left alone.
    QTest::newRow("replaces only the first of two keys")
        << std::optional<QString>(u"[S]\nK=1\nK=2\n"_s) << u"S"_s << u"K"_s << u"3"_s << u"[S]\nK=3\nK=2\n"_s;
    // A new key goes after the last line of its own section, ahead of the blank line that comes
    // before the next header.
    QTest::newRow("adds the key at the end of its section")
        << std::optional<QString>(u"[A]\nX=1\n\n[B]\nY=2\n"_s) << u"A"_s << u"Z"_s << u"3"_s
        << u"[A]\nX=1\nZ=3\n\n[B]\nY=2\n"_s;
    // A header on the last line with no line break gets one, and the key follows it.
    QTest::newRow("section header alone at the end")
        << std::optional<QString>(u"[A]"_s) << u"A"_s << u"K"_s << u"v"_s << u"[A]\nK=v\n"_s;
    // Added lines reuse the line break style found in the file, so a file with CRLF breaks gets
    // CRLF for the new key as well.
    QTest::newRow("windows line breaks stay")
        << std::optional<QString>(u"[A]\r\nX=1\r\nW=0\r\n"_s) << u"A"_s << u"Y"_s << u"2"_s << u"[A]\r\nX=1\r\nW=0\r\nY=2\r\n"_s;
    // A line rewritten in place keeps its own CRLF, and a last line without a break stays without
    // one.
    QTest::newRow("replaced line keeps its line break")
        << std::optional<QString>(u"[A]\r\nX=1\r\nW=0"_s) << u"A"_s << u"X"_s << u"5"_s << u"[A]\r\nX=5\r\nW=0"_s;
    QTest::newRow("key with blanks") << std::optional<QString>(u"[DB_YOL]\n"_s) << u"DB_YOL"_s << u"Veri Tabani Yol"_s
                                     << u"/srv/senet"_s << u"[DB_YOL]\nVeri Tabani Yol=/srv/senet\n"_s;
    // Here the CRLF pair and the lone LF each become a single blank. This stops the value from
    // starting a new section or key line.
    QTest::newRow("line breaks in a value add no lines")
        << std::optional<QString>(u"[S]\n"_s) << u"S"_s << u"K"_s << u"a\r\n[X]\nY=1"_s << u"[S]\nK=a [X] Y=1\n"_s;
}

void TestIniFile::writeString()
{
    QFETCH(std::optional<QString>, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, after);

    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    if (before)
        writeBytes(fileName, before->toUtf8());
    IniFile(fileName).writeString(section, key, value);
    // The whole file is compared as UTF-8 text, so any stray or missing byte fails the row.
    QCOMPARE(QString::fromUtf8(readBytes(fileName)), after);
}

// A single IniFile object is reused while other writers change the file, so each read and each
// write must go back to the disk.
void TestIniFile::nothingIsCachedBetweenOperations()
{
    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    const IniFile reader(fileName);
    QCOMPARE(reader.readString(u"S"_s, u"K"_s, u"none"_s), u"none"_s);

    IniFile(fileName).writeString(u"S"_s, u"K"_s, u"1"_s);
    QCOMPARE(reader.readString(u"S"_s, u"K"_s), u"1"_s);

    writeBytes(fileName, "[S]\nK=2\n");
    QCOMPARE(reader.readString(u"S"_s, u"K"_s), u"2"_s);
    // writeString works on a const IniFile. It appends to the content written from outside just
    // before, not to anything read earlier.
    reader.writeString(u"S"_s, u"L"_s, u"3"_s);
    QCOMPARE(readBytes(fileName), "[S]\nK=2\nL=3\n");
}

void TestIniFile::legacyWindows1254FileIsReadAndRewrittenAsUtf8()
{
    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    // These raw bytes are not valid UTF-8. The expected read comes from decoding them through the
    // legacy Windows-1254 code page.
    writeBytes(fileName, "[ACILIS]\r\nFIRMA=\xDE\xDDRKET \xFD\xF0\xFC\r\n");
    const IniFile file(fileName);
    QCOMPARE(file.readString(u"ACILIS"_s, u"FIRMA"_s), u"ŞİRKET ığü"_s);

    // The write re-encodes the whole file as UTF-8, including the untouched FIRMA line, and keeps
    // its CRLF breaks.
    file.writeString(u"ACILIS"_s, u"ANIMSA"_s, u"True"_s);
    QCOMPARE(QString::fromUtf8(readBytes(fileName)), u"[ACILIS]\r\nFIRMA=ŞİRKET ığü\r\nANIMSA=True\r\n"_s);
}

void TestIniFile::byteOrderMarkIsKept()
{
    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    // EF BB BF is the UTF-8 byte order mark. The rewrite must keep it at the very start of the
    // file.
    writeBytes(fileName, "\xEF\xBB\xBF[S]\nK=1\n");
    IniFile(fileName).writeString(u"S"_s, u"K"_s, u"2"_s);
    QCOMPARE(readBytes(fileName), "\xEF\xBB\xBF[S]\nK=2\n");
}

void TestIniFile::unstorableNamesAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    // Each row names a section or key that could not be read back as written: an empty key, an
    // equals sign or line break in the key, a key that would start a comment line, an empty
    // section, or a closing bracket inside the section name.
    QTest::newRow("empty key") << u"S"_s << QString();
    QTest::newRow("equals sign in the key") << u"S"_s << u"A=B"_s;
    QTest::newRow("line break in the key") << u"S"_s << u"A\nB"_s;
    QTest::newRow("key read as a comment") << u"S"_s << u";A"_s;
    QTest::newRow("empty section") << QString() << u"K"_s;
    QTest::newRow("bracket in the section") << u"A]B"_s << u"K"_s;
}

void TestIniFile::unstorableNamesAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);

    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    writeBytes(fileName, "[S]\nK=1\n");
    // The name is refused with std::invalid_argument before anything is written, so the file keeps
    // its original bytes.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IniFile(fileName).writeString(section, key, u"v"_s));
    QCOMPARE(readBytes(fileName), "[S]\nK=1\n");
}

void TestIniFile::failedWriteReportsTheFile_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("no settings folder") << u"no folder"_s;
    QTest::newRow("parent is a regular file") << u"file as folder"_s;
    QTest::newRow("file name is a folder") << u"folder as file"_s;
}

void TestIniFile::failedWriteReportsTheFile()
{
    QFETCH(QString, setup);

    // Each setup makes the write fail for a different reason somewhere on the path.
    QString fileName = m_folder->settingsPath(u"Acilis.ini"_s);
    if (setup == u"no folder"_s) {
        // Removing Ayarlar leaves the target file without its parent folder.
        QVERIFY(QDir(m_folder->settingsPath({})).removeRecursively());
    } else if (setup == u"file as folder"_s) {
        // dosya is a regular file, so nothing can be created beneath it.
        writeBytes(m_folder->path(u"dosya"_s), "x");
        fileName = m_folder->path(u"dosya/Acilis.ini"_s);
    } else {
        // A folder named Acilis.ini takes the place of the file itself.
        QVERIFY(QDir(m_folder->settingsPath({})).mkdir(u"Acilis.ini"_s));
    }

    try {
        IniFile(fileName).writeString(u"ACILIS"_s, u"ANIMSA"_s, u"True"_s);
        QFAIL("the write should have failed");
    } catch (const IniWriteError &error) {
        // The message names the exact path that was passed in, and what() carries the same text
        // encoded as UTF-8.
        QCOMPARE(error.message(), u"Unable to write to "_s + fileName);
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
    // A failed write must not create the missing settings folder.
    if (setup == u"no folder"_s)
        QVERIFY(!QFileInfo::exists(m_folder->settingsPath({})));
}

void TestIniFile::readOnlyFileRefusesTheWrite()
{
    // The superuser can write to a read-only file, so the write would not fail.
    if (geteuid() == 0)
        QSKIP("permissions do not stop the superuser");
    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    writeBytes(fileName, "[S]\nK=1\n");
    // The owner keeps only read permission, so opening the file for writing has to fail.
    QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadUser));

    QVERIFY_THROWS_EXCEPTION(IniWriteError, IniFile(fileName).writeString(u"S"_s, u"K"_s, u"2"_s));
    QCOMPARE(readBytes(fileName), "[S]\nK=1\n");
}

void TestIniFile::writeKeepsOwnerOnlyPermissions()
{
    const QString fileName = m_folder->settingsPath(u"Test.ini"_s);
    writeBytes(fileName, "[S]\nK=1\n");
    // Read and write for the owner, nothing for group or others. The rewrite must leave exactly
    // these bits and not widen them.
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QVERIFY(QFile::setPermissions(fileName, ownerOnly));

    IniFile(fileName).writeString(u"S"_s, u"K"_s, u"2"_s);
    QCOMPARE(QFileInfo(fileName).permissions(), ownerOnly);
    QCOMPARE(readBytes(fileName), "[S]\nK=2\n");
}

// ---- the program folder --------------------------------------------------

void TestIniFile::settingsFileSpellings_data()
{
    // Each listed name is created as an empty file under Ayarlar before the lookup.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file yet") << QStringList() << u"Acilis.ini"_s << u"Acilis.ini"_s;
    // An existing file whose name differs only in case is returned instead of the spelling that
    // was asked for.
    QTest::newRow("other spelling exists") << QStringList{u"acilis.ini"_s} << u"Acilis.ini"_s << u"acilis.ini"_s;
    QTest::newRow("upper case on disk") << QStringList{u"ACILIS.INI"_s} << u"acilis.ini"_s << u"ACILIS.INI"_s;
    // With both spellings present, the expected result is Acilis.ini whichever spelling is asked,
    // so the choice does not follow the asked name.
    QTest::newRow("both exist, asked one way") << QStringList{u"acilis.ini"_s, u"Acilis.ini"_s} << u"acilis.ini"_s
                                               << u"Acilis.ini"_s;
    QTest::newRow("both exist, asked the other way")
        << QStringList{u"acilis.ini"_s, u"Acilis.ini"_s} << u"Acilis.ini"_s << u"Acilis.ini"_s;
    // Only names that match in full count. A longer name that starts with the asked one is
    // ignored.
    QTest::newRow("unrelated file") << QStringList{u"Acilis.ini.bak"_s} << u"Acilis.ini"_s << u"Acilis.ini"_s;
}

void TestIniFile::settingsFileSpellings()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, asked);
    QFETCH(QString, expected);

    for (const QString &name : std::as_const(existing))
        writeBytes(m_folder->settingsPath(name), QByteArray());
    // The expected path is built under Ayarlar from the expected spelling and compared in native
    // separators.
    QCOMPARE(ProgramFolder::settingsFile(asked), QDir::toNativeSeparators(m_folder->settingsPath(expected)));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
