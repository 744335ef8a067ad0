/*
 * Converts flags to and from the exact texts True and False; isOn treats any other text as off,
 * while parse gives no value for it.
 */
#include "settings/FlagText.h"

using namespace Qt::Literals::StringLiterals;

QString FlagText::of(bool on)
{
    return on ? u"True"_s : u"False"_s;
}

bool FlagText::isOn(const QString &text)
{
    return text == u"True"_s;
}

std::optional<bool> FlagText::parse(const QString &text)
{
    if (text == u"True"_s)
        return true;
    if (text == u"False"_s)
        return false;
    return std::nullopt;
}
