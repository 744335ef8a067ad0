#pragma once

#include "PreparedPage.h"
#include "TextOverflow.h"

#include <QList>

// The pages a template printed over its data, in order, and the texts that
// could not be fitted into their memos.
struct PreparedReport
{
    QList<PreparedPage> pages;
    QList<TextOverflow> overflows;
};
