/*
 * Tests LogoPicture, which turns a picture file into JPEG bytes or refuses it with a message.
 * fromFile returns a Result: ok() tells which case applies, jpeg holds the bytes and error holds
 * the text. Pictures in other formats are re-encoded with their size and colours kept, a JPEG file
 * is returned byte for byte, and transparency becomes white. Missing, unreadable or oversized
 * files give an empty jpeg and a message whose start is checked. All test files are written into
 * one temporary directory held by the test object.
 */
#include "register/LogoPicture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks only at the leading bytes; it does not decode the picture.
bool isJpeg(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF");
}

// A failed open is not reported: the path is returned anyway, so such a row would end up testing a
// missing file.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

class TestLogoPicture : public QObject
{
    Q_OBJECT
private slots:
    void pictureBecomesJpeg_data();
    void pictureBecomesJpeg();
    void transparentPartsTurnWhite();
    void jpegFileIsKeptAsItIs();
    void unusableFileIsRefused_data();
    void unusableFileIsRefused();
    void oversizedFileIsRefusedWithoutReadingIt();

private:
    // Shared by every slot, including the _data slots that write files into it during table setup,
    // so those files still exist when the paired test runs.
    QTemporaryDir m_dir;
};

void TestLogoPicture::pictureBecomesJpeg_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << u"logo.png"_s << QByteArray("PNG");
    QTest::newRow("bmp") << u"logo.bmp"_s << QByteArray("BMP");
    // The kind comes from the content, not from the name.
    QTest::newRow("png named jpg") << u"yanlis.jpg"_s << QByteArray("PNG");
}

void TestLogoPicture::pictureBecomesJpeg()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    // A non-square size makes a width/height swap fail the size comparison. The middle pixel is
    // compared with a tolerance of 10 because JPEG encoding is lossy.
    QImage image(40, 120, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 200));
    const QString path = m_dir.filePath(fileName);
    QVERIFY(image.save(path, format.constData()));

    const LogoPicture::Result result = LogoPicture::fromFile(path);

    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(isJpeg(result.jpeg));
    const QImage stored = QImage::fromData(result.jpeg, "JPEG");
    QCOMPARE(stored.size(), image.size());
    const QColor middle = stored.pixelColor(20, 60);
    QVERIFY(qAbs(middle.blue() - 200) < 10 && qAbs(middle.red() - 20) < 10);
}

void TestLogoPicture::transparentPartsTurnWhite()
{
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Calls toJpeg directly on a fully transparent image. A corner lightness above 245 means near
    // white, so filling transparency with black would fail.
    const QByteArray jpeg = LogoPicture::toJpeg(image);
    QVERIFY(isJpeg(jpeg));
    const QColor corner = QImage::fromData(jpeg, "JPEG").pixelColor(0, 0);
    QVERIFY2(corner.lightness() > 245, qPrintable(corner.name()));
}

void TestLogoPicture::jpegFileIsKeptAsItIs()
{
    QImage image(50, 80, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = m_dir.filePath(u"logo.jpeg"_s);
    // Saved as JPEG at quality 75. Comparing with the file's raw bytes catches any re-encoding,
    // even a lossless-looking one.
    QVERIFY(image.save(path, "JPEG", 75));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const LogoPicture::Result result = LogoPicture::fromFile(path);

    QVERIFY(result.ok());
    QCOMPARE(result.jpeg, file.readAll());
}

void TestLogoPicture::unusableFileIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedMessage");
    // Rows whose content cannot be read as a picture share this message. A missing path and a
    // folder get the other one.
    const QString notAPicture = u"Seçilen dosya bir resim değil ya da okunamıyor:"_s;
    QTest::newRow("text file") << writeFile(m_dir, u"not.txt"_s, "Bu bir metin dosyasıdır.\n")
                               << notAPicture;
    QTest::newRow("text named png") << writeFile(m_dir, u"sahte.png"_s, "yalnizca metin") << notAPicture;
    QTest::newRow("empty file") << writeFile(m_dir, u"bos.jpg"_s, {}) << notAPicture;
    QTest::newRow("truncated png") << writeFile(m_dir, u"yarim.png"_s, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR")
                                   << notAPicture;
    QTest::newRow("missing file") << m_dir.filePath(u"yok.png"_s) << u"Logo dosyası bulunamadı:"_s;
    QTest::newRow("folder") << m_dir.path() << u"Logo dosyası bulunamadı:"_s;
}

void TestLogoPicture::unusableFileIsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedMessage);

    const LogoPicture::Result result = LogoPicture::fromFile(path);

    QVERIFY(!result.ok());
    QVERIFY(result.jpeg.isEmpty());
    QVERIFY2(result.error.startsWith(expectedMessage), qPrintable(result.error));
}

void TestLogoPicture::oversizedFileIsRefusedWithoutReadingIt()
{
    // A real picture at the start, then 50 MB: refused by its size alone.
    const QString path = m_dir.filePath(u"buyuk.png"_s);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path, "PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Grows the file to 50 MB after the saved PNG data, so the picture at its start is still real
    // but the file exceeds the size limit.
    QVERIFY(file.resize(50LL * 1024 * 1024));
    file.close();

    const LogoPicture::Result result = LogoPicture::fromFile(path);

    QVERIFY(!result.ok());
    QVERIFY(result.jpeg.isEmpty());
    QVERIFY2(result.error.startsWith(u"Logo dosyası çok büyük. En çok 10 MB büyüklüğünde bir resim seçiniz:"_s),
             qPrintable(result.error));
}

// Unlike the instalment test, an application object is created here, which the image handling is
// run under.
QTEST_MAIN(TestLogoPicture)
#include "tst_logopicture.moc"
