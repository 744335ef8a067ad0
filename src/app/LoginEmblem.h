#pragma once

#include <QPixmap>

// The picture at the left of the login group: a padlock on a round badge,
// painted so that it looks the same whatever icon theme the desktop has.
class LoginEmblem
{
public:
    static QPixmap pixmap(int size, qreal devicePixelRatio = 1.0);
};
