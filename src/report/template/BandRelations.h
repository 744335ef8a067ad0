#pragma once

struct ReportPage;

// Works out what each band belongs to from the order of the bands in the
// designer (their tops), as the file's element order says nothing:
// - a header and a group header serve the first data band below them;
// - footers nest like the data bands they close: a footer serves the nearest
//   data band above it that has no footer yet (a master's footer sits below
//   its detail band and the detail's footer);
// - a group footer closes the innermost still open group of the nearest data
//   band above it that has one;
// - a detail band's master is the nearest data band above one level up;
// - a child band's parent is the band whose Child names it.
class BandRelations
{
public:
    static void resolve(ReportPage &page);
};
