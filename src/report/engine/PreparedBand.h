#pragma once

#include <QString>

// Where a band was printed on its page (report units), kept so that a
// preview can tell what a click hit and tests can follow the flow.
struct PreparedBand
{
    QString name;
    double top = 0.0;
    double height = 0.0;
};
