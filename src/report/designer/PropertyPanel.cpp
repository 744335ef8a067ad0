/*
 * Implements the side panel as a scroll area holding a stack of three pages: a hint label, the
 * object editor and the band editor. Whenever the selection or the template changes, it picks one:
 * objects first, then the current band, else the hint.
 */
#include "PropertyPanel.h"

#include "BandPropertyEditor.h"
#include "DesignDocument.h"
#include "ObjectPropertyEditor.h"

#include <QLabel>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

PropertyPanel::PropertyPanel(DesignDocument &document, const DesignerDictionary &dictionary, QWidget *parent)
    : QScrollArea(parent), m_document(document)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // With widgetResizable and no horizontal scrolling, the stack is kept to the panel's width, so
    // the hint wraps instead of scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages = new QStackedWidget;
    m_pages->setContentsMargins(10, 10, 10, 10);
    m_nothing = new QLabel(u"Özelliklerini görmek için bir nesne ya da bant seçin."_s);
    m_nothing->setWordWrap(true);
    m_nothing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_nothing->setStyleSheet(u"color: #6B7785;"_s);
    m_objectEditor = new ObjectPropertyEditor(document);
    m_bandEditor = new BandPropertyEditor(document, dictionary);
    m_pages->addWidget(m_nothing);
    m_pages->addWidget(m_objectEditor);
    m_pages->addWidget(m_bandEditor);
    setWidget(m_pages);
    connect(&document, &DesignDocument::selectionChanged, this, &PropertyPanel::refresh);
    connect(&document, &DesignDocument::templateChanged, this, &PropertyPanel::refresh);
    // Picks the first page before any document signal arrives.
    refresh();
}

void PropertyPanel::refresh()
{
    if (!m_document.selectedObjects().isEmpty()) {
        // Each editor is refreshed before it is shown.
        m_objectEditor->refresh();
        m_pages->setCurrentWidget(m_objectEditor);
    } else if (m_document.page().band(m_document.currentBand())) {
        m_bandEditor->refresh();
        m_pages->setCurrentWidget(m_bandEditor);
    } else {
        m_pages->setCurrentWidget(m_nothing);
    }
}
