/*
 * Gives each row editor of a vertical grid the grid's value colours, a test of which widgets
 * belong to it, and one shared handling of the grid's keys. An editor calls watchKeys() on its
 * input, and eventFilter() then passes each key press to keyPressed(), which turns grid keys into
 * commitRequested or revertRequested. Subclasses override keyPressed() and fall back to this one
 * for the keys they do not handle. textResult() turns free text into a Result for result()
 * implementations.
 */
#include "EditorWidget.h"

#include "ui/editors/VerticalGridPalette.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

EditorWidget::EditorWidget(QWidget *parent)
    : QWidget(parent)
{
    // Auto-fill paints the Window colour set below behind the editor, so the open editor covers
    // its cell with the grid's value background.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, VerticalGridPalette::valueBackground());
    colours.setColor(QPalette::Window, VerticalGridPalette::valueBackground());
    colours.setColor(QPalette::Text, VerticalGridPalette::valueText());
    setPalette(colours);
}

// Walks the parentWidget() links upward from widget itself; a null widget gives false.
bool EditorWidget::owns(const QWidget *widget) const
{
    // Pop-ups are windows of their own, which isAncestorOf() does not cross.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void EditorWidget::watchKeys(QWidget *input)
{
    input->installEventFilter(this);
}

bool EditorWidget::keyPressed(QKeyEvent *event)
{
    // Keypad keys carry KeypadModifier, so it is masked off and an arrow on the number pad still
    // counts as plain. Only Up and Down test this; Enter, Tab and Escape act whatever modifiers
    // are held.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        emit commitRequested(Move::Next);
        return true;
    case Qt::Key_Backtab:
        emit commitRequested(Move::Previous);
        return true;
    case Qt::Key_Down:
        // Up or Down with another modifier is left to the input itself.
        if (!plain)
            return false;
        emit commitRequested(Move::Next);
        return true;
    case Qt::Key_Up:
        if (!plain)
            return false;
        emit commitRequested(Move::Previous);
        return true;
    case Qt::Key_Escape:
        emit revertRequested();
        return true;
    default:
        return false;
    }
}

bool EditorWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Returning keyPressed()'s answer keeps a used key from reaching the input; a declined key
    // goes on to the input as usual.
    if (event->type() == QEvent::KeyPress)
        return keyPressed(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

EditorWidget::Result EditorWidget::textResult(const QString &text, int maxLength)
{
    // A maxLength of zero or less means no limit. Example: maxLength 10 and 12 characters give an
    // empty value and a refusal that quotes both 10 and 12.
    if (maxLength > 0 && text.size() > maxLength) {
        return {{}, u"Girilen değer çok uzun: bu alana en fazla %1 karakter yazılabilir, %2 karakter yazıldı. "
                    "Lütfen değeri kısaltınız."_s.arg(maxLength).arg(text.size())};
    }
    // Empty text gives a default Result, a null value with no refusal, so it is accepted as no
    // value.
    if (text.isEmpty())
        return {};
    return {text, {}};
}
