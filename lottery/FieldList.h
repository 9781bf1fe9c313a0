#pragma once
// A grid's columns known by name: the fields of a work table as one grid shows them. The
// table's writer inserts by the names; the grid takes its titles, widths and hidden columns
// from the list, and its print and export follow it. A row's texts stand in the list's order.
#include "lottery/GridExport.h"

#include <functional>
#include <string>
#include <vector>

struct TGridField {
    std::string Name;     // the work table's column
    std::string Title;    // the grid's column title
    int Width = 0;        // pixels; 0: the grid's own default width
    bool Hidden = false;  // not shown in the grid
};

struct TFieldList {
    std::string Table;  // the work table the rows are written to
    std::vector<TGridField> Fields;

    std::vector<std::string> Names() const;
    // The field named `name`; throws std::out_of_range when the list has none.
    TGridField& Field(const std::string& name);
    // The index of the field named `name`; -1 when the list has none.
    int IndexOf(const std::string& name) const;
    // The index of the field named `name`, where a row built into the list's names puts its
    // text; throws std::out_of_range when the list has none.
    size_t Place(const std::string& name) const;
};

// `rows` under the titles of the fields the list shows (the hidden ones left out), as the
// statistics report prints a grid; a row shorter than the list has its last fields empty.
// `rowDone` runs once per row.
TGridTable ShownFieldGrid(const TFieldList& fields, const std::vector<std::vector<std::string>>& rows,
                          const std::function<void()>& rowDone = {});
