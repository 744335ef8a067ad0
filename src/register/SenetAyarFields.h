#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

// The seven text settings of the printed note, in focus order, with where
// their editors sit on the picture of the blank note form. Each column holds
// the piece printed right after the word of the note's wording it is named
// after (SENEDIM after "senedim", KABUL after "kabul ederi", ...).
//
// Geometry is in pixels of the form area (515 x 305), which centres a picture
// of 512 x 300; the form picture draws its blanks under these rectangles.
struct SenetAyarField
{
    QString column;
    QStringList choices; // empty for free text; otherwise the empty choice is last
    QRect geometry;

    bool isDropDown() const { return !choices.isEmpty(); }
};

class SenetAyarFields
{
public:
    static const QList<SenetAyarField> &all();

    static constexpr int editorHeight = 19;
    static QSize areaSize() { return {515, 305}; }
    // The form of note, "Senet Şekli:", left of the buttons it comes before.
    static QRect senetSekliLabelGeometry() { return {110, 263, 62, editorHeight}; }
    static QRect senetSekliGeometry() { return {174, 263, 90, editorHeight}; }
    // Buttons "Senet Ayarlarını Kaydet" and "Vazgeç", and the logo editor.
    static QRect saveButtonGeometry() { return {272, 260, 153, 25}; }
    static QRect cancelButtonGeometry() { return {428, 260, 71, 25}; }
    static QRect logoGeometry() { return {24, 25, 71, 249}; }
};
