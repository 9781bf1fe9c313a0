// Build tool: creates a database file from SQL scripts, in the order given. The argument
// --filter-kinds stands for the rows of table Filters, one per condition kind of the kind table.
#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"
#include "platform/SafeFile.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Unchecked, no condition yet; a ticket that meets the condition keeps it (HoldRemove "1").
std::string FilterKindRows() {
    std::string sql =
        "INSERT INTO Filters (ID, Checked, Condition_Caption, Condition_Name, Condition_Type, Condition_Tag, "
        "\"Condition\", Condition_Memo, IncludePos, HoldRemove, Remark) VALUES\n";
    int id = 0;
    for (const TFilterKind& kind : FilterKinds()) {
        if (id > 0) sql += ",\n";
        sql += "  (" + std::to_string(++id) + ", '0', " + Quoted(kind.Caption) + ", " + Quoted(kind.Name) + ", " +
               Quoted(ConditionTypeText(kind.Type)) + ", '" + std::to_string(kind.TagNumber()) + "', '', '', '', '1', '')";
    }
    return sql + ";\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdb OUTPUT.mdb SCRIPT.sql...\n");
        return 2;
    }
    try {
        std::string script;
        for (int i = 2; i < argc; ++i) {
            if (std::string(argv[i]) == "--filter-kinds") {
                script += FilterKindRows();
                continue;
            }
            std::string part;
            if (!ReadFileBytes(argv[i], part)) {
                std::fprintf(stderr, "mkdb: cannot read %s\n", argv[i]);
                return 1;
            }
            script += part;
            script += "\n";
        }
        CreateDatabaseFromScript(argv[1], script);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
