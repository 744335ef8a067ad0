#pragma once

#include <QColor>

// The colours a vertical grid and its editors share, so that an open editor
// looks like the cell it covers.
namespace VerticalGridPalette {

inline QColor categoryBackground() { return QColor(0xFF, 0xF4, 0xC7); }
inline QColor categoryText() { return QColor(0x5C, 0x47, 0x00); }
inline QColor categoryLine() { return QColor(0xE8, 0xD8, 0x9A); }
inline QColor captionBackground() { return QColor(0xF4, 0xF6, 0xF9); }
inline QColor currentCaptionBackground() { return QColor(0xDD, 0xE8, 0xF8); }
inline QColor currentMarker() { return QColor(0x2B, 0x5C, 0xC4); }
inline QColor captionText() { return QColor(0x2A, 0x2F, 0x37); }
inline QColor valueBackground() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor valueText() { return QColor(0x00, 0x33, 0xCC); }
inline QColor inactiveValueText() { return QColor(0x4A, 0x63, 0xA8); }
inline QColor readOnlyText() { return QColor(0x8A, 0x90, 0x99); }
inline QColor gridLine() { return QColor(0xDC, 0xE0, 0xE6); }

} // namespace VerticalGridPalette
