#include "SenetFormPicture.h"

#include "SenetAyarFields.h"
#include "SenetFormText.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

using Align = SenetFormText::Align;

// The wording runs between the logo band and the paper's right edge.
constexpr qreal textLeft = 110;
constexpr qreal textRight = 500;
// Baselines of the wording's lines; the editors of SenetAyarFields sit on them.
constexpr qreal line1 = 63;
constexpr qreal line2 = 88;
constexpr qreal line3 = 106;
constexpr qreal line4 = 124;
constexpr qreal line5 = 143;
constexpr qreal line6 = 163;

const QColor ink(0x22, 0x2a, 0x33);
const QColor rule(0x4f, 0x5d, 0x6b);
const QColor tint(0xf3, 0xf5, 0xf8);

QFont serif(qreal pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({u"Times New Roman"_s, u"Liberation Serif"_s, u"DejaVu Serif"_s});
    font.setPointSizeF(pixels * 0.75);
    font.setBold(bold);
    return font;
}

QFont sans(qreal pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({u"Arial"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(pixels * 0.75);
    font.setBold(bold);
    return font;
}

qreal editorLeft(int index)
{
    return SenetAyarFields::all().at(index).geometry.left() - 2;
}

qreal editorRight(int index)
{
    return SenetAyarFields::all().at(index).geometry.right() + 3;
}

// A small labelled cell of the amount table at the top: label above, an
// empty place for the value below.
void paintCell(QPainter &painter, const QRectF &cell, const QString &label)
{
    const QRectF head(cell.left(), cell.top(), cell.width(), 11);
    painter.fillRect(head, tint);
    painter.setPen(QPen(rule, 0.8));
    painter.drawRect(cell);
    painter.drawLine(head.bottomLeft(), head.bottomRight());
    painter.setFont(sans(7.5, true));
    painter.setPen(ink);
    painter.drawText(head, Qt::AlignCenter, label);
}

// A party's box under the wording: a title and dotted lines for its data.
void paintPartyBox(QPainter &painter, const QRectF &box, const QString &title, const QStringList &lines)
{
    painter.setPen(QPen(rule, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 2, 2);
    painter.setPen(ink);
    SenetFormText(painter, sans(7.5, true)).draw(title, box.left() + 5, box.right() - 5, box.top() + 10, Align::Left);
    const SenetFormText labels(painter, sans(7.5));
    qreal baseline = box.top() + 22;
    for (const QString &line : lines) {
        const qreal end = labels.draw(line, box.left() + 5, box.right() - 5, baseline, Align::Left);
        labels.blank(end + 3, box.right() - 5, baseline);
        baseline += 12;
    }
}

} // namespace

SenetFormPicture::SenetFormPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"senetFormPicture"_s);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void SenetFormPicture::setNamed(bool named)
{
    if (named == m_named)
        return;
    m_named = named;
    update();
}

QSize SenetFormPicture::sizeHint() const
{
    return SenetAyarFields::areaSize();
}

void SenetFormPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QSize design = SenetAyarFields::areaSize();
    painter.scale(width() / qreal(design.width()), height() / qreal(design.height()));
    paintPaper(painter);
    paintHeader(painter, m_named);
    paintWording(painter, m_named);
    paintParties(painter);
}

void SenetFormPicture::paintPaper(QPainter &painter)
{
    // The picture proper is 512 x 300, centred in the area.
    const QRectF paper(5.5, 6.5, 504, 292);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfd, 0xfc, 0xf7));
    painter.drawRect(paper);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rule, 1.4));
    painter.drawRect(paper);
    painter.setPen(QPen(rule, 0.6));
    painter.drawRect(paper.adjusted(3, 3, -3, -3));

    // The band for the issuer's logo, behind the logo editor.
    const QRectF band = QRectF(SenetAyarFields::logoGeometry()).adjusted(-6, -6, 6, 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRect(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rule, 0.8, Qt::DashLine));
    painter.drawRect(band);
}

void SenetFormPicture::paintHeader(QPainter &painter, bool named)
{
    painter.setPen(ink);
    SenetFormText(painter, serif(19, true)).draw(u"BONO"_s, textLeft, 200, 31, Align::Left);
    const QString kind = named ? u"(Nama Muharrer Senet)"_s : u"(Emre Muharrer Senet)"_s;
    SenetFormText(painter, serif(8.5)).draw(kind, textLeft, 205, 42, Align::Left);

    const qreal top = 11;
    const qreal height = 31;
    paintCell(painter, QRectF(214, top, 92, height), u"Ödeme Günü"_s);
    paintCell(painter, QRectF(306, top, 100, height), u"Türk Lirası"_s);
    paintCell(painter, QRectF(406, top, 40, height), u"Kuruş"_s);
    paintCell(painter, QRectF(446, top, 58, height), u"No"_s);
}

void SenetFormPicture::paintWording(QPainter &painter, bool named)
{
    painter.setPen(ink);
    const SenetFormText text(painter, serif(11));

    // Every editor stands on a blank of its own.
    for (const SenetAyarField &field : SenetAyarFields::all()) {
        const QRect place = field.geometry;
        text.blank(place.left(), place.right(), place.bottom() - 1);
    }

    // SENEDIM, editor 0: "senedim" + "in" / "izin".
    const QString opening = named ? u"İşbu nama muharrer senedim"_s : u"İşbu emre muharrer senedim"_s;
    text.draw(opening, textLeft, editorLeft(0), line1, Align::Justify);
    const qreal afterReceipt = text.draw(u"mukabilinde"_s, editorRight(0), textRight, line1, Align::Left);
    const qreal dueDate = textRight - text.width(u"tarihinde"_s);
    text.draw(u"tarihinde"_s, dueDate, textRight, line1, Align::Left);
    text.blank(afterReceipt + 4, dueDate - 4, line1);

    // FIRMA, editor 1, and EMRUHAVALE, editor 2: "emruhavale" + "sine" / "m" / "miz".
    text.draw(u"Sayın"_s, textLeft, editorLeft(1), line2, Align::Left);
    // A named note is payable to the payee alone: the order clause is
    // shown struck through, its ending editor stays for the order notes.
    QFont orderClause = serif(11);
    orderClause.setStrikeOut(named);
    SenetFormText(painter, orderClause).draw(u"veya emruhavale"_s, editorRight(1), editorLeft(2), line2, Align::Right);

    // The amount in words is written on the note itself.
    const qreal amount = text.draw(u"yukarıda yazılı yalnız"_s, textLeft, textRight, line3, Align::Left);
    text.blank(amount + 4, textRight, line3);

    // ODEYECEGIM, editor 3: "ödeyeceği" + "m" / "z" / "miz"; BEDEL, editor 4.
    text.draw(u"ödeyeceği"_s, textLeft, editorLeft(3), line4, Align::Right);
    text.draw(u". Bedeli"_s, editorRight(3) - 3, editorLeft(4), line4, Align::Right);
    text.draw(u"ahzolunmuştur. İşbu senet vadesinde"_s, editorRight(4), textRight, line4, Align::Justify);

    // MAHKEME, editor 5: the city whose courts are competent.
    text.draw(u"ödenmediği takdirde, bu senetten doğacak her türlü ihtilaflarda"_s, textLeft, editorLeft(5), line5,
              Align::Justify);

    // KABUL, editor 6: "kabul ederi" + "m" / "z".
    text.draw(u"mahkemelerinin yetkisini şimdiden kabul ederi"_s, textLeft, editorLeft(6), line6,
              Align::Justify);
    text.draw(u"."_s, editorRight(6), textRight, line6, Align::Left);
}

void SenetFormPicture::paintParties(QPainter &painter)
{
    painter.setPen(QPen(rule, 0.6));
    painter.drawLine(QPointF(textLeft, 172.5), QPointF(textRight + 4, 172.5));

    painter.setPen(ink);
    const SenetFormText labels(painter, sans(7.5));
    // The row below the parties holds the form-of-note choice and the
    // buttons, so the places of issue and payment share one row up here.
    const qreal issued = labels.draw(u"Düzenleme Tarihi :"_s, textLeft, 236, 186, Align::Left);
    labels.blank(issued + 3, 236, 186);
    const qreal place = labels.draw(u"Düzenleme Yeri :"_s, 244, 370, 186, Align::Left);
    labels.blank(place + 3, 370, 186);
    const qreal payment = labels.draw(u"Ödeme Yeri :"_s, 378, textRight, 186, Align::Left);
    labels.blank(payment + 3, textRight + 4, 186);

    const QStringList partyLines = {u"Adı Soyadı / Unvanı :"_s, u"Adresi :"_s, u"T.C. Kimlik / Vergi No :"_s,
                                    u"İmza :"_s};
    paintPartyBox(painter, QRectF(textLeft, 192, 190, 62), u"BORÇLU"_s, partyLines);
    paintPartyBox(painter, QRectF(312, 192, 192, 62), u"KEFİL"_s, partyLines);
}
