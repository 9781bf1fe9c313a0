// Build tool: creates a database file from SQL scripts, in the order given.
#include "platform/Dataset.h"
#include "platform/SafeFile.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdb OUTPUT.mdb SCRIPT.sql...\n");
        return 2;
    }
    try {
        std::string script;
        for (int i = 2; i < argc; ++i) {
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
