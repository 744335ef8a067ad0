#pragma once

// How far a printer's output is moved on the paper to meet the blanks of a
// pre-printed form: millimetres, right and down positive.
struct PrinterOffset
{
    double xMillimetres = 0.0;
    double yMillimetres = 0.0;

    bool operator==(const PrinterOffset &) const = default;
};
