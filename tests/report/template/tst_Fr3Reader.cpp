/*
 * Feeds small fr3 templates, built in memory or written to temporary files, through Fr3Reader and
 * checks the resulting ReportTemplate. Most cases then save it with Fr3Writer and parse it again,
 * so reading and saving are tested as a round trip. The cases cover page size and orientation,
 * decimal separators, text encoding, memo and picture properties, band relations resolved by
 * design position, and parts that are skipped yet kept for saving. Further cases cover inheritance
 * from a parent file, load errors with their file, line and message, and large but well-formed
 * files that must still load whole.
 */
#include "TemplateFiles.h"

#include "report/template/Fr3Reader.h"
#include "report/template/Fr3Writer.h"
#include "report/template/ReportUnits.h"
#include "report/template/TemplateError.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Parses from memory under a fixed file name, so any error raised from here names test.fr3.
ReportTemplate parse(const QByteArray &bytes)
{
    return Fr3Reader::parse(bytes, u"test.fr3"_s);
}

// The lengths are passed explicitly because both byte strings contain zero bytes, which would
// otherwise end the C string early.
const QByteArray pngImage = QByteArray("\x89PNG\r\n\x1A\n", 8) + QByteArray("\0\0\0\rIHDRpixels", 17);
const QByteArray jpegImage = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray("jfif-body");

// Upper-case hex, the same form that ReportPicture::toPropData is compared against.
QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A single master data band at Top 100 that holds one memo with the given attributes; firstObject
// reads back that memo.
QByteArray memoBand(const QByteArray &memoAttributes)
{
    return "<TfrxMasterData Name=\"MasterData1\" Top=\"100\" Height=\"20\" DataSetName=\"Fr_Senet_Tutar\">"
           "<TfrxMemoView Name=\"Memo1\" " + memoAttributes + "/></TfrxMasterData>";
}

// For example, count 2 gives ` a0="1" a1="1"`, which feeds the tests on the attribute limit.
QByteArray attributeList(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=\"1\"";
    return list;
}

// Bands B0 … B(n-1), each the Child of the one before; the last names the
// first when `closed`.
QByteArray childChain(int count, bool closed)
{
    QByteArray bands;
    for (int i = 0; i < count; ++i) {
        // With count 3 and closed, B0 names B1, B1 names B2 and B2 names B0. When open, B2 gets no
        // Child attribute.
        const int child = i + 1 < count ? i + 1 : (closed ? 0 : -1);
        bands += "<TfrxChild Name=\"B" + QByteArray::number(i) + "\" Top=\"" + QByteArray::number(i) + "\""
                 + (child >= 0 ? " Child=\"B" + QByteArray::number(child) + "\"" : QByteArray()) + "/>";
    }
    return TemplateFiles::report(bands);
}

// Expects at least one page, one band on it and one object in that band.
const ReportObject &firstObject(const ReportTemplate &report)
{
    return report.pages.first().bands.first().objects.first();
}

} // namespace

class TestFr3Reader : public QObject
{
    Q_OBJECT
private slots:
    void pageSize_data();
    void pageSize();
    void decimalSeparator_data();
    void decimalSeparator();
    void textOutsideUtf8IsWindows1254_data();
    void textOutsideUtf8IsWindows1254();
    void memoProperties();
    void memoChangesAreSaved();
    void pictures_data();
    void pictures();
    void unreadablePictureIsKeptAsWritten();
    void bandRelationsFollowDesignOrder();
    void skippedParts();
    void emptyScriptIsNotSkipped();
    void unknownAttributesAndChildrenKeepTheirPlaces();
    void inheritance();
    void inheritanceFaults_data();
    void inheritanceFaults();
    void loadFaults_data();
    void loadFaults();
    void missingFilesAndFolders();
    void unusualButSoundFilesAreRead_data();
    void unusualButSoundFilesAreRead();
};

void TestFr3Reader::pageSize_data()
{
    // These attributes replace the default A4 page attributes of TemplateFiles::report.
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<PageOrientation>("orientation");

    QTest::newRow("portrait A4") << QByteArray(R"(PaperWidth="210" PaperHeight="297" PaperSize="9")")
                                 << 210.0 << 297.0 << PageOrientation::Portrait;
    // A landscape page whose stored width and height are already swapped is taken as written.
    QTest::newRow("landscape stored swapped")
        << QByteArray(R"(Orientation="poLandscape" PaperWidth="297" PaperHeight="210" PaperSize="9")")
        << 297.0 << 210.0 << PageOrientation::Landscape;
    // A landscape page stored with portrait numbers is swapped on reading, so the width becomes
    // the longer side.
    QTest::newRow("landscape stored unswapped")
        << QByteArray(R"(Orientation="poLandscape" PaperWidth="210" PaperHeight="297" PaperSize="9")")
        << 297.0 << 210.0 << PageOrientation::Landscape;
    // With no width or height given, the size comes from PaperSize alone, and landscape still
    // gives 297 by 210.
    QTest::newRow("landscape from paper size") << QByteArray(R"(Orientation="poLandscape" PaperSize="9")")
                                               << 297.0 << 210.0 << PageOrientation::Landscape;
    // A custom paper that is wider than tall stays portrait, so orientation is not inferred from
    // the shape.
    QTest::newRow("wide custom portrait paper")
        << QByteArray(R"(PaperWidth="220" PaperHeight="110" PaperSize="256")") << 220.0 << 110.0
        << PageOrientation::Portrait;
}

void TestFr3Reader::pageSize()
{
    QFETCH(QByteArray, attributes);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(PageOrientation, orientation);
    const ReportTemplate report = parse(TemplateFiles::report({}, {}, attributes));
    const ReportPage &page = report.pages.first();
    QCOMPARE(page.paperWidth, width);
    QCOMPARE(page.paperHeight, height);
    QCOMPARE(page.orientation, orientation);

    // After saving and reading again the width and orientation are unchanged, so the writer does
    // not swap the values a second time.
    const ReportPage &again = parse(Fr3Writer::toBytes(report)).pages.first();
    QCOMPARE(again.paperWidth, width);
    QCOMPARE(again.orientation, orientation);
}

void TestFr3Reader::decimalSeparator_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<QChar>("separator");
    // Both separators must give the same numbers, and the separator that was seen is recorded on
    // the template.
    QTest::newRow("comma") << QByteArray("37,7953") << QByteArray("10,5") << QChar(u',');
    QTest::newRow("point") << QByteArray("37.7953") << QByteArray("10.5") << QChar(u'.');
}

void TestFr3Reader::decimalSeparator()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, width);
    QFETCH(QChar, separator);
    const ReportTemplate report =
        parse(TemplateFiles::report(memoBand("Left=\"" + left + "\" Width=\"" + width + "\"")));
    QCOMPARE(firstObject(report).geometry.left(), 37.7953);
    QCOMPARE(firstObject(report).geometry.width(), 10.5);
    QCOMPARE(report.decimalSeparator, separator);
    // 37.7953 report units equals ReportUnits::perCentimetre, that is, one centimetre.
    QVERIFY(qAbs(firstObject(report).geometry.left() - ReportUnits::perCentimetre) < 1e-4);

    const QByteArray saved = Fr3Writer::toBytes(report);
    // The writer uses the recorded separator, so a comma file is saved with commas again.
    QVERIFY2(saved.contains(QByteArray("Left=\"" + left + "\"")), saved.constData());
}

void TestFr3Reader::textOutsideUtf8IsWindows1254_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoding");
    // These bytes are not valid UTF-8; read as code page 1254 they must give the expected string
    // below.
    const QByteArray codePage("\xDD\xFE\xF0\xFD \xDE\xD0 \x80");
    // The prolog claims UTF-8, but the bytes are invalid UTF-8, so the reader falls back to code
    // page 1254 instead of failing.
    QTest::newRow("code page 1254 declared UTF-8") << codePage << QByteArray("utf-8");
    QTest::newRow("code page 1254 declared") << codePage << QByteArray("windows-1254");
    QTest::newRow("UTF-8") << QString(u"İşğı ŞĞ €"_s).toUtf8() << QByteArray("utf-8");
}

void TestFr3Reader::textOutsideUtf8IsWindows1254()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoding);
    QByteArray bytes = TemplateFiles::report(memoBand("Text=\"" + text + "\""));
    // Rewrites only the encoding name in the XML prolog that TemplateFiles::report produces.
    bytes.replace("encoding=\"utf-8\"", QByteArray("encoding=\"" + encoding + "\""));
    const ReportTemplate report = parse(bytes);
    QCOMPARE(firstObject(report).text, u"İşğı ŞĞ €"_s);
    // Whatever the source encoding was, the saved bytes contain the text as UTF-8.
    QVERIFY(Fr3Writer::toBytes(report).contains(u"İşğı ŞĞ €"_s.toUtf8()));
}

void TestFr3Reader::memoProperties()
{
    // One memo carrying nearly every property the reader maps, so a single round trip checks them
    // together.
    const ReportTemplate report = parse(TemplateFiles::report(memoBand(
        R"(Left="0" Top="2" Width="100" Height="18,9" Text="Borçlu:&#13;&#10;[Fr_Senet_Borclu.&quot;ADI&quot;]" )"
        R"(Font.Name="Times New Roman" Font.Height="-16" Font.Style="5" Font.Color="clRed" ParentFont="False" )"
        R"(Frame.Typ="9" Frame.Width="1,5" Frame.Color="255" Fill.BackColor="clNone" HAlign="haBlock" )"
        R"(VAlign="vaBottom" WordWrap="False" StretchMode="smMaxHeight" DisplayFormat.Kind="fkDateTime" )"
        R"(DisplayFormat.FormatStr="dd.mm.yyyy" DataSetName="Fr_Senet_Borclu" DataField="ADI")")));
    const ReportObject &memo = firstObject(report);
    QCOMPARE(memo.kind, ReportObjectKind::Memo);
    QCOMPARE(memo.geometry, QRectF(0, 2, 100, 18.9));
    // The character references for CR and LF become one newline, and the quote entities become
    // plain quotes.
    QCOMPARE(memo.text, u"Borçlu:\n[Fr_Senet_Borclu.\"ADI\"]"_s);
    QCOMPARE(memo.font.family, u"Times New Roman"_s);
    // Font.Height -16 gives a pixel size of 16.
    QCOMPARE(memo.font.pixelSize(), 16.0);
    // Font.Style 5 must give Bold and Underline but not Italic.
    QVERIFY(memo.font.has(ReportFont::Bold));
    QVERIFY(!memo.font.has(ReportFont::Italic));
    QVERIFY(memo.font.has(ReportFont::Underline));
    // The named colour clRed reads as red.
    QCOMPARE(memo.font.color.toColor(), QColor(Qt::red));
    QVERIFY(!memo.parentFont);
    // Frame.Typ 9 must give the Left and Bottom lines but not Top.
    QVERIFY(memo.frame.has(ReportFrame::Left));
    QVERIFY(memo.frame.has(ReportFrame::Bottom));
    QVERIFY(!memo.frame.has(ReportFrame::Top));
    QCOMPARE(memo.frame.width, 1.5);
    // The numeric frame colour 255 must read as red, the same as the named colour clRed.
    QCOMPARE(memo.frame.color.toColor(), QColor(Qt::red));
    // clNone is kept as its own "none" state rather than as a colour, and it converts to an
    // invalid QColor.
    QVERIFY(memo.fillColor.isNone());
    QVERIFY(!memo.fillColor.toColor().isValid());
    QCOMPARE(memo.horizontalAlignment, HorizontalAlignment::Block);
    QCOMPARE(memo.verticalAlignment, VerticalAlignment::Bottom);
    QVERIFY(!memo.wordWrap);
    QCOMPARE(memo.stretchMode, StretchMode::MaxHeight);
    QCOMPARE(memo.displayFormat.kind, ReportDisplayFormat::Kind::DateTime);
    QCOMPARE(memo.displayFormat.formatString, u"dd.mm.yyyy"_s);
    QCOMPARE(memo.dataField, u"ADI"_s);

    const QByteArray saved = Fr3Writer::toBytes(report);
    // The text is saved in its original escaped form, with CR and LF written back as character
    // references.
    QVERIFY2(saved.contains("Text=\"Borçlu:&#13;&#10;[Fr_Senet_Borclu.&quot;ADI&quot;]\""), saved.constData());
    // The whole template must compare equal after saving and reading again.
    QVERIFY(parse(saved) == report);
}

void TestFr3Reader::memoChangesAreSaved()
{
    // The template is edited in place through a non-const reference before saving.
    ReportTemplate report = parse(TemplateFiles::report(memoBand(R"(Text="eski" Left="1")")));
    ReportObject &memo = report.pages.first().bands.first().objects.first();
    memo.text = u"yeni\nsatır"_s;
    memo.font.style = ReportFont::Bold | ReportFont::Italic;
    memo.fillColor = ReportColor::fromRgb(QColor(0x10, 0x20, 0x30));
    memo.geometry.moveLeft(2.5);

    const ReportTemplate reloaded = parse(Fr3Writer::toBytes(report));
    const ReportObject &again = firstObject(reloaded);
    QCOMPARE(again.text, u"yeni\nsatır"_s);
    // Bold together with Italic is stored as style value 3.
    QCOMPARE(again.font.style, 3);
    QCOMPARE(again.fillColor.toColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(again.geometry.left(), 2.5);
    // The source sets no family, so the family reads back as Arial.
    QCOMPARE(again.font.family, u"Arial"_s);
    // WordWrap was absent from the source and was not changed, so saving must not add it.
    QVERIFY(!Fr3Writer::toBytes(report).contains("WordWrap"));
}

void TestFr3Reader::pictures_data()
{
    // propData holds the raw bytes of the Picture.PropData attribute, which the body writes out as
    // hex.
    QTest::addColumn<QByteArray>("propData");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("graphicClass");

    // The image bytes follow the class name; graphicClass keeps that name and image keeps only the
    // picture data.
    QTest::newRow("PNG after its class name") << QByteArray("\x09TPngImage") + pngImage << pngImage
                                              << QByteArray("TPngImage");
    // A four-byte size field with the image length in its first byte only, which is enough because
    // the image is short.
    QByteArray jpegSize(4, '\0');
    jpegSize[0] = char(jpegImage.size());
    QTest::newRow("JPEG after class name and size") << QByteArray("\x0ATJPEGImage") + jpegSize + jpegImage
                                                    << jpegImage << QByteArray("TJPEGImage");
    // Without a class name in front, the bytes are taken as the image itself and graphicClass
    // stays empty.
    QTest::newRow("bare PNG") << pngImage << pngImage << QByteArray();
}

void TestFr3Reader::pictures()
{
    QFETCH(QByteArray, propData);
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, graphicClass);
    const QByteArray body = "<TfrxReportTitle Name=\"Title\" Height=\"50\"><TfrxPictureView Name=\"Logo\" "
                            "Picture.PropData=\"" + hex(propData).toLatin1() + "\"/>"
                            "<TfrxPictureView Name=\"Bound\" DataSetName=\"Fr_Senet_Ayar\" DataField=\"LOGO\"/>"
                            "</TfrxReportTitle>";
    const ReportTemplate report = parse(TemplateFiles::report(body));
    const ReportBand &title = report.pages.first().bands.first();
    QCOMPARE(title.objects.at(0).kind, ReportObjectKind::Picture);
    QCOMPARE(title.objects.at(0).picture.image, image);
    QCOMPARE(title.objects.at(0).picture.graphicClass, graphicClass);
    // A picture bound to a data field has no stored image, so it reads as empty but keeps its
    // DataField.
    QVERIFY(title.objects.at(1).picture.isEmpty());
    QCOMPARE(title.objects.at(1).dataField, u"LOGO"_s);
    // toPropData must rebuild exactly the hex that was read, whatever prefix the original carried.
    QCOMPARE(title.objects.at(0).picture.toPropData(), hex(propData));

    ReportTemplate changed = report;
    // After the image is replaced with JPEG bytes, the saved and reread picture reports
    // TJPEGImage, so the class follows the new contents.
    changed.pages[0].bands[0].objects[0].picture = ReportPicture::fromImage(jpegImage + "longer");
    const ReportPicture reread = firstObject(parse(Fr3Writer::toBytes(changed))).picture;
    QCOMPARE(reread.image, jpegImage + "longer");
    QCOMPARE(reread.graphicClass, QByteArray("TJPEGImage"));
}

void TestFr3Reader::unreadablePictureIsKeptAsWritten()
{
    // PropData the reader cannot interpret leaves the picture empty, but the original hex is
    // written back unchanged.
    const ReportTemplate report = parse(TemplateFiles::report(
        R"(<TfrxReportTitle Name="T"><TfrxPictureView Name="P" Picture.PropData="0454454D46AABBCC"/></TfrxReportTitle>)"));
    QVERIFY(firstObject(report).picture.isEmpty());
    QVERIFY(Fr3Writer::toBytes(report).contains("Picture.PropData=\"0454454D46AABBCC\""));
}

// Relations are resolved from each band's Top, its position in the designer, not from its place in
// the file.
void TestFr3Reader::bandRelationsFollowDesignOrder()
{
    // Listed in an order unrelated to where the bands sit in the designer.
    const ReportTemplate report = parse(TemplateFiles::report(
        R"(<TfrxFooter Name="DetailFooter" Top="400"/>)"
        R"(<TfrxFooter Name="MasterFooter" Top="420"/>)"
        R"(<TfrxGroupFooter Name="OuterFooter" Top="360"/>)"
        R"(<TfrxDetailData Name="Detail" Top="320" DataSetName="Fr_Senet_Tutar"/>)"
        R"(<TfrxHeader Name="DetailHeader" Top="300"/>)"
        R"(<TfrxGroupFooter Name="InnerFooter" Top="280"/>)"
        R"(<TfrxMasterData Name="Master" Top="200" DataSetName="Fr_Senet_Borclu" Child="Extra"/>)"
        R"(<TfrxGroupHeader Name="Inner" Top="150" Condition="Fr_Senet_Borclu.&quot;SEHIR&quot;"/>)"
        R"(<TfrxGroupHeader Name="Outer" Top="100" Condition="Fr_Senet_Borclu.&quot;IL&quot;"/>)"
        R"(<TfrxChild Name="Extra" Top="240"/>)"
        R"(<TfrxPageHeader Name="PageHeader" Top="10"/>)"));
    const ReportPage &page = report.pages.first();
    // Outer at 100 and Inner at 150 both sit above Master at 200, so both group headers belong to
    // Master.
    QCOMPARE(page.band(u"Outer"_s)->dataBand, u"Master"_s);
    QCOMPARE(page.band(u"Inner"_s)->dataBand, u"Master"_s);
    // InnerFooter at 280 is the first group footer below Master and pairs with the innermost
    // header, Inner; OuterFooter at 360 then pairs with Outer.
    QCOMPARE(page.band(u"InnerFooter"_s)->groupHeader, u"Inner"_s);
    QCOMPARE(page.band(u"InnerFooter"_s)->dataBand, u"Master"_s);
    QCOMPARE(page.band(u"OuterFooter"_s)->groupHeader, u"Outer"_s);
    QCOMPARE(page.band(u"OuterFooter"_s)->dataBand, u"Master"_s);
    // DetailHeader at 300 and DetailFooter at 400 surround Detail at 320, while MasterFooter at
    // 420 falls back to Master.
    QCOMPARE(page.band(u"DetailHeader"_s)->dataBand, u"Detail"_s);
    QCOMPARE(page.band(u"DetailFooter"_s)->dataBand, u"Detail"_s);
    QCOMPARE(page.band(u"MasterFooter"_s)->dataBand, u"Master"_s);
    // Detail lies below Master, so it becomes Master's detail band.
    QCOMPARE(page.band(u"Detail"_s)->masterBand, u"Master"_s);
    // Extra is attached through the Child attribute, not through position.
    QCOMPARE(page.band(u"Extra"_s)->parentBand, u"Master"_s);
    QVERIFY(page.band(u"PageHeader"_s)->dataBand.isEmpty());
    // Band order in the file is kept so that saving reproduces it.
    QCOMPARE(page.bands.first().name, u"DetailFooter"_s); // file order is kept for saving
}

void TestFr3Reader::skippedParts()
{
    // Covers every place a skipped part appears here: a dialog page under the root, a script on
    // the report, an event handler on a band and several unsupported object kinds.
    const QByteArray root =
        R"(<TfrxDialogPage Name="DialogPage1"><TfrxButtonControl Name="Button1"/></TfrxDialogPage>)";
    const QByteArray page =
        R"(<TfrxMasterData Name="MasterData1" OnBeforePrint="MasterData1OnBeforePrint">)"
        R"(<TfrxMemoView Name="Memo1" Text="kalır"/>)"
        R"(<TfrxOleView Name="Ole1"/><TfrxRichView Name="Rich1"/><TfrxChartView Name="Chart1"/>)"
        R"(<TfrxBarCodeView Name="Barcode1"/><TfrxCrossView Name="Cross1"/></TfrxMasterData>)";
    QByteArray bytes = TemplateFiles::report(page, root);
    bytes.replace("<TfrxReport Version=\"6.0\">",
                  "<TfrxReport ScriptLanguage=\"PascalScript\" "
                  "ScriptText.Text=\"procedure X;&#13;&#10;begin&#13;&#10;end;&#13;&#10;begin&#13;&#10;end.\">");
    const ReportTemplate report = parse(bytes);

    QStringList kinds;
    // Each skipped part must carry a description for the user.
    for (const SkippedPart &part : report.skippedParts) {
        kinds << part.kind;
        QVERIFY(!part.description.isEmpty());
    }
    // The order is the report script, then the dialog page, then the band event, then the objects
    // in file order.
    QCOMPARE(kinds, (QStringList{u"ScriptText"_s, u"TfrxDialogPage"_s, u"OnBeforePrint"_s, u"TfrxOleView"_s,
                                 u"TfrxRichView"_s, u"TfrxChartView"_s, u"TfrxBarCodeView"_s, u"TfrxCrossView"_s}));
    // The dialog page is reported under its Name attribute.
    QCOMPARE(report.skippedParts.at(1).name, u"DialogPage1"_s);
    QVERIFY(report.skippedParts.at(3).description.contains(u"Ole1"_s));
    // Only the memo becomes an object; the skipped views are left out of the band's objects.
    QCOMPARE(report.pages.first().bands.first().objects.size(), 1);

    const QByteArray saved = Fr3Writer::toBytes(report);
    // Skipped parts are still written out, so saving does not lose them.
    for (const char *kept : {"TfrxDialogPage", "TfrxButtonControl", "TfrxOleView", "TfrxCrossView", "ScriptText.Text",
                             "OnBeforePrint=\"MasterData1OnBeforePrint\""})
        QVERIFY2(saved.contains(kept), kept);
    QVERIFY(parse(saved) == report);
}

void TestFr3Reader::emptyScriptIsNotSkipped()
{
    QByteArray bytes = TemplateFiles::report({});
    // A script that is only an empty begin/end block is not reported as skipped.
    bytes.replace("<TfrxReport Version=\"6.0\">", "<TfrxReport ScriptText.Text=\"begin&#13;&#10;&#13;&#10;end.\">");
    QVERIFY(parse(bytes).skippedParts.isEmpty());
}

void TestFr3Reader::unknownAttributesAndChildrenKeepTheirPlaces()
{
    // GapX, RowCount and IndexTag are attributes the reader does not map, and the Extra and
    // Formats elements are children it does not know.
    const ReportTemplate report = parse(TemplateFiles::report(
        R"(<TfrxMasterData Name="M" GapX="4" Top="1" RowCount="0">)"
        R"(<Extra A="1"/><TfrxMemoView Name="Memo1" IndexTag="1" Text="a"><Formats><item/></Formats></TfrxMemoView>)"
        R"(<Extra A="2"/></TfrxMasterData>)"));
    const QByteArray saved = Fr3Writer::toBytes(report);
    const QByteArray band = saved.mid(saved.indexOf("<TfrxMasterData"));
    // The band's attributes come back in their original order, the unknown ones included.
    QVERIFY2(band.startsWith(R"(<TfrxMasterData Name="M" GapX="4" Top="1" RowCount="0">)"), band.constData());
    const qsizetype first = band.indexOf(R"(<Extra A="1"/>)");
    const qsizetype memo = band.indexOf(R"(<TfrxMemoView Name="Memo1" IndexTag="1" Text="a">)");
    const qsizetype second = band.indexOf(R"(<Extra A="2"/>)");
    // Unknown children keep their places before and after the memo.
    QVERIFY(first >= 0 && memo > first && second > memo);
    QVERIFY(band.indexOf("<Formats>") > memo);
}

void TestFr3Reader::inheritance()
{
    TemplateFiles files;
    // The parent defines a header with a Title memo, a master band and one variable.
    files.write(u"Ana.fr3"_s, TemplateFiles::report(
        R"(<TfrxPageHeader Name="PageHeader1" Top="10" Height="30">)"
        R"(<TfrxMemoView Name="Title" Text="Ana başlık" Font.Height="-20"/></TfrxPageHeader>)"
        R"(<TfrxMasterData Name="MasterData1" Top="60" DataSetName="Fr_Senet_Tutar"/>)",
        R"(<Variables><item Name="Baslik" Value="'ana'"/></Variables>)"));
    // The child names its parent by a Windows path that does not exist here, yet load still
    // reaches the Ana.fr3 written in the same folder.
    const QString child = files.write(u"Cocuk.fr3"_s,
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<inherited ParentReport="C:\Eski\Yer\Ana.fr3">)"
        R"(<Variables><item Name="Baslik" Value="'çocuk'"/></Variables>)"
        R"(<inherited Name="Page1"><inherited Name="PageHeader1">)"
        R"(<inherited Name="Title" Text="Çocuk başlık"/>)"
        R"(<TfrxMemoView Name="Added" Text="[Date]"/></inherited></inherited></inherited>)");

    const ReportTemplate report = Fr3Reader::load(child);
    const ReportPage &page = report.pages.first();
    const ReportBand *header = page.band(u"PageHeader1"_s);
    QVERIFY(header);
    // Title takes the child's text but keeps the parent's font height, and the added memo follows
    // the inherited one.
    QCOMPARE(header->objects.size(), 2);
    QCOMPARE(header->objects.at(0).text, u"Çocuk başlık"_s);
    QCOMPARE(header->objects.at(0).font.height, -20);
    QCOMPARE(header->objects.at(1).name, u"Added"_s);
    QVERIFY(page.band(u"MasterData1"_s));
    // A variable with the same name replaces the parent's one instead of being added beside it.
    QCOMPARE(report.variables.size(), 1);
    QCOMPARE(report.variables.first().value, u"'çocuk'"_s);

    // Saved whole, the template stands without its parent.
    const QString saved = files.path(u"Kayit.fr3"_s);
    Fr3Writer::save(report, saved);
    // The parent is deleted before reloading, which proves that the saved file carries everything.
    QFile::remove(files.path(u"Ana.fr3"_s));
    QVERIFY(Fr3Reader::load(saved) == report);
}

void TestFr3Reader::inheritanceFaults_data()
{
    QTest::addColumn<QByteArray>("child");
    QTest::addColumn<QString>("expected");
    // Each row gives a text the message must contain: the missing parent's name, the cycle
    // wording, or the name of the missing attribute.
    QTest::newRow("missing parent") << QByteArray(R"(<inherited ParentReport="Yok.fr3"/>)") << u"Yok.fr3"_s;
    QTest::newRow("inherits itself") << QByteArray(R"(<inherited ParentReport="Cocuk.fr3"/>)") << u"döngüsel"_s;
    QTest::newRow("no parent named") << QByteArray(R"(<inherited/>)") << u"ParentReport"_s;
}

void TestFr3Reader::inheritanceFaults()
{
    QFETCH(QByteArray, child);
    QFETCH(QString, expected);
    TemplateFiles files;
    const QString path = files.write(u"Cocuk.fr3"_s, child);
    try {
        Fr3Reader::load(path);
        QFAIL("no error");
    } catch (const TemplateError &error) {
        // Inheritance errors name the child file that was loaded.
        QCOMPARE(error.fileName(), path);
        QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
    }
}

void TestFr3Reader::loadFaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("malformed XML") << QByteArray("<TfrxReport>\n<TfrxReportPage Name=\"P\">\n<a></b>\n</TfrxReport>")
                                   << qint64(3) << u"XML hatası"_s;
    QTest::newRow("unclosed root") << QByteArray("<TfrxReport>\n<TfrxReportPage Name=\"P\">\n") << qint64(3)
                                   << u"XML hatası"_s;
    // Well-formed XML with a different root element is refused, and the message quotes that root.
    QTest::newRow("another XML file") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>") << qint64(2)
                                      << u"<html>"_s;
    QTest::newRow("empty file") << QByteArray() << qint64(0) << u"dosya boş"_s;
    QTest::newRow("not XML at all") << QByteArray("PK\x03\x04 binary") << qint64(1) << u"XML hatası"_s;
    QTest::newRow("compressed") << QByteArray("\x1F\x8B\x08\x00 gzip") << qint64(0) << u"sıkıştırılmış"_s;
    // Nesting 50,000 deep is refused with an error instead of being read.
    QTest::newRow("elements nested 50 000 deep")
        << QByteArray("<TfrxReport>" + QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000)
                      + "</TfrxReport>")
        << qint64(1) << u"iç içe"_s;
    QTest::newRow("200 000 attributes on one element")
        << TemplateFiles::report("\n<TfrxMasterData Name=\"M\"" + attributeList(200000) + "/>") << qint64(3)
        << u"256 öznitelikten fazlası"_s;
    QTest::newRow("257 attributes on one element")
        << TemplateFiles::report("<TfrxMasterData" + attributeList(257) + "/>") << qint64(2)
        << u"256 öznitelikten fazlası"_s;
    QTest::newRow("a chain of 100 000 Child bands closed into a loop") << childChain(100000, true) << qint64(0)
                                                                         << u"alt bant (Child) zinciri kendine dönüyor"_s;
    QTest::newRow("a band that is its own child")
        << TemplateFiles::report(R"(<TfrxMasterData Name="Master" Top="100" Child="Master"/>)") << qint64(0)
        << u"\"Master\" bandının alt bant (Child) zinciri kendine dönüyor"_s;
    QTest::newRow("two bands each other's child")
        << TemplateFiles::report(R"(<TfrxMasterData Name="Master" Top="100" Child="Extra"/>)"
                                 R"(<TfrxChild Name="Extra" Top="140" Child="Master"/>)")
        << qint64(0) << u"alt bant (Child) zinciri kendine dönüyor"_s;
}

void TestFr3Reader::loadFaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, line);
    QFETCH(QString, expected);
    TemplateFiles files;
    const QString path = files.write(u"Bozuk.fr3"_s, bytes);
    try {
        Fr3Reader::load(path);
        QFAIL("no error");
    } catch (const TemplateError &error) {
        QCOMPARE(error.fileName(), path);
        QCOMPARE(error.line(), line);
        // Every load message starts with the file path.
        QVERIFY2(error.message().startsWith(path), qPrintable(error.message()));
        QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
    }
}

void TestFr3Reader::missingFilesAndFolders()
{
    TemplateFiles files;
    const QString path = files.path(u"yok/klasor/Sablon.fr3"_s);
    // Saving into folders that do not exist throws and leaves no file behind.
    QVERIFY_THROWS_EXCEPTION(TemplateError, Fr3Writer::save(parse(TemplateFiles::report({})), path));
    QVERIFY(!QFile::exists(path));

    try {
        Fr3Reader::load(files.path(u"Yok.fr3"_s));
        QFAIL("no error");
    } catch (const TemplateError &error) {
        // A missing file is reported through TemplateError with its own message.
        QVERIFY(error.message().contains(u"bulunamadı"_s));
    }
}

void TestFr3Reader::unusualButSoundFilesAreRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("lastBandParent");

    QTest::newRow("256 attributes on one element")
        << TemplateFiles::report("<TfrxMasterData Name=\"M\"" + attributeList(255) + "/>") << 1 << QString();
    // Equals signs inside attribute values, comments and CDATA must not count as attributes.
    QTest::newRow("equals signs inside values, comments and CDATA")
        << TemplateFiles::report("<!-- " + QByteArray("a=1 ").repeated(300) + "-->"
                                 "<TfrxMasterData Name=\"M\" Filter=\"" + QByteArray("a=1 ").repeated(300) + "\""
                                 " Condition='" + QByteArray("\"=\" ").repeated(300) + "'/>",
                                 "<![CDATA[" + QByteArray("b=2 ").repeated(300) + "]]>")
        << 1 << QString();
    QTest::newRow("bands without names or children")
        << TemplateFiles::report("<TfrxMasterData Top=\"10\"/><TfrxChild Top=\"40\"/>") << 2 << QString();
    QTest::newRow("50 000 sibling bands") << TemplateFiles::report(
        QByteArray("<TfrxMasterData DataSetName=\"D\"/>").repeated(50000)) << 50000 << QString();
    // In an open chain the last band, B99999, has B99998 as its parent.
    QTest::newRow("an open chain of 100 000 Child bands") << childChain(100000, false) << 100000 << u"B99998"_s;
}

// Files far from what the designer writes, but sound: read whole, in time
// that grows with the file.
void TestFr3Reader::unusualButSoundFilesAreRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, bands);
    QFETCH(QString, lastBandParent);
    try {
        const ReportTemplate report = parse(bytes);
        QCOMPARE(report.pages.first().bands.size(), bands);
        QCOMPARE(report.pages.first().bands.last().parentBand, lastBandParent);
    } catch (const TemplateError &error) {
        // A TemplateError here fails the row and shows its message instead of letting the
        // exception escape.
        QFAIL(qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestFr3Reader)
#include "tst_Fr3Reader.moc"
