/*
 * Finds fields of a named list by a linear search on Name, where the first match wins, and lays
 * rows out under the titles of the fields that are not hidden. Field and Place turn a missing name
 * into std::out_of_range, while IndexOf returns -1.
 */
#include "lottery/FieldList.h"

#include <algorithm>
#include <stdexcept>

std::vector<std::string> TFieldList::Names() const {
    std::vector<std::string> names;
    names.reserve(Fields.size());
    for (const TGridField& f : Fields) names.push_back(f.Name);
    return names;
}

TGridField& TFieldList::Field(const std::string& name) { return Fields[Place(name)]; }

size_t TFieldList::Place(const std::string& name) const {
    const int index = IndexOf(name);
    if (index < 0) throw std::out_of_range("Table " + Table + " has no field " + name);
    return static_cast<size_t>(index);
}

int TFieldList::IndexOf(const std::string& name) const {
    const auto found = std::find_if(Fields.begin(), Fields.end(), [&](const TGridField& f) { return f.Name == name; });
    return found == Fields.end() ? -1 : static_cast<int>(found - Fields.begin());
}

TGridTable ShownFieldGrid(const TFieldList& fields, const std::vector<std::vector<std::string>>& rows,
                          const std::function<void()>& rowDone) {
    // The shown indices are computed once and used both for the titles and for every row, so
    // titles and cells stay aligned. A row's texts beyond the list's fields are dropped.
    std::vector<size_t> shown;
    for (size_t f = 0; f < fields.Fields.size(); ++f)
        if (!fields.Fields[f].Hidden) shown.push_back(f);
    TGridTable grid;
    for (size_t f : shown) grid.Titles.push_back(fields.Fields[f].Title);
    grid.Rows.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<std::string>& cells = grid.Rows.emplace_back();
        cells.reserve(shown.size());
        for (size_t f : shown) cells.push_back(f < row.size() ? row[f] : std::string());
        if (rowDone) rowDone();
    }
    return grid;
}
