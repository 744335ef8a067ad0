#pragma once

#include "DesignerDictionary.h"

#include <QScrollArea>

class BandPropertyEditor;
class DesignDocument;
class ObjectPropertyEditor;
class QLabel;
class QStackedWidget;

// Beside the canvas: the properties of the selected objects, or of the
// current band when no object is selected.
class PropertyPanel : public QScrollArea
{
    Q_OBJECT

public:
    PropertyPanel(DesignDocument &document, const DesignerDictionary &dictionary, QWidget *parent = nullptr);

private:
    void refresh();

    DesignDocument &m_document;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_nothing = nullptr;
    ObjectPropertyEditor *m_objectEditor = nullptr;
    BandPropertyEditor *m_bandEditor = nullptr;
};
