#pragma once

#include "DesignerFixture.h"

#include "report/designer/BandItem.h"
#include "report/designer/DesignCanvas.h"
#include "report/designer/DesignDocument.h"
#include "report/designer/ObjectEdits.h"
#include "report/designer/ReportDesignerDialog.h"
#include "ui/ScopedMessageResponder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

inline DesignerDictionary noteDictionary()
{
    DesignerDictionary dictionary;
    dictionary.datasets = {{u"Fr_Senet_Tutar"_s, {u"TUTAR"_s, u"VADE_TARIHI"_s}},
                           {u"Fr_Senet_Borclu"_s, {u"ADI"_s, u"SOYADI"_s}}};
    dictionary.variables = {u"Senet_Yazi"_s, u"Tahsilat_Yazi"_s};
    return dictionary;
}

inline QRectF geometryOf(const ReportTemplate &report, const QString &name)
{
    const ReportObject *object = ObjectEdits::find(report.pages.first(), name);
    return object ? object->geometry : QRectF();
}

inline QPointF centreOf(DesignCanvas &canvas, const QString &name)
{
    return canvas.objectItem(name)->sceneBoundingRect().center();
}

// Drags with the left button from one scene point to another and returns
// the distance the scene saw.
inline QPointF drag(DesignCanvas &canvas, QPointF from, QPointF to)
{
    QWidget *viewport = canvas.viewport();
    const QPoint start = canvas.mapFromScene(from);
    const QPoint end = canvas.mapFromScene(to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, (start + end) / 2);
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    return canvas.mapToScene(end) - canvas.mapToScene(start);
}

// A real double-click: the first click picks the item, the second opens it.
inline void doubleClick(QAbstractItemView *view, const QRect &itemRect)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, itemRect.center());
}

// On its box: a check box takes clicks on the box and its text only.
inline void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

inline void click(DesignCanvas &canvas, QPointF at, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(canvas.viewport(), Qt::LeftButton, modifiers, canvas.mapFromScene(at));
}

// A designer window over a template whose file goes in a temporary folder;
// every message box is answered "Hayır" unless a test queues other answers.
class DesignerSession
{
public:
    std::unique_ptr<ReportDesignerDialog> open(ReportTemplate &report, const QString &file = {},
                                               const DesignerDictionary &dictionary = noteDictionary())
    {
        const QString templateFile = file.isEmpty() ? dir.filePath(u"Senet.fr3"_s) : file;
        auto dialog = std::make_unique<ReportDesignerDialog>(report, templateFile, dictionary);
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("designer window not active");
        return dialog;
    }

    QTemporaryDir dir;
    ScopedMessageResponder messages{QMessageBox::No};
};
