#!/usr/bin/env python3
"""Prints a workbook as xlrd reads it, as JSON, for the export tests.

Each cell is a list: ["e"] empty, ["t", text], ["n", number, format],
["d", "yyyy-mm-dd", format]. The format (the cell's number format) is
given for .xls only; xlrd reads no formatting from .xlsx.
"""
import datetime
import json
import sys

import xlrd


def cell_of(book, sheet, row, column, with_formats):
    cell = sheet.cell(row, column)
    number_format = ""
    if with_formats:
        xf = book.xf_list[cell.xf_index]
        number_format = book.format_map[xf.format_key].format_str
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ["e"]
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return ["t", cell.value]
    if cell.ctype == xlrd.XL_CELL_DATE:
        moment = datetime.datetime(*xlrd.xldate_as_tuple(cell.value, book.datemode))
        return ["d", moment.date().isoformat(), number_format]
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return ["n", cell.value, number_format]
    return ["?", repr(cell.value)]


def main():
    path = sys.argv[1]
    with_formats = path.lower().endswith(".xls")
    book = xlrd.open_workbook(path, formatting_info=with_formats)
    sheets = []
    for sheet in book.sheets():
        rows = [[cell_of(book, sheet, r, c, with_formats) for c in range(sheet.ncols)]
                for r in range(sheet.nrows)]
        sheets.append({"name": sheet.name, "rows": rows})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


main()
