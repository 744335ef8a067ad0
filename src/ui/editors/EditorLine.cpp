#include "EditorLine.h"

#include <QHBoxLayout>
#include <QLineEdit>

EditorLine::EditorLine(QWidget *parent)
    : EditorWidget(parent)
    , m_line(new QLineEdit(this))
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(4, 0, 0, 0); // the text starts where the cell's text does
    m_row->setSpacing(0);
    m_line->setFrame(false);
    m_row->addWidget(m_line);
    setFocusProxy(m_line);
    watchKeys(m_line);
}
