#pragma once

#include <QWidget>

class QPainter;

// The picture of a blank Turkish promissory note ("bono") behind the print
// settings editors: the fixed wording with its blank places, the amount and
// due-date boxes, the issuer's and guarantor's boxes and a tall band on the
// left for the logo. Drawn as paths and text at paint time, so it stays
// sharp at any size; the blanks sit under the editors' rectangles of
// SenetAyarFields, which the wording's lines are laid out around.
class SenetFormPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SenetFormPicture(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Named notes ("nama yazılı") carry "nama" where order notes carry
    // "emre", and no "to the order of" after the payee: the picture follows
    // the company's choice so the wording shown is the one printed.
    void setNamed(bool named);
    bool isNamed() const { return m_named; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void paintPaper(QPainter &painter);
    static void paintHeader(QPainter &painter, bool named);
    static void paintWording(QPainter &painter, bool named);
    static void paintParties(QPainter &painter);

    bool m_named = false;
};
