/*
 * Declares the widget that edits the properties of the selected report objects through a
 * DesignDocument. Its form is built from sections (general, font, layout, frame, picture, format),
 * each made by its own build step, and connectEdits wires the boxes to the document. An edit goes
 * through applyToSelection as a label plus a function run on a ReportObject, and refresh reloads
 * the boxes from the document's current selection.
 */
#pragma once

#include "report/template/ReportObject.h"

#include <QWidget>
#include <functional>

class ColorButton;
class DisplayFormatEditor;
class DesignDocument;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QToolButton;

// The properties of the selected objects. It shows the first selected one;
// name and place apply to it alone, every other property to the whole
// selection. Each edit is one undoable step.
class ObjectPropertyEditor : public QWidget
{
    Q_OBJECT

public:
    // The document is held by reference, so it must outlive this editor.
    explicit ObjectPropertyEditor(DesignDocument &document, QWidget *parent = nullptr);

    void refresh();

private:
    using ObjectEdit = std::function<void(ReportObject &object)>;

    // Returns the new section's form layout and hands back the section widget itself through the
    // reference parameter, so a build step can store it in one of the section fields.
    QFormLayout *addSection(const QString &title, QWidget *&section);
    QDoubleSpinBox *millimetreBox(const QString &objectName);
    QToolButton *styleButton(const QString &text, const QString &objectName);
    void buildGeneral();
    void buildFont();
    void buildLayout();
    void buildFrame();
    void buildPicture();
    void buildFormat();
    void connectEdits();

    // The text names the edit, and the function is what changes a ReportObject.
    void applyToSelection(const QString &text, const ObjectEdit &edit);
    void rename();
    void applyGeometry();
    // The bit picks one font style flag, which is set when on is true and cleared otherwise.
    void applyFontStyle(int bit, bool on);
    // The line picks one side of the frame, which is turned on or off.
    void applyFrameLine(int line, bool on);

    DesignDocument &m_document;
    bool m_loading = false;

    // Font, alignment and display format mean something for memos only.
    QWidget *m_fontSection = nullptr;
    QWidget *m_layoutSection = nullptr;
    QWidget *m_formatSection = nullptr;
    // Stored like the other sections so it can be shown or hidden as a whole.
    QWidget *m_pictureSection = nullptr;
    QLineEdit *m_name = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QComboBox *m_fontFamily = nullptr;
    QSpinBox *m_fontSize = nullptr;
    QToolButton *m_bold = nullptr;
    QToolButton *m_italic = nullptr;
    QToolButton *m_underline = nullptr;
    ColorButton *m_fontColor = nullptr;
    QComboBox *m_horizontal = nullptr;
    QComboBox *m_vertical = nullptr;
    QCheckBox *m_wordWrap = nullptr;
    QCheckBox *m_wordBreak = nullptr;
    QCheckBox *m_shrinkToFit = nullptr;
    QSpinBox *m_shrinkMinSize = nullptr;
    QCheckBox *m_pictureStretched = nullptr;
    QCheckBox *m_keepAspectRatio = nullptr;
    QCheckBox *m_pictureCentered = nullptr;
    QComboBox *m_stretch = nullptr;
    QCheckBox *m_frameLeft = nullptr;
    QCheckBox *m_frameRight = nullptr;
    QCheckBox *m_frameTop = nullptr;
    QCheckBox *m_frameBottom = nullptr;
    QDoubleSpinBox *m_frameWidth = nullptr;
    ColorButton *m_frameColor = nullptr;
    ColorButton *m_fill = nullptr;
    DisplayFormatEditor *m_format = nullptr;
};
