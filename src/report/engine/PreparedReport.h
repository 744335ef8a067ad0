#pragma once

#include "PreparedPage.h"

#include <QList>

// The pages a template printed over its data, in order.
struct PreparedReport
{
    QList<PreparedPage> pages;
};
