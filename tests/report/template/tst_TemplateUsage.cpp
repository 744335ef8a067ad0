/*
 * Parses one template built from a page fragment and a root fragment. It then checks that
 * TemplateUsage::of lists the datasets, fields, variables, template-declared variables and system
 * variables the template refers to, each in a fixed order.
 */
#include "TemplateFiles.h"

#include "report/template/Fr3Reader.h"
#include "report/template/TemplateUsage.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTemplateUsage : public QObject
{
    Q_OBJECT
private slots:
    void listsWhatTheTemplateNeeds();
};

void TestTemplateUsage::listsWhatTheTemplateNeeds()
{
    // The root declares dataset Fr_Firma and two variables; Baslik's value refers to
    // Fr_Firma.UNVAN, and ' Kategori', with its leading space, is not expected in any list.
    const QByteArray root =
        R"(<Datasets><item DataSet="x" DataSetName="Fr_Firma"/></Datasets>)"
        R"(<Variables><item Name=" Kategori"/><item Name="Baslik" Value="&lt;Fr_Firma.&quot;UNVAN&quot;&gt;"/></Variables>)";
    const QByteArray page =
        R"(<TfrxGroupHeader Name="Grup" Top="10" Condition="Fr_Vadesi_Gelen.&quot;IL&quot;"/>)"
        R"(<TfrxMasterData Name="Veri" Top="50" DataSetName="Fr_Senet_Tutar" Filter="&lt;Fr_Senet_Tutar.&quot;ODENDI&quot;&gt; = 0">)"
        R"(<TfrxMemoView Name="Tutar" DataSetName="Fr_Senet_Tutar" DataField="TUTAR" Text="[Fr_Senet_Tutar.&quot;TUTAR&quot;]"/>)"
        R"(<TfrxMemoView Name="Yazi" Text="[Senet_Yazi] [Baslik] [Bilinmeyen] [Page#]"/>)"
        R"(<TfrxMemoView Name="Duz" AllowExpressions="False" Text="[Gorunmez]"/>)"
        R"(<TfrxPictureView Name="Logo" DataSetName="Fr_Senet_Ayar" DataField="LOGO"/></TfrxMasterData>)"
        R"(<TfrxFooter Name="Alt" Top="90"><TfrxSysMemoView Name="Toplam" Text="[SUM(&lt;Fr_Senet_Tutar.&quot;TUTAR&quot;&gt;,Veri)] [Tutar.Text]"/></TfrxFooter>)";
    const TemplateUsage usage = TemplateUsage::of(Fr3Reader::parse(TemplateFiles::report(page, root), u"t.fr3"_s));

    // The lists are compared in exact order, which is neither alphabetical nor page order:
    // Fr_Vadesi_Gelen, from the first band, comes last.
    QCOMPARE(usage.datasets, (QStringList{u"Fr_Firma"_s, u"Fr_Senet_Tutar"_s, u"Fr_Senet_Ayar"_s,
                                          u"Fr_Vadesi_Gelen"_s}));
    QCOMPARE(usage.fields, (QList<FieldReference>{{u"Fr_Senet_Tutar"_s, u"TUTAR"_s},
                                                  {u"Fr_Senet_Ayar"_s, u"LOGO"_s},
                                                  {u"Fr_Firma"_s, u"UNVAN"_s},
                                                  {u"Fr_Vadesi_Gelen"_s, u"IL"_s},
                                                  {u"Fr_Senet_Tutar"_s, u"ODENDI"_s}}));
    // Baslik is declared in the template, so it goes to templateVariables. [Gorunmez] is absent
    // because its memo has AllowExpressions="False", and [Tutar.Text] names an object, not a
    // variable.
    QCOMPARE(usage.variables, (QStringList{u"Senet_Yazi"_s, u"Bilinmeyen"_s}));
    QCOMPARE(usage.templateVariables, QStringList{u"Baslik"_s});
    QCOMPARE(usage.systemVariables, QStringList{u"Page#"_s});
}

QTEST_GUILESS_MAIN(TestTemplateUsage)
#include "tst_TemplateUsage.moc"
