#pragma once

#include <QColor>
#include <QString>
#include <optional>

// A colour as templates store it: a BGR colour value, blue in the high
// byte, with the special values for "no colour" and the system colours kept
// as they are so that saving writes them back unchanged.
class ReportColor
{
public:
    static constexpr qint32 noneValue = 0x1FFFFFFF;
    static constexpr qint32 blackValue = 0;

    constexpr ReportColor() = default;
    constexpr explicit ReportColor(qint32 value) : m_value(value) {}
    static ReportColor fromRgb(const QColor &color);

    // A number ("16777215", "-16777208", "$00FF00") or a colour name
    // ("clBlack", "clNone", "clBtnFace"); nullopt when it is neither.
    static std::optional<ReportColor> parse(const QString &text);

    qint32 value() const { return m_value; }
    bool isNone() const { return m_value == noneValue; }
    // The colour to paint with; invalid for "no colour". System colours take
    // the usual light-theme values.
    QColor toColor() const;
    QString toText() const;

    bool operator==(const ReportColor &) const = default;

private:
    qint32 m_value = blackValue;
};
